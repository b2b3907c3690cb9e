#include "town/discovery/ui/DiscoveryNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "town/story/StoryManager.hpp"

namespace dunmere::town::discovery::ui {

void DiscoveryNeighbours::RefreshHomeBadge() {
    auto* views = frame::ui::MainUIManager::Instance();
    if (auto* home = views ? views->GetView<frame::ui::HomeView>() : nullptr) home->SetDiscoveryNotification();
}

std::string DiscoveryNeighbours::CharacterName(int32_t characterId) {
    const auto* story = story::StoryManager::Instance();
    return story ? story->GetCharacterData(static_cast<orders::CharacterId>(characterId)).characterName : std::string{};
}

std::string DiscoveryNeighbours::CharacterPortrait(int32_t characterId) {
    const auto* story = story::StoryManager::Instance();
    return story ? story->GetCharacterData(static_cast<orders::CharacterId>(characterId)).characterSprite : std::string{};
}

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
