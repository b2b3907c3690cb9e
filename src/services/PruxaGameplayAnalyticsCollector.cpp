#include "services/PruxaGameplayAnalyticsCollector.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::services {

void PruxaGameplayAnalyticsCollector::OnGameplayStart() {
    measuring_ = true;
    spdlog::info("Analytics: gameplay start");
}

void PruxaGameplayAnalyticsCollector::OnGameplayEnd() {
    measuring_ = false;
    spdlog::info("Analytics: gameplay end");
}

}  // namespace dunmere::services
