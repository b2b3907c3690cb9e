/*
 * Runs the load, show and answer cycle that rewarded and interstitial units share. isAdInLoading
 * and isAdShowing hold back a load that could not proceed, while adAction keeps the caller who
 * still waits. Network events, filtered by unit id, move this state and then reach the virtual
 * handlers. Answers to an accepted show go through Settle, which empties adAction, so a second
 * ending finds nobody left to answer.
 */
#include "economy/ads/FullScreenAdUnit.hpp"

#include <spdlog/spdlog.h>

#include "economy/ads/AdNeighbours.hpp"
#include "orders/TaskEngine.hpp"
#include "platform/ads/Ads.hpp"

namespace dunmere::economy::ads {

using platform::ads::AdError;
using platform::ads::AdInfo;

FullScreenAdUnit::FullScreenAdUnit(std::string adUnitId, platform::ads::AdFormat format)
    : adUnitId_(std::move(adUnitId)), format_(format) {}

void FullScreenAdUnit::Initialize() {
    auto& events = platform::ads::Ads::Network().Events(format_);
    subscriptions_.clear();
    subscriptions_.push_back(events.loaded.Subscribe([this](const AdInfo& i) {
        if (Mine(i)) OnLoaded(i);
    }));
    subscriptions_.push_back(events.loadFailed.Subscribe([this](const AdInfo& i, const AdError& e) {
        if (Mine(i)) OnLoadFailed(e);
    }));
    subscriptions_.push_back(events.displayed.Subscribe([this](const AdInfo& i) {
        if (Mine(i)) OnDisplayed();
    }));
    subscriptions_.push_back(events.displayFailed.Subscribe([this](const AdInfo& i, const AdError& e) {
        if (!Mine(i)) return;
        // Cleared before the handler, because the false it gives may make the caller reload this
        // unit at once.
        isAdShowing = false;
        OnDisplayFailed(e);
    }));
    subscriptions_.push_back(events.clicked.Subscribe([this](const AdInfo& i) {
        if (Mine(i)) OnClicked();
    }));
    subscriptions_.push_back(events.rewardReceived.Subscribe([this](const AdInfo& i, const platform::ads::AdReward&) {
        if (Mine(i)) OnRewardReceived();
    }));
    subscriptions_.push_back(events.revenuePaid.Subscribe([this](const AdInfo& i) {
        if (Mine(i)) OnRevenuePaid(i);
    }));
    // Off screen before the answer: the reload that follows the answer must find the unit free to load.
    subscriptions_.push_back(events.hidden.Subscribe([this](const AdInfo& i) {
        if (!Mine(i)) return;
        isAdShowing = false;
        OnHidden();
    }));
    // Comes last, so that even an immediate answer to this load finds the subscriptions in place.
    Load();
}

void FullScreenAdUnit::Load() {
    // The network ignores a load of the unit on screen; marking it loading then would keep it from ever
    // loading again, so the load waits for the close, which starts it.
    if (isAdInLoading || isAdShowing) return;
    // The old figure belongs to the previous ad and could win the choice by revenue while nothing
    // is loaded. Both fields are set before the network call, so an answer arriving within it is
    // not overwritten.
    revenue = 0;
    isAdInLoading = true;
    platform::ads::Ads::Network().Load(adUnitId_, format_);
    AdNeighbours::Funnel("RewardAd_Requested");
}

bool FullScreenAdUnit::IsAdLoaded() const { return platform::ads::Ads::Network().IsReady(adUnitId_); }

void FullScreenAdUnit::Show(AdPlacement placement, Answer answer) {
    // The pending answer belongs to the earlier caller; overwriting it would leave that caller
    // without one.
    if (adAction) {
        spdlog::warn("{} ad {} is still showing; the new request gets no", Kind(), adUnitId_);
        if (answer) answer(false);
        return;
    }
    OnShowStart();
    adPlacement = placement;
    // Stored before the loaded check, so a refusal also runs through Settle and leaves adAction
    // empty for the next request.
    adAction = std::move(answer);
    if (!IsAdLoaded()) {
        Settle(false);
        return;
    }
    // Set before the call, so a display failure reported from within it can still clear the flag.
    isAdShowing = true;
    platform::ads::Ads::Network().Show(adUnitId_, PlacementName(placement));
}

bool FullScreenAdUnit::Settle(bool granted) {
    // Taken out before it is called: the answer may request another show of this unit, and Show
    // must then find adAction empty.
    Answer action = std::exchange(adAction, {});
    if (!action) return false;
    action(granted);
    return true;
}

void FullScreenAdUnit::Grant() {
    // Checked ahead of the task trigger, so one show counts at most one watched advertisement. The
    // task is told before the caller hears true.
    if (!adAction) return;  // this show was answered already
    if (auto* engine = orders::TaskEngine::Instance())
        engine->InvokeAction(orders::TaskId::WatchAd, orders::BaseTaskTriggerData(orders::TaskId::WatchAd, 1));
    Settle(true);
}

void FullScreenAdUnit::OnLoaded(const AdInfo& info) {
    isAdInLoading = false;
    revenue = info.revenue;
    AdNeighbours::Funnel("RewardAd_Load_Success");
    AdNeighbours::AdTrackEvent(AdAction::Loaded, format_, PlacementName(adPlacement));
}

void FullScreenAdUnit::OnLoadFailed(const AdError& error) {
    spdlog::info("{} ad failed to load with error code: {}", Kind(), platform::ads::AdErrorName(error.code));
    // Cleared first, or the Load below would return at once. If the answer given by Settle already
    // started a reload, the flag is set again and that Load does nothing.
    isAdInLoading = false;
    Settle(false);
    Load();
    AdNeighbours::Funnel("RewardAd_Load_Fail");
}

void FullScreenAdUnit::OnDisplayFailed(const AdError& error) {
    Settle(false);
    spdlog::info("{} ad failed to display with error code: {}", Kind(), platform::ads::AdErrorName(error.code));
    AdNeighbours::Funnel("RewardAd_Display_Fail");
}

}  // namespace dunmere::economy::ads
