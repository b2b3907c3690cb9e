// RuleManager decides what a drop does. For an item released over a cell it asks the board rules in
// order and the first whose test passes acts; when none passes the two items swap cells. For an item
// released over the storage button it asks the storage rules the same way.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/rules/BaseBoardRule.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class Scene;
}

namespace dunmere::board::rules {

class RuleManager : public frame::SerializedManager<RuleManager> {
public:
    // --- Scene data ------------------------------------------------------------------------------
    // The board rules in the order they are asked (see BoardRules.hpp for why the order matters).
    std::vector<std::unique_ptr<BaseBoardRule>> boardRules;
    // The storage rules in their order; the storage's own rules go here.
    std::vector<std::unique_ptr<BaseStorageRule>> _storageRules;

    // The board's rules in their order: same cell, dragged box or wrapped item, empty cell, merge,
    // booster, box or wrapped target.
    static std::vector<std::unique_ptr<BaseBoardRule>> DefaultBoardRules();

    // Called by Cell::OnItemDrop.
    void CheckForRuleForBoard(Cell& cell, BaseItem& baseItem);
    // Called by the storage button's drop. When no rule takes the item it goes back to its cell.
    void CheckForRuleForStorage(BaseItem& baseItem);
    // No board rule took the drop: the dragged item takes the target cell and the target's item takes
    // the dragged item's old cell; both slide there and the dragged item is selected.
    void SwapItem(Cell& destinationSlot, BaseItem& pickedItem);

    static bool IsBoxItem(ItemType itemType) { return itemType == ItemType::BoxItem; }

protected:
    bool WantsUpdate() const override { return false; }
};

// Adds the rule manager with the board's rules to the board scene.
void BuildRuleManager(engine::Scene& scene);

}  // namespace dunmere::board::rules
