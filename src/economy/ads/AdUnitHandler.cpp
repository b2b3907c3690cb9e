/*
 * Keeps a list of full-screen ad units, loads those that are idle and shows the one with the best
 * revenue. Initialize opens the gate for ReloadPass, which then tops up the units each time it is
 * called; Show picks a unit at that moment.
 */
#include "economy/ads/AdUnitHandler.hpp"

#include <cmath>

#include "economy/ads/InterstitialAd.hpp"
#include "economy/ads/RewardedAd.hpp"

namespace dunmere::economy::ads {

void AdUnitHandler::Initialize() {
    initialized_ = true;
    for (auto& unit : units_) unit->Initialize();
}

// Later units compete only when loaded, and a tie keeps the earlier one: loaded units at 0.03 and
// 0.03 behind a first at 0.01 give the second. A non-null result does not prove that an ad is
// loaded; IsAnyLoaded answers that. The handler keeps ownership.
FullScreenAdUnit* AdUnitHandler::GetHigherRevenueAd() const {
    if (units_.empty()) return nullptr;
    FullScreenAdUnit* best = units_.front().get();
    for (size_t i = 1; i < units_.size(); ++i)
        if (units_[i]->IsAdLoaded() && units_[i]->Revenue() > best->Revenue()) best = units_[i].get();
    return best;
}

bool AdUnitHandler::IsAnyLoaded() const {
    for (const auto& unit : units_)
        if (unit->IsAdLoaded()) return true;
    return false;
}

void AdUnitHandler::ReloadAds() {
    for (auto& unit : units_)
        if (!unit->IsAdInLoading() && !unit->IsAdLoaded()) unit->Load();
}

void AdUnitHandler::ReloadPass(double secondsSinceStart) {
    // Whole seconds are compared strictly: with a threshold of 5, 5.9 is too early and 6.0 passes.
    if (initialized_ && std::floor(secondsSinceStart) > loadAdAfterSeconds) ReloadAds();
}

void AdUnitHandler::Show(AdPlacement placement, FullScreenAdUnit::Answer answer) {
    FullScreenAdUnit* best = GetHigherRevenueAd();
    if (!best) {
        // Without units the caller is still answered, so it does not wait forever.
        if (answer) answer(false);
        return;
    }
    best->Show(placement, std::move(answer));
}

RewardedAdHandler::RewardedAdHandler(const std::vector<std::string>& rewardedAdList) {
    for (const auto& id : rewardedAdList) units_.push_back(std::make_unique<RewardedAd>(id));
}

InterstitialAdHandler::InterstitialAdHandler(const std::vector<std::string>& interstitialAdList) {
    for (const auto& id : interstitialAdList) units_.push_back(std::make_unique<InterstitialAd>(id));
}

}  // namespace dunmere::economy::ads
