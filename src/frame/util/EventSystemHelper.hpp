// EventSystemHelper is the one switch for touch input on views, buttons and the board. It is not counted:
// the last call wins, so overlapping users (views animating, scene switches) must end with EnableInput.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::frame {

class EventSystemHelper : public Manager<EventSystemHelper> {
public:
    static void EnableInput() { SetInput(true); }
    static void DisableInput() { SetInput(false); }
    // The running world's UI event system is the switch; before a world exists the last call is kept.
    static bool IsTouchEnabled();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static void SetInput(bool on);
    static inline bool touchEnabled = true;
};

}  // namespace dunmere::frame
