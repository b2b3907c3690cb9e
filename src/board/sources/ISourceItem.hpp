// ISourceItem is what boosters and the tutorial may do to a tapped source: cut its cooldown, read the
// time left and give it free extra taps.
#pragma once

#include "board/BoardIds.hpp"

namespace dunmere::board::sources {

class ISourceItem {
public:
    virtual ~ISourceItem() = default;
    virtual board::ItemId ItemId() const = 0;
    // The source holds charges (no cooldown runs).
    virtual bool CanSpawn() const = 0;
    // Moves the cooldown's end earlier; nothing when no cooldown runs.
    virtual void ReduceCoolDown(int seconds) = 0;
    // Whole seconds of cooldown left as of the last tick or cut.
    virtual int GetRemainingTime() const = 0;
    virtual void AddTapCount(int taps) = 0;
};

}  // namespace dunmere::board::sources
