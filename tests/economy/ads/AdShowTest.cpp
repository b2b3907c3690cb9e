/*
 * Drives the ad service against a fake network whose callbacks the tests fire by hand, and checks
 * which unit is shown, what the caller hears and what gets reported. A test calls Boot first,
 * which builds the world and completes the network's initialisation, then fills units, requests a
 * video through Show and plays network events with Emit. Answers collect in the fixture in the
 * order they arrive, while a component registered with the task engine adds up the watched-ad
 * tasks. The configuration asset and the network are set through static calls, so TearDown clears
 * them between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AdLimitConfigsData.hpp"
#include "economy/AdManager.hpp"
#include "economy/ads/AppLovinMaxAd.hpp"
#include "economy/ads/FakeAdNetwork.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/TimeManager.hpp"
#include "orders/TaskEngine.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/store/Store.hpp"
#include "services/AdjustAnalytics.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using economy::AdManager;
using economy::AdPlacement;
using economy::ads::AppLovinMaxAd;
using frame::LoadingType;
using platform::ads::AdError;
using platform::ads::AdErrorCode;
using platform::ads::AdFormat;
using support::FakeAdNetwork;

namespace {

const char* const kRewarded = "rewarded-1";
const char* const kInterstitial = "interstitial-1";

class Recorder : public engine::Component {
public:
    // Sums the task values instead of counting calls, so an expected total of 1 fails both on a
    // second task and on a task carrying a larger value.
    void OnWatchAd(const orders::BaseTaskTriggerData& data) { watched += data.value; }
    int watched = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

// The ad service over a fake network: a clock, the task engine, and AdManager with its back end on the
// units above, started and past consent.
class AdService : public testing::Test {
protected:
    // grandCondition picks the rule that decides whether a closed video pays. With cmpDone true no
    // consent value is written at all, which is the fresh install; false stores 0, and the service
    // then waits for the consent flow before it loads units.
    void Boot(int grandCondition = 1, bool cmpDone = true) {
        auto config = std::make_shared<data::AdLimitConfigsData>();
        config->grandCondition = grandCondition;
        // Rule 1 measures against these fifteen seconds: the ShowAnswers cases pay after four
        // five-second steps (20) and refuse after two (10).
        config->adShowTime = 15;
        data::AdLimitConfigsData::SetAsset(config);
        // The network and the configuration are in place before the ad components exist, so
        // nothing in their start-up can run against another network or tuning.
        platform::ads::Ads::SetNetwork(network);
        if (!cmpDone) w.store->SetInt(AppLovinMaxAd::PREFS_KEY, 0);
        w.AddManager<frame::TimeManager>("TimeManager", LoadingType::Auto);
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        auto& tasks = w.AddManager<orders::TaskEngine>("TaskEngine", LoadingType::Auto);
        recorder = &w.world->PersistentScene().CreateGameObject("recorder")->AddComponent<Recorder>();
        // Registered before AdManager is created, so no watched-ad task can be published unheard.
        tasks.RegisterAction(orders::TaskId::WatchAd, recorder, &Recorder::OnWatchAd);

        engine::GameObject* go = w.world->PersistentScene().CreateGameObject("AdManager");
        // The object stays inactive until the loader, the back end and AdManager are all attached;
        // activating it earlier would let one start without the others.
        go->SetActive(false);
        go->AddComponent<frame::ManagerInstanceLoader>(LoadingType::Manual);
        data::AdUnitsData units;
        units.rewardedAdList = {kRewarded, "rewarded-2"};
        units.interstitialAdList = {kInterstitial};
        backEnd = &go->AddComponent<AppLovinMaxAd>(units);
        ads = &go->AddComponent<AdManager>();
        go->SetActive(true);
        w.world->StepFrames(1);
        // Checked before the initialisation callback is called, which shows that loading finishes
        // while the network has still not answered.
        ASSERT_TRUE(ads->IsLoaded()) << "start-up never waits for advertisements";
        ASSERT_TRUE(network->initialize);
        // Plays the network reporting that it is initialised; unit loads are expected from here
        // on, unless consent is pending.
        network->initialize();
    }
    void TearDown() override {
        platform::ads::Ads::Reset();
        platform::store::Store::Reset();
        data::AdLimitConfigsData::SetAsset(nullptr);
    }

    // Shows a video and records every answer it gets.
    void Show(AdPlacement placement = AdPlacement::ClaimBubble) {
        // The answer may come during this call, as with a refusal, or later from an Emit, so a
        // refused second request is recorded ahead of the first one still waiting.
        ads->ShowRewardAd(placement, [this](bool granted) { answers.push_back(granted); });
    }
    // Plays one step of a show script. The letters are explained at ShowCase::steps; 'w' moves the
    // clock and sends no event, and an unknown letter does nothing.
    void Emit(AdFormat format, const std::string& id, char step) {
        auto& events = network->Events(format);
        const auto info = FakeAdNetwork::Info(id, format);
        switch (step) {
            case 'd': return events.displayed.Emit(info);
            case 'r': return events.rewardReceived.Emit(info, {"coins", 1});
            case 'h': return events.hidden.Emit(info);
            case 'x': return events.displayFailed.Emit(info, AdError{AdErrorCode::AdNotReady, "gone"});
            case 'l': return events.loadFailed.Emit(info, AdError{AdErrorCode::NoFill, "no fill"});
            case 'w': return w.clock->AdvanceSeconds(5);
        }
    }

    support::FrameTestWorld w;
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    AdManager* ads = nullptr;
    AppLovinMaxAd* backEnd = nullptr;
    Recorder* recorder = nullptr;
    std::vector<bool> answers;
};

TEST_F(AdService, StartsEveryUnitAfterTheNetworkWhenConsentIsDoneOrAbsent) {
    Boot();
    EXPECT_FALSE(network->consentDone) << "a fresh install is not asked the consent of an existing user";
    // The order matters in this comparison: rewarded units in list order, then the interstitial.
    EXPECT_EQ(network->loads, (std::vector<std::string>{kRewarded, "rewarded-2", kInterstitial}));
}

TEST_F(AdService, ConsentFlowThatFailsLeavesVideosOffForTheLaunch) {
    Boot(1, false);
    ASSERT_TRUE(network->consentDone);
    network->consentDone(AdError{AdErrorCode::NoScreen, "no dialog"});
    EXPECT_TRUE(network->loads.empty());
    // Marks a unit ready on the network's side, so the refusal below comes from the failed consent
    // and not from a lack of videos.
    network->ready.insert(kRewarded);
    EXPECT_FALSE(ads->IsRewardVideoAvailable());
    Show();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// One scripted show. Letters after the deciding event are late or repeated reports that must
// change nothing: in "dwwhrh" under rule 1 the close at ten seconds answers false, and the reward
// and second close that follow add no answer.
struct ShowCase {
    const char* name;
    int grandCondition;
    const char* steps;  // d displayed, r reward, h hidden, x display failed, l load failed, w five seconds pass
    bool granted;
};

class ShowAnswers : public AdService, public testing::WithParamInterface<ShowCase> {};

// Whatever the network reports, in whatever order and however often, the caller hears exactly one answer,
// and a granted view publishes exactly one watched-ad task.
TEST_P(ShowAnswers, CallerIsAnsweredOnceByTheGrantRule) {
    const ShowCase& c = GetParam();
    Boot(c.grandCondition);
    network->Fill(kRewarded, AdFormat::Rewarded, 0.012);
    Show();
    // Confirms that the show reached the network with its placement before any event is played,
    // since the steps mean nothing without a pending show.
    ASSERT_EQ(network->shows, std::vector<std::string>{std::string(kRewarded) + "@ClaimBubble"});
    for (const char* s = c.steps; *s; ++s) Emit(AdFormat::Rewarded, kRewarded, *s);
    EXPECT_EQ(answers, std::vector<bool>{c.granted});
    EXPECT_EQ(recorder->watched, c.granted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, ShowAnswers,
    testing::Values(ShowCase{"RewardThenClosedTwice", 0, "drhhl", true},
                    ShowCase{"ClosedBeforeRewardUnderRuleZero", 0, "dwwwwhrh", false},
                    ShowCase{"WatchedTwentySecondsUnderRuleOne", 1, "dwwwwh", true},
                    ShowCase{"WatchedTenSecondsUnderRuleOne", 1, "dwwhrh", false},
                    ShowCase{"ClosedAtOnceUnderRuleTwo", 2, "dh", true},
                    ShowCase{"DisplayFailedThenLateEvents", 2, "xdrhl", false},
                    ShowCase{"LoadFailureAfterTheAnswer", 0, "drhll", true}),
    support::CaseName{});

// Revenues promised by the two formats, and the expected show entry written as unit, "@" and
// placement; the interstitial entry has nothing after the "@".
struct SideCase {
    const char* name;
    double rewardedRevenue;
    double interstitialRevenue;
    const char* shown;
};

class SideChoice : public AdService, public testing::WithParamInterface<SideCase> {};

// The format whose best loaded unit promises more serves the request (ties go to the rewarded side); an
// interstitial pays when closed.
TEST_P(SideChoice, HigherRevenueSideServesTheVideo) {
    const SideCase& c = GetParam();
    // Under rule 0 a rewarded video closed without a reward pays nothing, while a closed
    // interstitial pays. The single 'h' below therefore answers true for the interstitial and
    // false for the rewarded unit, so the answer also proves which side handled the close.
    Boot(0);
    network->Fill(kRewarded, AdFormat::Rewarded, c.rewardedRevenue);
    network->Fill(kInterstitial, AdFormat::Interstitial, c.interstitialRevenue);
    Show();
    ASSERT_EQ(network->shows, std::vector<std::string>{c.shown});
    const bool interstitial = network->shows[0].rfind(kInterstitial, 0) == 0;
    Emit(interstitial ? AdFormat::Interstitial : AdFormat::Rewarded, interstitial ? kInterstitial : kRewarded, 'h');
    EXPECT_EQ(answers, std::vector<bool>{interstitial});
}

INSTANTIATE_TEST_SUITE_P(Sides, SideChoice,
                         testing::Values(SideCase{"InterstitialPromisesMore", 0.010, 0.012, "interstitial-1@"},
                                         SideCase{"EqualGoesRewarded", 0.012, 0.012, "rewarded-1@ClaimBubble"},
                                         SideCase{"RewardedPromisesMore", 0.012, 0.010, "rewarded-1@ClaimBubble"}),
                         support::CaseName{});

// A request while the unit's show still waits for its answer, or with nothing loaded, hears no at once; the
// waiting caller keeps its own answer.
TEST_F(AdService, RequestsWithoutAReadyVideoHearNoAtOnce) {
    // Rule 2 pays on any close, so the waiting caller's true stands apart from the refusals'
    // false.
    Boot(2);
    Show();
    EXPECT_EQ(answers, std::vector<bool>{false});
    network->Fill(kRewarded, AdFormat::Rewarded, 0.012);
    Show();
    network->ready.insert(kRewarded);  // the network would still call it ready
    Show(AdPlacement::SourceRecharge);
    // The second false belongs to the SourceRecharge request; the ClaimBubble one is still
    // unanswered and gets its true from the close below.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    Emit(AdFormat::Rewarded, kRewarded, 'h');
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(network->shows.size(), 1u);
}

// Each paid impression goes to attribution with its placement, and only the eCPM thresholds it passes are
// reported: 0.02 USD is an eCPM of 2000.
TEST_F(AdService, PaidImpressionReportsRevenueAndThePassedThresholds) {
    Boot();
    std::vector<services::AttributionEvent> attribution;
    services::AdjustAnalytics::SetRecorder([&](const services::AttributionEvent& e) { attribution.push_back(e); });
    // Capturing starts after Boot, which keeps start-up messages out of the checks.
    support::LogCapture log;
    network->Fill(kRewarded, AdFormat::Rewarded, 0.02);
    Show(AdPlacement::SourceRecharge);
    // The impression info is built from unit, format and revenue alone, so the SourceRecharge
    // expected below has to come from the pending show.
    network->Events(AdFormat::Rewarded).revenuePaid.Emit(FakeAdNetwork::Info(kRewarded, AdFormat::Rewarded, 0.02));
    // The recorder holds a reference to the local vector, so it is removed before the first
    // assertion that could leave the test early.
    services::AdjustAnalytics::SetRecorder({});
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_DOUBLE_EQ(attribution[0].amount, 0.02);
    EXPECT_EQ(attribution[0].source, "Fake Network/rewarded-1/SourceRecharge");
    // The trailing space ends the event name; without it, looking for the 10 threshold would also
    // match 100 and 1000.
    for (const char* key : {"CPM_greaterthan_10 ", "CPM_greaterthan_0.001 "})
        EXPECT_TRUE(log.Has(std::string("analytics: ") + key)) << key;
    for (const char* key : {"CPM_greaterthan_1000 ", "CPM_greaterthan_500 ", "CPM_greaterthan_100 "})
        EXPECT_FALSE(log.Has(std::string("analytics: ") + key)) << key;
}

}  // namespace
