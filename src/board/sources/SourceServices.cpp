/*
 * Forwards the sources' requests to the energy, selection, panel, animation, advertisement,
 * tutorial and analytics services. Managers reached through an instance are looked up again on
 * every call and tested for null, so nothing here holds a pointer between calls. When one is
 * absent, a question answers false and an action is skipped, except that floating text falls back
 * to a toast. The recharge offer is shown once in full and then refreshed through the same view
 * lookup.
 */
#include "board/sources/SourceServices.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "economy/ads/PlacementName.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/StyleType.hpp"
#include "tutorial/TutorialManager.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::board::sources::services {

// The publisher names the offers of a source that recharges by this source.
constexpr const char* RECHARGE_SOURCE = "source_recharge";

namespace {
constexpr float TEXT_SECONDS = 0.5f;
}

// Whatever must depend on payment belongs in onSuccess: without an energy currency it is dropped
// unrun and only an error is logged.
void SpendEnergy(int amount, std::function<void()> onSuccess) {
    auto* energy = frame::DataManager::Energy();
    if (!energy) {
        spdlog::error("source: no energy currency; the tap does nothing");
        return;
    }
    energy->Remove(amount, std::move(onSuccess));
}

// Compares addresses, not ids, so another item of the same id does not count as selected.
bool IsSelectedItem(const BaseItem& item) {
    auto* selection = input::ItemSelectionHandler::Instance();
    return selection && selection->SelectedItem() == &item;
}

void ShowItemInfo(BaseItem& item) { board::services::ShowItemInfo(item); }

namespace {
// The panel's source view (or a bubble's, which shows its timer and offers alike) when it shows this item.
ui::SourceInfoView* SourceViewOf(const BaseItem& item) {
    // The source view is tried first and the bubble's second. A bubble view converts to
    // SourceInfoView, so callers treat both alike; null means that neither shows this item.
    auto* panel = ui::InfoViews::Instance();
    if (!panel) return nullptr;
    if (auto* view = panel->ViewShowing<ui::SourceInfoView>(item)) return view;
    return panel->ViewShowing<ui::BubbleInfoView>(item);
}
}  // namespace

void ShowRechargeOffer(BaseItem& item, const RechargeOffer& offer) {
    auto* view = SourceViewOf(item);
    if (!view) return;
    view->ActivateTimer();
    view->SetTimerText(offer.timeLeft);
    view->SetButton(offer.gems, offer.onGems);
    // The advertisement button is set only when the offer carries one; the gem button is set in
    // either case.
    if (offer.ad) view->SetButton(offer.ad, offer.onAd);
}

// Touches only the time and the gem price; the timer's activation and the advertisement button are
// left as ShowRechargeOffer set them.
void RefreshRechargeOffer(BaseItem& item, const RechargeOffer& offer) {
    auto* view = SourceViewOf(item);
    if (!view) return;
    view->SetTimerText(offer.timeLeft);
    view->RefreshPrice(offer.gems, offer.onGems);
}

void PlayTextAnimation(const std::string& message, engine::Vec3 position) {
    // With an animation handler the call ends here; the toast below, shown for half a second, is
    // the fallback.
    if (auto* animations = animation::ItemAnimationHandler::Instance()) return animations->PlayTextAnimation(message, position);
    board::services::ShowToast(message, static_cast<int>(frame::ui::StyleType::Default), position, TEXT_SECONDS);
}

void PlaySpawnFromSourceAnimation(BaseItem& item) { board::services::PlaySpawnFromSourceAnimation(item); }

// Without the limit manager this answers false, as if the placement had no advertisement to offer.
bool IsAdAvailable(economy::AdPlacement placement) {
    auto* limits = economy::ads::AdLimitManager::Instance();
    return limits && limits->IsAdAvailable(placement);
}

void OnAdWatched(economy::AdPlacement placement) {
    if (auto* limits = economy::ads::AdLimitManager::Instance()) limits->OnAdWatched(placement);
}

void AddToDiscovery(ItemId itemId) { items::services::AddToDiscovery(itemId); }

bool IsTutorialRunning() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

void StopSourceCooldownTutorial() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    if (tutorials && tutorials->IsTutorialRunning()) tutorials->ForceFullyStopTutorial(tutorial::TutorialType::SourceCooldown);
}

// The leading :: is needed here and below, because a plain "services" inside this namespace would
// name the sources' own services.
void ItemEvent(const std::string& eventName, ItemId itemId, int value) {
    ::dunmere::services::ItemAnalytics::ItemEvent(eventName, itemId, value);
}

// The amount becomes a float for the event, which is exact for whole numbers up to 16,777,216.
void ResourceSink(int currencyId, int amount, const std::string& itemType, const std::string& itemName) {
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Sink(currencyId, static_cast<float>(amount), itemType, itemName);
}

// The checks are case-sensitive and "Purchase" must be the very end of the name: one ending in
// "ByAdPurchase" is reported as bought and paid by advertisement, one ending in "PromotionViewed"
// without "ByAd" as neither.
void RechargeEvent(const std::string& eventName, int gems, ItemId itemId, int64_t secondsLeft) {
    // The event names tell the offer's side ("...PromotionViewed" or "...Purchase") and its payment ("...ByAd...").
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordGridOfferEvent(RECHARGE_SOURCE, eventName.ends_with("Purchase"), eventName.find("ByAd") != std::string::npos, gems, itemId,
                                        static_cast<int>(secondsLeft));
}

void RewardClaimed(economy::AdPlacement placement) {
    ::dunmere::services::AdAnalytics::RewardClaimed(economy::ads::PlacementName(placement));
}

}  // namespace dunmere::board::sources::services
