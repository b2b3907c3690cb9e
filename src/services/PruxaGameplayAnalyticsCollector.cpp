/*
 * Keeps running totals for one stay on the board: a routine adds the seconds, while merge and sale
 * calls add to a total and to a per-category map. The end of the stay clears all of them, so
 * whoever reports the visit has to read the getters before OnGameplayEnd runs.
 */
#include "services/PruxaGameplayAnalyticsCollector.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"

namespace dunmere::services {

void PruxaGameplayAnalyticsCollector::OnGameplayStart() {
    measuring_ = true;
    // Stopping the previous counter first keeps a repeated start from leaving two routines adding
    // to the same seconds.
    StopRoutine(counter_);
    counter_ = StartRoutine(CountSeconds());
    spdlog::info("Analytics: gameplay start");
}

void PruxaGameplayAnalyticsCollector::OnGameplayEnd() {
    measuring_ = false;
    StopRoutine(counter_);
    spendTimeInGameplay_ = 0;
    itemSoldCount_ = 0;
    mergeCount_ = 0;
    itemSoldCountDict_.clear();
    itemMergeCountDict_.clear();
    spdlog::info("Analytics: gameplay end");
}

engine::Routine PruxaGameplayAnalyticsCollector::CountSeconds() {
    while (true) {
        co_await engine::WaitSeconds{1};
        // The wait comes before the increment, so only full seconds count: leaving after 2.9
        // seconds gives 2.
        ++spendTimeInGameplay_;
    }
}

std::string PruxaGameplayAnalyticsCollector::CategoryName(board::ItemId itemId) {
    const auto* catalogue = board::ItemDataSOHandler::Instance();
    return catalogue ? catalogue->GetCategoryName(itemId.categoryId) : std::string();
}

void PruxaGameplayAnalyticsCollector::OnItemMerge(board::ItemId itemId) {
    ++mergeCount_;
    ++itemMergeCountDict_[CategoryName(itemId)];
}

void PruxaGameplayAnalyticsCollector::OnSoldBoardItem(board::ItemId itemId) {
    ++itemSoldCount_;
    ++itemSoldCountDict_[CategoryName(itemId)];
}

void PruxaGameplayAnalyticsCollector::OnUndoSoldBoardItem(board::ItemId itemId) {
    --itemSoldCount_;
    if (auto it = itemSoldCountDict_.find(CategoryName(itemId)); it != itemSoldCountDict_.end()) --it->second;
}

}  // namespace dunmere::services
