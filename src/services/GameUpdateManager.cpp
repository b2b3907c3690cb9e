#include "services/GameUpdateManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::services {

void GameUpdateManager::ShowComingSoonPopup() { spdlog::info("More town coming soon"); }

}  // namespace dunmere::services
