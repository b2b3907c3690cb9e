// IBooster is what the board's drop rules ask of a booster item: whether it can act on the item it is
// dropped on, and to act.
#pragma once

namespace dunmere::board {

class BaseItem;

class IBooster {
public:
    virtual ~IBooster() = default;
    virtual bool CanBoosterApply(BaseItem& item) = 0;
    // False when the booster did nothing (it is then back in its own cell).
    virtual bool ApplyBooster(BaseItem& item) = 0;
};

}  // namespace dunmere::board
