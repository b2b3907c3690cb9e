/*
 * Drives the ad screens through a local ad network with fixed timings, tapping their buttons and
 * reading their texts. The fixture installs the network, attaches the screens and records the
 * network's events as "event:unit" strings. Tests then compare that log as a whole, so both the
 * events and their order are pinned down. Waits are chosen just longer than the configured delays,
 * so changing a setting means checking the waits too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/ads/ScreenTestFixture.hpp"

using namespace dunmere::platform::ads;

namespace {

class AdScreensTest : public dunmere::test::ScreenTest {
protected:
    AdScreensTest() {
        AdSettings settings;
        // Loads take half a second, which is why the tests run 0.6 before they expect an ad to be
        // ready.
        settings.loadDelaySeconds = 0.5;
        settings.fillRate = 1;
        settings.seed = 3;
        settings.rewardedSeconds = 3;
        settings.interstitialSeconds = 2;
        network = std::make_shared<LocalAdNetwork>(settings);
        Ads::SetNetwork(network);
        Attach();
        network->Initialize({});
        Run(0.05);
        // All formats write to one log, so a stray event from another format would also fail a
        // comparison.
        for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            AdEvents& e = network->Events(f);
            keep.push_back(e.displayed.Subscribe([this](const AdInfo& i) { log.push_back("displayed:" + i.adUnitId); }));
            keep.push_back(e.clicked.Subscribe([this](const AdInfo& i) { log.push_back("clicked:" + i.adUnitId); }));
            keep.push_back(e.rewardReceived.Subscribe([this](const AdInfo& i, const AdReward&) { log.push_back("reward:" + i.adUnitId); }));
            keep.push_back(e.revenuePaid.Subscribe([this](const AdInfo& i) { log.push_back("revenue:" + i.adUnitId); }));
            keep.push_back(e.hidden.Subscribe([this](const AdInfo& i) { log.push_back("hidden:" + i.adUnitId); }));
        }
    }
    // A failed ASSERT here returns from this helper only; the calling test carries on and fails at
    // its own checks.
    void LoadAndShow(const char* unit, AdFormat format) {
        network->Load(unit, format);
        Run(0.6);
        ASSERT_TRUE(network->IsReady(unit));
        network->Show(unit, "ClaimBubble");
        Run(0.1);
    }

    std::shared_ptr<LocalAdNetwork> network;
    std::vector<Subscription> keep;
    std::vector<std::string> log;
};

TEST_F(AdScreensTest, RewardedAdScreenCountsDownAndTheCloseButtonEndsIt) {
    LoadAndShow("rv", AdFormat::Rewarded);
    ASSERT_TRUE(Shown("AdScreen"));
    EXPECT_TRUE(Shown("CloseButton")) << "a rewarded ad may be closed early, losing its reward";
    // The helper has already run 0.1 of the 3 seconds, so 2.9 are left and the text still shows 3.
    EXPECT_EQ(TextOf("Countdown"), "Reward in 3");
    Tap("AdContent");
    // With the 0.1 from the helper this makes 3.1 seconds, just past the rewarded length of 3.
    Run(3);
    EXPECT_EQ(TextOf("Countdown"), "Reward earned!");
    Tap("CloseButton");
    EXPECT_FALSE(Shown("AdScreen"));
    EXPECT_EQ(log, (std::vector<std::string>{"displayed:rv", "revenue:rv", "clicked:rv", "reward:rv", "hidden:rv"}));
}

TEST_F(AdScreensTest, InterstitialCloseButtonAppearsAfterItsCountdown) {
    LoadAndShow("is", AdFormat::Interstitial);
    EXPECT_TRUE(Shown("AdScreen"));
    EXPECT_FALSE(Shown("CloseButton"));
    // 0.1 and 2 add up to 2.1 seconds, past the interstitial length of 2.
    Run(2);
    ASSERT_TRUE(Shown("CloseButton"));
    Tap("CloseButton");
    EXPECT_FALSE(Shown("AdScreen"));
    EXPECT_EQ(log, (std::vector<std::string>{"displayed:is", "revenue:is", "hidden:is"}));
}

TEST_F(AdScreensTest, BannerStripShowsAtTheBottomAndHides) {
    network->CreateBanner("bn", BannerPosition::BottomCenter);
    network->ShowBanner("bn");
    // No explicit Load is made for the banner; this wait covers the load delay.
    Run(0.6);
    ASSERT_TRUE(Shown("BannerStrip"));
    EXPECT_FLOAT_EQ(dunmere::engine::ui::RectTransform::Of(*Find("BannerStrip"))->worldRect().y, 0);
    Tap("BannerAd");
    network->HideBanner("bn");
    Run(0.1);
    EXPECT_FALSE(Shown("BannerStrip"));
    // Displayed and hidden are subscribed for banners too, yet neither is expected here, even
    // after HideBanner.
    EXPECT_EQ(log, (std::vector<std::string>{"revenue:bn", "clicked:bn"}));
}

TEST_F(AdScreensTest, ConsentDialogAndTestSuiteAnswerThroughTheirButtons) {
    std::vector<bool> answered;
    // Records true when the flow ends without an error. Declining counts as such an end, so the
    // answer is true while HasUserConsent is false.
    network->ShowConsentFlow([&](std::optional<AdError> error) { answered.push_back(!error); });
    ASSERT_TRUE(Shown("ConsentDialog"));
    Tap("DeclineButton");
    EXPECT_FALSE(Shown("ConsentDialog"));
    EXPECT_EQ(answered, std::vector<bool>{true});
    EXPECT_FALSE(network->HasUserConsent());

    network->Load("rv", AdFormat::Rewarded);
    Run(0.6);
    network->ShowTestSuite();
    Run(0.1);
    ASSERT_TRUE(Shown("AdTestSuite"));
    EXPECT_NE(TextOf("Units").find("Rewarded rv: ready"), std::string::npos) << TextOf("Units");
}

TEST_F(AdScreensTest, ScreensFollowAReplacedNetwork) {
    // Same settings, so the 0.6 wait still fits. The fixture's subscriptions were made on the
    // first network's events, so this test looks at the screen and not at the log.
    auto replacement = std::make_shared<LocalAdNetwork>(network->Settings());
    Ads::SetNetwork(replacement);
    Run(0.1);
    // Initialize is called anew because the fixture did so only for the first network.
    replacement->Initialize({});
    Run(0.1);
    replacement->Load("rv", AdFormat::Rewarded);
    Run(0.6);
    replacement->Show("rv");
    Run(0.1);
    EXPECT_TRUE(Shown("AdScreen"));
}

}  // namespace
