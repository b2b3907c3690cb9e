// The drop rules: small objects each with a test and an action. RuleManager asks them in order and the
// first whose test passes acts. Board rules judge an item released over a cell; storage rules an item
// released over the storage button.
#pragma once

namespace dunmere::board {
class BaseItem;
class Cell;
}  // namespace dunmere::board

namespace dunmere::board::rules {

class BaseBoardRule {
public:
    virtual ~BaseBoardRule() = default;
    // destinationSlot is the cell under the finger, sourceItem the dragged item.
    virtual bool IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) = 0;
    virtual void ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) = 0;
};

class BaseStorageRule {
public:
    virtual ~BaseStorageRule() = default;
    virtual bool IsRulePassed(BaseItem& sourceItem) = 0;
    virtual void ApplyRule(BaseItem& sourceItem) = 0;
};

}  // namespace dunmere::board::rules
