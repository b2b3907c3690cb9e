/*
 * Passes currency events on to the toast, shop, tutorial, energy-offer and analytics code. The
 * functions hold no state, so the order of events is set by the callers. Singletons fetched here
 * are tested before use: without them a tutorial counts as not running, an energy offer drops the
 * part that is missing, and level progression goes to the log.
 */
#include "economy/currency/CurrencyNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ShopSection.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GameAnalytics.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::economy {

void CurrencyNeighbours::ShowShortageToast(const std::string& text) {
    EconomyNeighbours::ShowToast(text, engine::Vec3{}, 0.5f);
}

void CurrencyNeighbours::OpenGemsShop() { EconomyNeighbours::ShowShop(int(liveops::ShopSection::Gems)); }

bool CurrencyNeighbours::IsTutorialRunning() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

// The two steps are tested separately, so the tutorial still starts when no purchase handler
// exists, and the other way round.
void CurrencyNeighbours::OfferEnergy() {
    if (auto* energy = liveops::EnergyPurchaseHandler::Instance()) energy->ShowEnergyPurchaseView();
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::FreeEnergy100);
}

void CurrencyNeighbours::ResourceSource(int currencyId, int amount, const std::string& itemType,
                                        const std::string& itemId) {
    services::ResourceAnalytics::ResourceEvent_Source(currencyId, static_cast<float>(amount), itemType, itemId);
}

void CurrencyNeighbours::LevelProgressionStart(int level) {
    if (auto* game = services::AnalyticsManager::GameAnalytics()) return game->ProgressionEvent_XpLevelStart(level);
    spdlog::info("analytics: level {} started", level);
}

// storedLevel is the value after the raise. Stored levels count from 0 and shown ones from 1, so a
// rise from 0 to 1 reports level 1 complete and level 2 started.
void CurrencyNeighbours::LevelReached(int storedLevel) {
    auto* game = services::AnalyticsManager::GameAnalytics();
    if (!game) return spdlog::info("analytics: level {} complete, level {} started", storedLevel, storedLevel + 1);
    game->ProgressionEvent_XpLevelComplete(storedLevel);
    game->ProgressionEvent_XpLevelStart(storedLevel + 1);
}

void CurrencyNeighbours::XpLevelUp(int storedLevel) {
    services::XpLevelAnalytics::XpLevelUp();
    services::AdjustAnalytics::XpLevelTrack(storedLevel);
}

}  // namespace dunmere::economy
