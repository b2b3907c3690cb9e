// PruxaGameplayAnalyticsCollector counts what happens during a stay on the board (time, merges, sales)
// for the publisher's events: the seconds spent on the board are counted while it is played, and reset
// when the town is back.
#pragma once

#include <map>
#include <string>

#include "board/BoardIds.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"

namespace dunmere::services {

class PruxaGameplayAnalyticsCollector : public frame::Manager<PruxaGameplayAnalyticsCollector> {
public:
    void OnGameplayStart();
    void OnGameplayEnd();
    bool IsMeasuring() const { return measuring_; }
    // Whole seconds on the board in the current visit.
    int SpendTimeInGameplay() const { return spendTimeInGameplay_; }
    // Counts one merge in total and one for the merged item's category name.
    void OnItemMerge(board::ItemId itemId);
    int TotalMerges() const { return totalMerges_; }
    const std::map<std::string, int>& MergesByCategory() const { return mergesByCategory_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CountSeconds();

    bool measuring_ = false;
    int spendTimeInGameplay_ = 0;
    engine::RoutineHandle counter_;
    int totalMerges_ = 0;
    std::map<std::string, int> mergesByCategory_;
};

}  // namespace dunmere::services
