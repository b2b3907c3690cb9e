// PruxaGameplayAnalyticsCollector counts what happens during a stay on the board (time, merges, sales)
// for the publisher's events. Until analytics are built it only measures whether the board is being
// played, and logs the start and end.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::services {

class PruxaGameplayAnalyticsCollector : public frame::Manager<PruxaGameplayAnalyticsCollector> {
public:
    void OnGameplayStart();
    void OnGameplayEnd();
    bool IsMeasuring() const { return measuring_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool measuring_ = false;
};

}  // namespace dunmere::services
