/*
 * Connects the chests to the info panel, the ad limits, the tutorials, hero discovery and
 * analytics. The managers are looked up at each call, and when one is absent the call does nothing
 * or answers false. ShowChestInfo fills the panel when a chest is shown; RefreshChestTimer and
 * HideChestTimer then change it only while it still shows that chest.
 */
#include "board/items/ChestServices.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "engine/GameObject.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "tutorial/TutorialManager.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::board::items::services {

// The publisher names the skip offers of a timed chest by this source.
constexpr const char* CHEST_SOURCE = "chest_timer_skip";

namespace {
// Null means either that there is no panel or that no view of this type is showing the chest.
template <typename View> View* PanelShowing(const BaseItem& chest) {
    auto* panel = ui::InfoViews::Instance();
    return panel ? panel->ViewShowing<View>(chest) : nullptr;
}

void SetTexts(ui::BaseInfoView& view, const ChestPanel& panel) {
    // An empty text leaves what the view already has.
    if (!panel.title.empty()) view.SetTitle(panel.title);
    if (!panel.description.empty()) view.SetDescription(panel.description);
}
}  // namespace

void ShowChestInfo(BaseItem& chest, const ChestPanel& panel) {
    // This comes first because the lookups below find only a view that already shows this chest.
    board::services::ShowItemInfo(chest);
    if (auto* items = PanelShowing<ui::ItemChestInfoView>(chest)) return SetTexts(*items, panel);
    auto* view = PanelShowing<ui::SpecialChestItemInfoView>(chest);
    if (!view) return;
    SetTexts(*view, panel);
    // The cases go by priority. An open action wins over timer and purchase; without a timer both
    // the time and the button go; a timer without a purchase shows the time alone; with both, the
    // button offers the purchase.
    if (panel.onOpen) return view->SetOpenAction(panel.onOpen);
    if (!panel.showTimer) {
        view->DisableTimerText();
        return view->SetOpenButton(false);
    }
    view->ActivateTimerText(panel.timeLeft);
    if (!panel.purchase) return view->SetOpenButton(false);
    view->SetButton(panel.purchase, panel.onPurchase);
}

void RefreshChestTimer(BaseItem& chest, const ChestPanel& panel) {
    auto* view = PanelShowing<ui::SpecialChestItemInfoView>(chest);
    if (!view) return;
    view->SetTimerText(panel.timeLeft);
    view->RefreshButton(panel.purchase, panel.onPurchase);
}

void HideChestTimer(BaseItem& chest) {
    auto* view = PanelShowing<ui::SpecialChestItemInfoView>(chest);
    if (!view) return;
    view->DisableTimerText();
    view->SetOpenButton(false);
}

// Without the limit manager no ad counts as available.
bool IsAdAvailable(economy::AdPlacement placement) {
    auto* limits = economy::ads::AdLimitManager::Instance();
    return limits && limits->IsAdAvailable(placement);
}

void OnAdWatched(economy::AdPlacement placement) {
    if (auto* limits = economy::ads::AdLimitManager::Instance()) limits->OnAdWatched(placement);
}

bool IsTutorialRunning() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

void OnHeroChestDiscover(int32_t characterId) {
    if (auto* heroes = town::discovery::DiscoveryHeroManager::Instance()) heroes->OnHeroChestDiscover(characterId);
}

// Both flags come from the name alone: one ending in "Purchase" with "ByAd" inside sets both,
// while "...PromotionViewed" without "ByAd" sets neither. A new event name has to keep this
// pattern to be reported correctly.
void ChestSkipEvent(const std::string& eventName, int price, ItemId itemId, int64_t secondsLeft) {
    // The event names tell the offer's side ("...PromotionViewed" or "...Purchase") and its payment ("...ByAd...").
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordGridOfferEvent(CHEST_SOURCE, eventName.ends_with("Purchase"), eventName.find("ByAd") != std::string::npos, price, itemId,
                                        static_cast<int>(secondsLeft));
}

// The leading :: is needed because a plain services:: here would find this nested namespace first.
void RewardClaimed(const std::string& placementName) { ::dunmere::services::AdAnalytics::RewardClaimed(placementName); }

}  // namespace dunmere::board::items::services
