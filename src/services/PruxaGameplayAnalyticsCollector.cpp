#include "services/PruxaGameplayAnalyticsCollector.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"

namespace dunmere::services {

void PruxaGameplayAnalyticsCollector::OnGameplayStart() {
    measuring_ = true;
    spdlog::info("Analytics: gameplay start");
}

void PruxaGameplayAnalyticsCollector::OnGameplayEnd() {
    measuring_ = false;
    spdlog::info("Analytics: gameplay end");
}

void PruxaGameplayAnalyticsCollector::OnItemMerge(board::ItemId itemId) {
    ++totalMerges_;
    auto* catalogue = board::ItemDataSOHandler::Instance();
    ++mergesByCategory_[catalogue ? catalogue->GetCategoryName(itemId.categoryId) : std::string()];
}

}  // namespace dunmere::services
