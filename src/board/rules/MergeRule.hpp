// MergeRule is the heart of the game: two equal items dropped one on the other become one item of the
// next tier in the target cell, followed by a fixed chain: the tier's merge sound, boxes opening next
// to it, a bubble maybe, the board's merge listeners (the extra item), the save, the merge task event
// and the reward-road tokens.
#pragma once

#include "board/BoardIds.hpp"
#include "board/rules/BaseBoardRule.hpp"

namespace dunmere::board::rules {

class MergeRule : public BaseBoardRule {
public:
    // Both items can merge, their ids are equal and the next tier can be made (a chain whose next tier
    // the catalogue or the factory lacks swaps instead, so that no item is lost).
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;

    static ItemId MergeResult(ItemId merged) { return {merged.categoryId, merged.tier + 1}; }
    // The catalogue knows the id and the factory has a pool for its kind.
    static bool CanMakeItem(ItemId itemId);
};

}  // namespace dunmere::board::rules
