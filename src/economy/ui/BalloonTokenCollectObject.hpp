// BalloonTokenCollectObject is the balloon-rise event's flying token: the shared event token, whose small
// form spreads upwards by yPosOffset instead of the reward road's full unit.
#pragma once

#include "economy/ui/EventTokenCollectObject.hpp"

namespace dunmere::economy::ui {

class BalloonTokenCollectObject : public EventTokenCollectObject {
public:
    float yPosOffset = 0.3f;

protected:
    float SmallTokenRise() const override { return yPosOffset; }
};

}  // namespace dunmere::economy::ui
