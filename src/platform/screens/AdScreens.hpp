// The screens of the local advertising network: the full-screen ad with its countdown and close button, the
// banner strip, the consent dialog and the test suite. They show what the network says and hand the
// player's taps back to it.
#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "platform/ads/AdPresenter.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/screens/PresenterLink.hpp"

namespace dunmere::platform::screens {

// Lives on the stand-ins' canvas (OutsideServiceScreens::Attach). It presents for whichever LocalAdNetwork
// is installed and follows a replacement from the next frame on.
class AdScreens : public engine::Component, public ads::AdPresenter {
public:
    static constexpr float BANNER_HEIGHT = 180;  // canvas units, the strip the game keeps free for it

    void OpenFullScreenAd() override;
    void CloseFullScreenAd() override;
    void OpenConsentDialog() override;
    void OpenTestSuite() override;

protected:
    // Builds the screens, hidden, and registers with the installed network.
    void Awake() override;
    // Every frame: follows a replaced network, and redraws the countdown, the banner and the test suite.
    void Update() override;
    void OnDestroy() override;

private:
    ads::LocalAdNetwork* Network() const { return network_.Get(); }
    void FollowInstalledNetwork();
    void BuildAdScreen();
    void BuildConsentDialog();
    void BuildTestSuite();
    void BuildBanner();
    void RefreshAdScreen(ads::LocalAdNetwork& network);
    void RefreshBanner(ads::LocalAdNetwork& network);
    void RefreshTestSuite(ads::LocalAdNetwork& network);

    PresenterLink<ads::LocalAdNetwork, ads::AdNetwork, ads::AdPresenter> network_;
    engine::GameObject* adScreen_ = nullptr;
    engine::GameObject* closeButton_ = nullptr;
    engine::ui::Text* adTitle_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::GameObject* consent_ = nullptr;
    engine::GameObject* suite_ = nullptr;
    engine::ui::Text* suiteText_ = nullptr;
    engine::GameObject* banner_ = nullptr;
    engine::ui::Image* bannerImage_ = nullptr;  // the strip around the ad
    engine::ui::Image* bannerAd_ = nullptr;
    engine::ui::Text* bannerText_ = nullptr;
    std::string bannerUnit_;
};

}  // namespace dunmere::platform::screens
