// RateUsManager offers the rate-us popup after town progress: from its level on, at most once a run, never
// again once the player has pressed rate, and never over a running tutorial.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::services {

class RateUsManager : public frame::Manager<RateUsManager> {
public:
    static constexpr const char* PREFS_KEY = "isRateUsClicked";

    // Scene data: the displayed player level from which the popup may appear.
    int unlockAt = 5;
    // Shown during this run.
    bool isRateUsShown = false;

    static bool IsRateUsClicked();
    bool IsAutoRateUsLocked() const;
    // Unless forced, only when unlocked, not yet shown this run, not yet rated and no tutorial runs.
    void ShowRateUs(bool isForceShow);
    static void OnRateUsClick();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::services
