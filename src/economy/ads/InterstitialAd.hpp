// InterstitialAd is an interstitial unit standing in for a rewarded video when it promises more revenue: it
// pays its caller whenever it is closed.
#pragma once

#include "economy/ads/FullScreenAdUnit.hpp"

namespace dunmere::economy::ads {

class InterstitialAd : public FullScreenAdUnit {
public:
    explicit InterstitialAd(std::string interstitialAdIdAndroid);

protected:
    void OnLoaded(const platform::ads::AdInfo& info) override;
    void OnDisplayFailed(const platform::ads::AdError& error) override;
    void OnDisplayed() override;
    void OnClicked() override;
    void OnHidden() override;
    void OnRevenuePaid(const platform::ads::AdInfo& info) override;
    const char* Kind() const override { return "Interstitial"; }
};

}  // namespace dunmere::economy::ads
