#include "services/PruxaGameplayAnalyticsCollector.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"

namespace dunmere::services {

void PruxaGameplayAnalyticsCollector::OnGameplayStart() {
    measuring_ = true;
    StopRoutine(counter_);
    counter_ = StartRoutine(CountSeconds());
    spdlog::info("Analytics: gameplay start");
}

void PruxaGameplayAnalyticsCollector::OnGameplayEnd() {
    measuring_ = false;
    StopRoutine(counter_);
    spendTimeInGameplay_ = 0;
    totalMerges_ = 0;
    mergesByCategory_.clear();
    spdlog::info("Analytics: gameplay end");
}

engine::Routine PruxaGameplayAnalyticsCollector::CountSeconds() {
    while (true) {
        co_await engine::WaitSeconds{1};
        ++spendTimeInGameplay_;
    }
}

void PruxaGameplayAnalyticsCollector::OnItemMerge(board::ItemId itemId) {
    ++totalMerges_;
    auto* catalogue = board::ItemDataSOHandler::Instance();
    ++mergesByCategory_[catalogue ? catalogue->GetCategoryName(itemId.categoryId) : std::string()];
}

}  // namespace dunmere::services
