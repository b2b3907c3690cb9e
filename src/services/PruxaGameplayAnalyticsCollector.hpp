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
    // An item sold or deleted from the board: one more in total and for its category name.
    void OnSoldBoardItem(board::ItemId itemId);
    // The sale undone: one less in total, and for its category when it has an entry.
    void OnUndoSoldBoardItem(board::ItemId itemId);
    // The category name the publisher's events use for an item ("" without the item catalogue).
    static std::string CategoryName(board::ItemId itemId);
    int ItemSoldCount() const { return itemSoldCount_; }
    int MergeCount() const { return mergeCount_; }
    const std::map<std::string, int>& ItemSoldCountDict() const { return itemSoldCountDict_; }
    const std::map<std::string, int>& ItemMergeCountDict() const { return itemMergeCountDict_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CountSeconds();

    bool measuring_ = false;
    int spendTimeInGameplay_ = 0;
    engine::RoutineHandle counter_;
    int itemSoldCount_ = 0;
    int mergeCount_ = 0;
    std::map<std::string, int> itemSoldCountDict_;
    std::map<std::string, int> itemMergeCountDict_;
};

}  // namespace dunmere::services
