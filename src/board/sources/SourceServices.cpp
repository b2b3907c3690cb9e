#include "board/sources/SourceServices.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/StyleType.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::sources::services {

namespace {
constexpr float TEXT_SECONDS = 0.5f;
}

void SpendEnergy(int amount, std::function<void()> onSuccess) {
    auto* energy = frame::DataManager::Energy();
    if (!energy) {
        spdlog::error("source: no energy currency; the tap does nothing");
        return;
    }
    energy->Remove(amount, std::move(onSuccess));
}

bool IsSelectedItem(const BaseItem& /*item*/) {
    // Nothing is selected until the board's selection is in the game.
    return false;
}

void ShowItemInfo(BaseItem& item) { board::services::ShowItemInfo(item); }

void ShowRechargeOffer(BaseItem& item, const RechargeOffer& /*offer*/) { board::services::ShowItemInfo(item); }
void RefreshRechargeOffer(BaseItem& /*item*/, const RechargeOffer& /*offer*/) {}

void PlayTextAnimation(const std::string& message, engine::Vec3 position) {
    board::services::ShowToast(message, static_cast<int>(frame::ui::StyleType::Default), position, TEXT_SECONDS);
}

void PlaySpawnFromSourceAnimation(BaseItem& item) { board::services::PlaySpawnFromSourceAnimation(item); }

bool IsAdAvailable(economy::AdPlacement /*placement*/) { return true; }
void OnAdWatched(economy::AdPlacement /*placement*/) {}

void AddToDiscovery(ItemId itemId) { spdlog::debug("source: discovered {}_{}", itemId.categoryId, itemId.tier); }

void StopSourceCooldownTutorial() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    if (tutorials && tutorials->IsTutorialRunning()) tutorials->ForceFullyStopTutorial(tutorial::TutorialType::SourceCooldown);
}

void ItemEvent(const std::string& eventName, ItemId itemId, int value) {
    spdlog::debug("{}: {}_{} {}", eventName, itemId.categoryId, itemId.tier, value);
}

void ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemName) {
    spdlog::debug("resource sink: currency {} x{} on {} / {}", currencyId, amount, itemType, itemName);
}

void RechargeEvent(const std::string& eventName, int gems, ItemId itemId, int64_t secondsLeft) {
    spdlog::debug("{}: source_recharge {} gems, {}_{}, {} s left", eventName, gems, itemId.categoryId, itemId.tier,
                  secondsLeft);
}

}  // namespace dunmere::board::sources::services
