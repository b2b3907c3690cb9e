#include "economy/currency/CurrencyNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::economy {

// Until the views and services these stand for are in the game, their calls leave a log line.

void CurrencyNeighbours::ShowShortageToast(const std::string& text) {
    EconomyNeighbours::ShowToast(text, engine::Vec3{}, 0.5f);
}

void CurrencyNeighbours::OpenGemsShop() { spdlog::info("shop: gems section"); }

bool CurrencyNeighbours::IsTutorialRunning() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

void CurrencyNeighbours::OfferEnergy() {
    spdlog::info("energy purchase offered");
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::FreeEnergy100);
}

void CurrencyNeighbours::ResourceSource(int currencyId, int amount, const std::string& itemType,
                                        const std::string& itemId) {
    spdlog::info("analytics: resource source currency {} amount {} {} {}", currencyId, amount, itemType, itemId);
}

void CurrencyNeighbours::LevelProgressionStart(int level) { spdlog::info("analytics: level {} started", level); }

void CurrencyNeighbours::LevelReached(int storedLevel) {
    spdlog::info("analytics: level {} complete, level {} started", storedLevel, storedLevel + 1);
}

void CurrencyNeighbours::XpLevelUp(int storedLevel) { spdlog::info("analytics: xp level up to {}", storedLevel); }

}  // namespace dunmere::economy
