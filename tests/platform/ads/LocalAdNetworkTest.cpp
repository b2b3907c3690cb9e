/*
 * Drives LocalAdNetwork through simulated frames and checks which callbacks arrive, in what order
 * and with which error. A fixture test builds a network over an in-memory key-value store,
 * requests something, then advances time with Update, because results are delivered there and not
 * inside the request. Recorder flattens the callbacks of the three formats into one list of
 * strings, so a single comparison covers order, unit and error, while FakeScreens logs what the
 * network asked its presenter to open or close. The last test needs no network and checks how
 * settings are read from JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.hpp"

#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "platform/ads/LocalAdNetwork.hpp"

using namespace dunmere::platform;
using namespace dunmere::platform::ads;

namespace {

// The tests depend on how these numbers relate: one second completes a load, three earn a reward,
// two unlock the closing of an interstitial and ten bring a banner refresh. A rate of 1 makes
// loads succeed. Changing a value means rechecking the lengths passed to Run.
AdSettings QuickSettings() {
    AdSettings s;
    s.loadDelaySeconds = 1;
    s.fillRate = 1;
    s.seed = 7;
    s.rewardedSeconds = 3;
    s.interstitialSeconds = 2;
    s.bannerRefreshSeconds = 10;
    return s;
}

// Records every callback of every format as "event:unit" (errors as "event:unit:ErrorName").
class Recorder {
public:
    // The callbacks capture this, so a Recorder has to stay where it was built; a copy or move
    // would leave them writing to the old object. Construct it before the calls whose results
    // matter, since earlier deliveries are missed.
    explicit Recorder(AdNetwork& network) {
        for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
            AdEvents& e = network.Events(f);
            Keep(e.loaded.Subscribe([this](const AdInfo& i) { Add("loaded", i); }));
            Keep(e.loadFailed.Subscribe([this](const AdInfo& i, const AdError& err) { Add("loadFailed", i, &err); }));
            Keep(e.displayed.Subscribe([this](const AdInfo& i) { Add("displayed", i); }));
            Keep(e.displayFailed.Subscribe([this](const AdInfo& i, const AdError& err) { Add("displayFailed", i, &err); }));
            Keep(e.clicked.Subscribe([this](const AdInfo& i) { Add("clicked", i); }));
            Keep(e.rewardReceived.Subscribe([this](const AdInfo& i, const AdReward&) { Add("reward", i); }));
            Keep(e.revenuePaid.Subscribe([this](const AdInfo& i) {
                Add("revenue", i);
                revenues.push_back(i);
            }));
            Keep(e.hidden.Subscribe([this](const AdInfo& i) { Add("hidden", i); }));
        }
    }
    std::vector<std::string> events;
    std::vector<AdInfo> revenues;

private:
    void Keep(Subscription s) { subscriptions_.push_back(std::move(s)); }
    void Add(const std::string& what, const AdInfo& info, const AdError* error = nullptr) {
        events.push_back(what + ":" + info.adUnitId + (error ? ":" + std::string(AdErrorName(error->code)) : ""));
    }
    // Holds the handles for the recorder's lifetime. Being declared last, they are destroyed
    // before the vectors their callbacks write to.
    std::vector<Subscription> subscriptions_;
};

class FakeScreens : public AdPresenter {
public:
    void OpenFullScreenAd() override { log.push_back("open"); }
    void CloseFullScreenAd() override { log.push_back("close"); }
    void OpenConsentDialog() override { log.push_back("consent"); }
    void OpenTestSuite() override { log.push_back("suite"); }
    std::vector<std::string> log;
};

class AdNetworkTest : public testing::Test {
protected:
    // The consent answer is saved through these key values, so networks built within one test
    // share it while each test begins with an empty store.
    void SetUp() override { Platform::SetKeyValues(store); }
    void TearDown() override { Platform::Reset(); }

    // Returns a network that has been initialized and has run one zero-length frame. Without
    // screens no presenter is set, which is how the tests reach the NoScreen errors. The network
    // gets a raw pointer to the fixture's screens, which outlive the networks that tests hold as
    // locals.
    std::unique_ptr<LocalAdNetwork> Start(AdSettings settings = QuickSettings(), bool withScreens = true) {
        auto network = std::make_unique<LocalAdNetwork>(settings);
        if (withScreens) network->SetPresenter(&screens);
        network->Initialize({});
        network->Update(0);
        return network;
    }
    static void Run(LocalAdNetwork& network, double seconds) {
        // 0.25 has an exact binary form, so t gathers no rounding error and the frame count is
        // predictable: 1 second gives 4 frames, 3.5 give 14. Zero seconds would give none, so
        // tests that just want queued callbacks call Update(0) themselves.
        for (double t = 0; t < seconds; t += 0.25) network.Update(0.25);
    }

    std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
    FakeScreens screens;
};

struct RewardedCase {
    const char* name;
    double fillRate;
    AutoAnswer autoAnswer;
    std::function<void(LocalAdNetwork&)> play;  // after Load and one load delay
    std::vector<std::string> expected;
};

TEST_F(AdNetworkTest, RewardedCallbacksKeepTheOrderOfTheSdk) {
    const std::vector<RewardedCase> cases = {
        {"watched to the end", 1, AutoAnswer::None,
         [](LocalAdNetwork& n) {
             // The 3.5 seconds pass the 3-second reward point while the ad is open. CloseAd then
             // queues hidden, which the last Update(0) delivers.
             n.Show("rv", "ClaimBubble");
             n.Update(0);
             n.ClickAd();
             Run(n, 3.5);
             EXPECT_TRUE(n.CloseAd());
             n.Update(0);
         },
         {"loaded:rv", "displayed:rv", "revenue:rv", "clicked:rv", "reward:rv", "hidden:rv"}},
        {"closed early", 1, AutoAnswer::None,
         [](LocalAdNetwork& n) {
             // Closed after 1 of 3 seconds. The five seconds that follow would expose a reward
             // timer still running after the close.
             n.Show("rv", "ClaimBubble");
             Run(n, 1);
             EXPECT_TRUE(n.CloseAd());
             Run(n, 5);
         },
         {"loaded:rv", "displayed:rv", "revenue:rv", "hidden:rv"}},
        {"no fill", 0, AutoAnswer::None,
         [](LocalAdNetwork& n) {
             n.Show("rv", "ClaimBubble");
             n.Update(0);
         },
         {"loadFailed:rv:NoFill", "displayFailed:rv:AdNotReady"}},
        {"watched without a screen", 1, AutoAnswer::WatchToEnd,
         [](LocalAdNetwork& n) {
             // There is no CloseAd call: the automatic answer ends the ad within these 4 seconds.
             // Start attaches the fake presenter by default, so the setting takes effect even with
             // one present.
             n.Show("rv", "ClaimBubble");
             Run(n, 4);
         },
         {"loaded:rv", "displayed:rv", "revenue:rv", "reward:rv", "hidden:rv"}},
        {"closed early without a screen", 1, AutoAnswer::CloseEarly,
         [](LocalAdNetwork& n) {
             n.Show("rv", "ClaimBubble");
             Run(n, 4);
         },
         {"loaded:rv", "displayed:rv", "revenue:rv", "hidden:rv"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdSettings settings = QuickSettings();
        settings.fillRate = c.fillRate;
        settings.answerWithoutScreen = c.autoAnswer;
        auto network = Start(settings);
        Recorder recorder(*network);
        network->Load("rv", AdFormat::Rewarded);
        EXPECT_TRUE(recorder.events.empty()) << "callbacks come in a later frame";
        Run(*network, 1);
        c.play(*network);
        EXPECT_EQ(recorder.events, c.expected);
        EXPECT_FALSE(network->IsReady("rv")) << "a shown or failed unit must load again";
        EXPECT_FALSE(network->ShowingAd());
    }
}

TEST_F(AdNetworkTest, ShowWithoutALoadedAdFailsToDisplay) {
    auto notStarted = std::make_unique<LocalAdNetwork>(QuickSettings());
    Recorder early(*notStarted);
    notStarted->Load("rv", AdFormat::Rewarded);
    notStarted->Show("rv");
    notStarted->Update(0);
    EXPECT_EQ(early.events, (std::vector<std::string>{"loadFailed:rv:NotInitialized", "displayFailed:rv:NotInitialized"}));
    // This id was not loaded, so the network has no format for it. One Show therefore records two
    // failures, bringing the 2 entries above to 4.
    notStarted->Show("is-never-loaded");
    notStarted->Update(0);
    EXPECT_EQ(early.events.size(), 4u) << "an unknown unit's failure reaches the interstitial listeners too";

    auto network = Start();
    Recorder recorder(*network);
    network->Show("never-loaded");
    network->Load("rv", AdFormat::Rewarded);
    network->Show("rv");  // still loading
    Run(*network, 1);
    network->Show("rv");
    // Loading goes on while rv is displayed. By the time rv2 is ready, rv is 1 second into its 3
    // and still holds the screen, so showing rv2 gives AlreadyShowing.
    network->Load("rv2", AdFormat::Rewarded);
    Run(*network, 1);
    network->Show("rv2");  // the first is still on screen
    network->Update(0);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"displayFailed:never-loaded:AdNotReady", "displayFailed:never-loaded:AdNotReady",
                                        "displayFailed:rv:AdNotReady", "loaded:rv",
                                        "displayed:rv", "revenue:rv", "loaded:rv2", "displayFailed:rv2:AlreadyShowing"}));
    EXPECT_EQ(screens.log, (std::vector<std::string>{"open"}));

    auto headless = Start(QuickSettings(), false);
    Recorder alone(*headless);
    headless->Load("rv", AdFormat::Rewarded);
    Run(*headless, 1);
    headless->Show("rv");
    headless->Update(0);
    EXPECT_EQ(alone.events, (std::vector<std::string>{"loaded:rv", "displayFailed:rv:NoScreen"}));
    EXPECT_TRUE(headless->IsReady("rv")) << "an ad that could not be shown stays loaded";
}

TEST_F(AdNetworkTest, InterstitialClosesOnlyAfterItsCountdownAndReportsItsRevenue) {
    AdSettings settings = QuickSettings();
    settings.interstitialRevenue = 0.02;
    auto network = Start(settings);
    Recorder recorder(*network);
    network->Load("is", AdFormat::Interstitial);
    Run(*network, 1);
    network->Show("is", "Gameplay");
    Run(*network, 1);
    // Only 1 of the 2 seconds has passed, so the close is refused. After 1.5 more, 2.5 in total,
    // it is accepted. A rewarded ad differs: it can be closed early, at the price of the reward.
    EXPECT_FALSE(network->CloseAd());
    Run(*network, 1.5);
    EXPECT_TRUE(network->CloseAd());
    network->Update(0);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"loaded:is", "displayed:is", "revenue:is", "hidden:is"}));
    ASSERT_EQ(recorder.revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.revenues[0].revenue, 0.02);
    EXPECT_EQ(recorder.revenues[0].networkName, settings.networkName);
    EXPECT_EQ(recorder.revenues[0].placement, "Gameplay");
    EXPECT_EQ(screens.log, (std::vector<std::string>{"open", "close"}));
}

TEST_F(AdNetworkTest, BannerPaysOnceForEachAdItShowsAndHides) {
    auto network = Start();
    Recorder recorder(*network);
    // CreateBanner starts the first load by itself, so loaded:bn arrives without a LoadBanner
    // call.
    network->CreateBanner("bn", BannerPosition::BottomCenter);
    Run(*network, 1);
    EXPECT_TRUE(network->VisibleBanners().empty()) << "created hidden";
    network->ShowBanner("bn");
    network->Update(0);
    ASSERT_EQ(network->VisibleBanners().size(), 1u);
    network->ClickBanner("bn");
    network->HideBanner("bn");
    network->Update(0);
    EXPECT_TRUE(network->VisibleBanners().empty());
    network->ShowBanner("bn");  // the same ad again: no second impression
    // With refresh stopped, 12 seconds outlast the 10-second period without a new ad. A timer
    // still running would add another loaded and revenue pair to the list below.
    network->StopBannerAutoRefresh("bn");
    Run(*network, 12);
    network->StartBannerAutoRefresh("bn");
    // The refresh period and the load end at 11 seconds, leaving half a second to spare and too
    // little time for another refresh.
    Run(*network, 11.5);  // one refresh period, then the load delay
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"loaded:bn", "revenue:bn", "clicked:bn", "loaded:bn", "revenue:bn"}));
    EXPECT_EQ(network->VisibleBanners().at(0).creative, 2);

    network->DestroyBanner("bn");
    network->LoadBanner("bn");
    network->Update(0);
    EXPECT_EQ(recorder.events.back(), "loadFailed:bn:UnknownUnit");
}

TEST_F(AdNetworkTest, ConsentAnswerIsStoredForLaterLaunches) {
    auto network = Start();
    // Consent is set to false first, so the true read back by the next network has to come from
    // the dialog's answer.
    network->SetHasUserConsent(false);
    std::vector<std::optional<AdError>> answers;
    network->ShowConsentFlow([&](std::optional<AdError> e) { answers.push_back(e); });
    EXPECT_TRUE(network->ConsentDialogOpen());
    network->AnswerConsent(true);
    network->Update(0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_TRUE(Start()->HasUserConsent()) << "read back by the next launch";

    auto headless = Start(QuickSettings(), false);
    headless->ShowConsentFlow([&](std::optional<AdError> e) { answers.push_back(e); });
    headless->Update(0);
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_TRUE(answers[1]);
    EXPECT_EQ(answers[1]->code, AdErrorCode::NoScreen);
    EXPECT_EQ(screens.log, (std::vector<std::string>{"consent"}));
}

TEST_F(AdNetworkTest, FillRateIsDrawnFromTheSeed) {
    auto fills = [&](uint32_t seed) {
        AdSettings settings = QuickSettings();
        settings.fillRate = 0.5;
        settings.seed = seed;
        settings.loadDelaySeconds = 0;
        auto network = Start(settings);
        std::string pattern;
        auto ok = network->Events(AdFormat::Rewarded).loaded.Subscribe([&](const AdInfo&) { pattern += '1'; });
        auto no = network->Events(AdFormat::Rewarded).loadFailed.Subscribe([&](const AdInfo&, const AdError&) { pattern += '0'; });
        for (int i = 0; i < 200; ++i) {
            network->Load("rv" + std::to_string(i), AdFormat::Rewarded);
            network->Update(0);
        }
        network->Update(0);
        return pattern;
    };
    const std::string first = fills(11);
    EXPECT_EQ(first, fills(11));
    const auto filled = std::count(first.begin(), first.end(), '1');
    // At a rate of 0.5, 200 loads fill 100 times on average with a standard deviation near 7, so
    // 60 to 140 is a wide band. It catches a rate that is ignored, and the fixed seed keeps the
    // result the same between runs.
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
}

TEST_F(AdNetworkTest, DroppedSubscriptionHearsNothing) {
    auto network = Start();
    int heard = 0;
    auto subscription = network->Events(AdFormat::Rewarded).loaded.Subscribe([&](const AdInfo&) { ++heard; });
    network->Load("a", AdFormat::Rewarded);
    Run(*network, 1);
    subscription.Reset();
    network->Load("b", AdFormat::Rewarded);
    Run(*network, 1);
    EXPECT_EQ(heard, 1);
}

struct SettingsCase {
    const char* name;
    const char* json;
    bool defaults;
};

// The documents are valid JSON with unacceptable content. A missing key is not an error: the
// partial case keeps its two given values and takes the default load delay.
TEST(AdSettings, MalformedSectionFallsBackToTheDefaults) {
    const SettingsCase cases[] = {
        {"not an object", R"([1, 2])", true},
        {"wrong type", R"({"fillRate": "high"})", true},
        {"fill rate above one", R"({"fillRate": 1.5})", true},
        {"negative delay", R"({"loadDelaySeconds": -1})", true},
        {"unknown answer", R"({"answerWithoutScreen": "maybe"})", true},
        {"partial", R"({"fillRate": 0.25, "answerWithoutScreen": "watchToEnd"})", false},
    };
    const AdSettings defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AdSettings s = AdSettings::FromJson(nlohmann::json::parse(c.json));
        if (c.defaults) {
            EXPECT_EQ(s.fillRate, defaults.fillRate);
            EXPECT_EQ(s.answerWithoutScreen, defaults.answerWithoutScreen);
        } else {
            EXPECT_EQ(s.fillRate, 0.25);
            EXPECT_EQ(s.answerWithoutScreen, AutoAnswer::WatchToEnd);
            EXPECT_EQ(s.loadDelaySeconds, defaults.loadDelaySeconds);
        }
    }
}

}  // namespace
