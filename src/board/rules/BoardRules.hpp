// The board's simple drop rules (the merge rule has its own file). Their order in RuleManager matters:
//   DropOnSameCellRule, NonPlaceableItemRule  before the rest: an item dropped on itself, or a box or
//                                             wrapped item that was dragged, never moves
//   EmptyCellRule  before MergeRule and BoosterRule, which read the target cell's item
//   MergeRule      before BoosterRule (two equal boosters merge) and before NonPlaceableRule (an equal
//                  item dropped on a wrapped one merges with it)
#pragma once

#include "board/rules/BaseBoardRule.hpp"

namespace dunmere::board::rules {

// The item is dropped on its own cell: it stays there, selected.
class DropOnSameCellRule : public BaseBoardRule {
public:
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;
};

// The target cell is empty: the item glides there and is selected.
class EmptyCellRule : public BaseBoardRule {
public:
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;
};

// A booster dropped on an item it can act on.
class BoosterRule : public BaseBoardRule {
public:
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;
};

// A box or wrapped item was dragged: it goes back to its cell.
class NonPlaceableItemRule : public BaseBoardRule {
public:
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;
};

// The target cell holds a box or wrapped item the dragged item cannot merge with: it goes back.
class NonPlaceableRule : public BaseBoardRule {
public:
    bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) override;
    void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) override;
};

// Boxes and wrapped items (and kinds derived from them) are never placed by a drop.
bool IsNonPlaceable(const BaseItem& item);

}  // namespace dunmere::board::rules
