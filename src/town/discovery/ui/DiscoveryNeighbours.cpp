/*
 * Forwards the collection screen's calls to the home screen, the story cast and the analytics
 * publisher. Each call looks its target up afresh and keeps no state. When the target is absent,
 * the badge refresh and the events are dropped silently and the text lookups return an empty
 * string, so callers need no checks of their own.
 */
#include "town/discovery/ui/DiscoveryNeighbours.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <spdlog/spdlog.h>

#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "town/story/StoryManager.hpp"

namespace dunmere::town::discovery::ui {

// Does nothing when either the view registry or the home view is absent.
void DiscoveryNeighbours::RefreshHomeBadge() {
    auto* views = frame::ui::MainUIManager::Instance();
    if (auto* home = views ? views->GetView<frame::ui::HomeView>() : nullptr) home->SetDiscoveryNotification();
}

// The plain number is cast to CharacterId without a range check, so an unknown character is left
// to the story cast to resolve.
std::string DiscoveryNeighbours::CharacterName(int32_t characterId) {
    const auto* story = story::StoryManager::Instance();
    return story ? story->GetCharacterData(static_cast<orders::CharacterId>(characterId)).characterName : std::string{};
}

std::string DiscoveryNeighbours::CharacterPortrait(int32_t characterId) {
    const auto* story = story::StoryManager::Instance();
    return story ? story->GetCharacterData(static_cast<orders::CharacterId>(characterId)).characterSprite : std::string{};
}

namespace {
// Looked up on each event, so a publisher that appears later is picked up.
services::PruxaEngineAnalytics* Publisher() { return services::AnalyticsManager::PruxaEngineAnalytics(); }
}  // namespace

void DiscoveryNeighbours::RecordGemsPromotionViewed(const std::string& placement, int gems, int32_t characterId,
                                                    int64_t seconds) {
    // Seconds are narrowed from 64 to 32 bits for the publisher, here and in the three events
    // below.
    if (auto* publisher = Publisher())
        publisher->RecordDiscoveryGemsPromotionViewedEvent(placement, gems, characterId, static_cast<int>(seconds));
}

void DiscoveryNeighbours::RecordAdPromotionViewed(const std::string& placement, int32_t characterId, int64_t seconds) {
    if (auto* publisher = Publisher()) publisher->RecordDiscoveryByAdPromotionViewedEvent(placement, characterId, static_cast<int>(seconds));
}

void DiscoveryNeighbours::RecordGemsPurchase(const std::string& placement, int gems, int32_t characterId, int64_t seconds) {
    if (auto* publisher = Publisher()) publisher->RecordDiscoveryGemsPurchaseEvent(placement, gems, characterId, static_cast<int>(seconds));
}

void DiscoveryNeighbours::RecordAdPurchase(const std::string& placement, int32_t characterId, int64_t seconds) {
    if (auto* publisher = Publisher()) publisher->RecordDiscoveryByAdPurchaseEvent(placement, characterId, static_cast<int>(seconds));
}

}  // namespace dunmere::town::discovery::ui
