// PruxaGameplayAnalyticsCollector counts what happens during a stay on the board (time, merges, sales)
// for the publisher's events. Until analytics are built it only measures whether the board is being
// played, and logs the start and end.
#pragma once

#include <map>
#include <string>

#include "board/BoardIds.hpp"
#include "frame/Manager.hpp"

namespace dunmere::services {

class PruxaGameplayAnalyticsCollector : public frame::Manager<PruxaGameplayAnalyticsCollector> {
public:
    void OnGameplayStart();
    void OnGameplayEnd();
    bool IsMeasuring() const { return measuring_; }
    // Counts one merge in total and one for the merged item's category name.
    void OnItemMerge(board::ItemId itemId);
    int TotalMerges() const { return totalMerges_; }
    const std::map<std::string, int>& MergesByCategory() const { return mergesByCategory_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool measuring_ = false;
    int totalMerges_ = 0;
    std::map<std::string, int> mergesByCategory_;
};

}  // namespace dunmere::services
