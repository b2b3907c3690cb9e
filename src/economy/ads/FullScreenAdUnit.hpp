// FullScreenAdUnit is one rewarded or interstitial unit of the advertising network: it keeps itself loaded,
// knows the revenue its loaded ad promises, and answers the caller of each show exactly once.
//
// Life cycle: Initialize subscribes to the network's events of its format (events of other units are
// ignored) and starts the first load; dropping the unit drops the subscriptions. A show's answer is given by
// the first event that decides it; whatever the network reports for that show afterwards is not passed on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/ads/PlacementName.hpp"
#include "platform/ads/AdNetwork.hpp"

namespace dunmere::economy::ads {

class FullScreenAdUnit {
public:
    using Answer = std::function<void(bool)>;

    FullScreenAdUnit(std::string adUnitId, platform::ads::AdFormat format);
    virtual ~FullScreenAdUnit() = default;
    FullScreenAdUnit(const FullScreenAdUnit&) = delete;
    FullScreenAdUnit& operator=(const FullScreenAdUnit&) = delete;

    void Initialize();
    // Starts a load unless one runs or the unit is on screen (its close loads it): the promised revenue goes
    // back to 0 until the network answers.
    void Load();
    // Shows the unit for a placement; not loaded, or another show of it still waiting for its answer: false at
    // once.
    void Show(AdPlacement placement, Answer answer);

    const std::string& AdUnitId() const { return adUnitId_; }
    double Revenue() const { return revenue; }
    bool IsAdLoaded() const;
    bool IsAdInLoading() const { return isAdInLoading; }
    // Handed to the network to show, until it is closed or fails to display.
    bool IsAdShowing() const { return isAdShowing; }
    bool IsWaitingForAnswer() const { return bool(adAction); }

protected:
    // The network's events of this unit, already filtered by unit id.
    virtual void OnLoaded(const platform::ads::AdInfo& info);
    virtual void OnLoadFailed(const platform::ads::AdError& error);
    virtual void OnDisplayed() = 0;
    virtual void OnDisplayFailed(const platform::ads::AdError& error);
    virtual void OnClicked() = 0;
    virtual void OnRewardReceived() {}
    virtual void OnHidden() = 0;
    virtual void OnRevenuePaid(const platform::ads::AdInfo& info) = 0;

    // A show starts (it was not refused): what the unit records of it.
    virtual void OnShowStart() {}
    virtual const char* Kind() const = 0;  // "Rewarded", "Interstitial": the start of the log lines
    // The player earned the reward: the watched-advertisement task, then true to the caller.
    void Grant();
    // The show's one answer; false once it has been given.
    bool Settle(bool granted);

    std::string adUnitId_;
    platform::ads::AdFormat format_;
    double revenue = 0;
    bool isAdInLoading = false;
    bool isAdShowing = false;
    AdPlacement adPlacement = AdPlacement::None;
    Answer adAction;

private:
    bool Mine(const platform::ads::AdInfo& info) const { return info.adUnitId == adUnitId_; }
    std::vector<platform::ads::Subscription> subscriptions_;
};

}  // namespace dunmere::economy::ads
