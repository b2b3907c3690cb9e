// NudgeManager points the idle player at a useful move. Nudges are switched off until they are built.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::tutorial {

class NudgeManager : public frame::Manager<NudgeManager> {
public:
    bool enableNudges = false;
    // Ends any running nudge; with nudges switched off there is none.
    void StopNudge() {}

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::tutorial
