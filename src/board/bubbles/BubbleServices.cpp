/*
 * Passes each bubble event or question on to the manager that deals with it, and looks that
 * manager up again on every call, so no state or pointer is kept between calls. A manager that
 * does not exist turns a command into no action and a question into a fixed answer: no categories,
 * no advertisement, and a tutorial that counts as complete. The item, resource and advertisement
 * analytics are static calls made without such a check, while the publisher's events are skipped
 * when there is no publisher.
 */
#include "board/bubbles/BubbleServices.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/ui/InfoViews.hpp"
#include "economy/AdManager.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderManager.hpp"
#include "orders/TaskEngine.hpp"
#include "services/AnalyticsEvents.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::bubbles::services {

// The publisher names the offers of a bubble by this source.
constexpr const char* BUBBLE_SOURCE = "bubble";

using ::dunmere::services::ItemAnalytics;

// The search through the result keeps out duplicates: orders that want categories 3, 5 and 3 give
// {3, 5}.
std::vector<int32_t> OrderCategories() {
    std::vector<int32_t> categories;
    const auto* manager = orders::OrderManager::Instance();
    if (!manager) return categories;
    for (const auto& order : manager->Orders())
        for (const ItemId wanted : order->OrderData().orderItems)
            if (std::find(categories.begin(), categories.end(), wanted.categoryId) == categories.end())
                categories.push_back(wanted.categoryId);
    return categories;
}

// The limit is asked first, so the video's readiness is not queried once the placement has no
// views left. The view itself is counted in OnClaimAdWatched, not here.
bool CanShowClaimAd() {
    auto* limits = economy::ads::AdLimitManager::Instance();
    auto* ads = economy::AdManager::Instance();
    return limits && ads && limits->IsAdAvailable(economy::AdPlacement::ClaimBubble) &&
           ads->IsRewardVideoAvailable();
}

void OnClaimAdWatched() {
    if (auto* limits = economy::ads::AdLimitManager::Instance())
        limits->OnAdWatched(economy::AdPlacement::ClaimBubble);
}

// The value 1 stands for one burst, so this has to be called once for each bubble.
void PublishBubbleBurst() {
    if (auto* tasks = orders::TaskEngine::Instance())
        tasks->InvokeAction(orders::TaskId::BubbleBrust,
                            orders::BaseTaskTriggerData(orders::TaskId::BubbleBrust, 1));
}

// Without a task engine the listener is dropped, not kept for later, so register after the engine
// exists. The wrapper hands the listener the value alone, which keeps the task types out of the
// callers.
void RegisterOnEnergySpend(const engine::Object* owner, const std::string& key, std::function<void(int)> listener) {
    auto* tasks = orders::TaskEngine::Instance();
    if (!tasks) return;
    tasks->RegisterAction(orders::TaskId::EnergySpend, owner, key,
                          [listener = std::move(listener)](const orders::BaseTaskTriggerData& data) { listener(data.value); });
}

void StartFreeBubbleTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance())
        tutorials->StartTutorial(tutorial::TutorialType::FreeBubblePop);
}

// A missing manager answers true, so without tutorials bubbles keep their price instead of staying
// free for good.
bool IsFreeBubbleTutorialComplete() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    return !tutorials || tutorials->IsTutorialComplete(tutorial::TutorialType::FreeBubblePop);
}

void MarkFreeBubbleTutorialComplete() {
    if (auto* tutorials = tutorial::TutorialManager::Instance())
        tutorials->MaskTutorialComplete(tutorial::TutorialType::FreeBubblePop);
}

// The action goes to the view that shows this very bubble at the time of the call; otherwise it is
// discarded. Call it once the panel has opened for the bubble.
void ShowFreePop(BaseItem& bubble, std::function<void()> pop) {
    auto* panel = ui::InfoViews::Instance();
    if (auto* view = panel ? panel->ViewShowing<ui::BubbleInfoView>(bubble) : nullptr) view->SetFreeAction(std::move(pop));
}

void PlayBreakSound() {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::BubbleBreak);
}

void OnBubbleSpawn(ItemId itemId) {
    ItemAnalytics::BubbleSpawn(itemId);
}
void OnBubbleTimeout(ItemId itemId) {
    ItemAnalytics::BubbleTimeout(itemId);
}

// The gem offer is recorded on each call, the advertisement offer as a second event when withAd is
// true.
void OnOffersShown(ItemId itemId, int gems, bool withAd, int64_t secondsLeft) {
    auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics();
    if (!publisher) return;
    publisher->RecordGridGemsUsePromotionViewedEvent(BUBBLE_SOURCE, gems, itemId, static_cast<int>(secondsLeft));
    if (withAd) publisher->RecordGridItemByAdPromotionViewedEvent(BUBBLE_SOURCE, itemId, static_cast<int>(secondsLeft));
}

// Reports one purchase in three places; a missing publisher skips the first and the other two
// still go out. No gems are taken here.
void OnFreedForGems(ItemId itemId, int gems, int64_t secondsLeft) {
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordGridGemsUsePurchaseEvent(BUBBLE_SOURCE, gems, itemId, static_cast<int>(secondsLeft));
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Sink(frame::CurrencyConstants::GEMS_ID, float(gems),
                                                               "Core", "Bubble Item");
    ItemAnalytics::BubbleBrustGem(itemId, gems);
}

// Reports the claim but does not count the view against the placement's limit; that is the
// separate call OnClaimAdWatched.
void OnFreedForAd(ItemId itemId, int64_t secondsLeft) {
    ItemAnalytics::BubbleBrustAd(itemId);
    ::dunmere::services::AdAnalytics::RewardClaimed("ClaimBubble");
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordGridItemByAdPurchaseEvent(BUBBLE_SOURCE, itemId, static_cast<int>(secondsLeft));
}

}  // namespace dunmere::board::bubbles::services
