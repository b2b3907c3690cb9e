#include "town/discovery/ui/DiscoveryNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::town::discovery::ui {

void DiscoveryNeighbours::RefreshHomeBadge() {
    auto* views = frame::ui::MainUIManager::Instance();
    if (auto* home = views ? views->GetView<frame::ui::HomeView>() : nullptr) home->SetDiscoveryNotification();
}

// The story cast is not in the game yet: heroes show under their hero table's looks without a name.
std::string DiscoveryNeighbours::CharacterName(int32_t) { return {}; }
std::string DiscoveryNeighbours::CharacterPortrait(int32_t) { return {}; }

// The publisher's event scheme is not in the game yet: the events go to the log.
void DiscoveryNeighbours::RecordGemsPromotionViewed(const std::string& placement, int gems, int32_t characterId,
                                                    int64_t seconds) {
    spdlog::info("publisher: {} gems promotion viewed: {} gems, hero {}, {} s left", placement, gems, characterId, seconds);
}

void DiscoveryNeighbours::RecordAdPromotionViewed(const std::string& placement, int32_t characterId, int64_t seconds) {
    spdlog::info("publisher: {} ad promotion viewed: hero {}, {} s left", placement, characterId, seconds);
}

void DiscoveryNeighbours::RecordGemsPurchase(const std::string& placement, int gems, int32_t characterId, int64_t seconds) {
    spdlog::info("publisher: {} gems purchase: {} gems, hero {}, {} s left", placement, gems, characterId, seconds);
}

void DiscoveryNeighbours::RecordAdPurchase(const std::string& placement, int32_t characterId, int64_t seconds) {
    spdlog::info("publisher: {} ad purchase: hero {}, {} s left", placement, characterId, seconds);
}

}  // namespace dunmere::town::discovery::ui
