// The reward road as the player meets it: its cycles over the server clock (start, end, the next cycle with
// the other theme, time away), points from merges and served orders by tier paying the steps as they are
// reached, the order cards' badges, the tokens' flight to the board icon, remote documents switching the
// road, and the content, schedule and record it cannot use.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/store/LogCapture.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/InternetManager.hpp"
#include "frame/util/Constants.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/EventTokenCenterObject.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"
#include "liveops/ui/RewardRoadInGameIcon.hpp"
#include "liveops/ui/RewardRoadInMetaIcon.hpp"
#include "liveops/ui/RewardRoadTokenRewardView.hpp"
#include "orders/OrderManager.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "platform/Json.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using liveops::RewardRoadEventManager;
using liveops::RewardRoadProgressData;
using platform::DateTime;

namespace {

// Cycles of one day with two days between them, from New Year's Day.
constexpr const char* ROAD = R"({"isEnable":true,"unlockLevel":8,"themeId":1,"referenceDate":"01-01-2026 00:00:00","duration":1440,"eventInterval":2880})";
// Noon lies inside the first cycle, which runs from 1 January 00:00 for 1440 minutes. Cycle starts
// are 1440 + 2880 = 4320 minutes apart, so the next ones fall on 4, 7 and 10 January, the dates
// the schedule cases below use.
const DateTime FIRST_DAY_NOON(2026, 1, 1, 12, 0, 0);

// One launch on a data folder at `utcNow` with the road's remote document; a first launch starts a player at
// level 10 (the road opens at 8).
class RoadLaunch {
public:
    // A later launch on the same folder passes `first` as false, so that the level and the road's
    // record come from what the earlier launch or a seeding harness stored.
    RoadLaunch(DateTime utcNow, const std::filesystem::path& dataDir, const std::string& roadDocument = ROAD, bool first = true)
        : game(Options(dataDir)) {
        // The clock, the answers and the stored level have to be in place before the boot, which
        // reads them.
        Prepare(utcNow, roadDocument, first);
        // The outcome is kept in a field because a gtest ASSERT cannot be used in a constructor.
        // Each test therefore asserts `booted` before it touches the road.
        booted = game.BootToBoard();
        // Offers can cover the board one after another. At most five are closed, with 30 frames
        // after each, and the loop ends early when the helper returns false.
        for (int i = 0; i < 5 && support::CloseOfferPopups(); ++i) game.Step(30);
    }
    // Boots up to the road manager's first frame, which runs after `beforeFirstFrame`.
    RoadLaunch(DateTime utcNow, const std::filesystem::path& dataDir, const std::function<void(RewardRoadEventManager&)>& beforeFirstFrame)
        : game(Options(dataDir)) {
        // This form takes no document and no `first` flag: it is always a first launch with ROAD.
        Prepare(utcNow, ROAD, true);
        game.Boot();
        // The callback runs between two frames, as soon as the manager exists, so it can still
        // change the content the road will start from. If the manager does not appear in time, the
        // callback is skipped.
        if (game.StepUntil([] { return RewardRoadEventManager::Instance() != nullptr; })) beforeFirstFrame(Road());
        // The boot is already under way here, so the wait for the board is spelled out: the loader
        // must be done and the loading view must be gone or inactive. Null managers simply keep
        // the wait going or count as no loading view.
        booted = game.StepUntil([] {
            const auto* loader = frame::GameplayLoader::Instance();
            const auto* global = frame::ui::GlobalUIManager::Instance();
            const auto* loading = global ? global->GetView<frame::ui::LoadingView>() : nullptr;
            return loader && loader->IsLoaded() && !(loading && loading->IsActive());
        });
    }

    // Static because the constructors call it before any member exists, and because tests that
    // seed a folder use it to open a plain harness on the same data.
    static support::GameHarness::Options Options(const std::filesystem::path& dataDir) {
        support::GameHarness::Options options;
        options.dataDir = dataDir;
        return options;
    }
    // Dereferences without a check, so it may be called only once the manager exists, that is
    // after a successful boot.
    static RewardRoadEventManager& Road() { return *RewardRoadEventManager::Instance(); }
    // Reads the stored text and not the manager's fields, so a test can tell that progress was
    // really written. A missing or unreadable record comes back as a default one.
    RewardRoadProgressData Saved() {
        return platform::FromJsonText<RewardRoadProgressData>(game.store().GetString(frame::PrefsConstant::RewardRoadPrefs))
            .value_or(RewardRoadProgressData{});
    }
    // An icon that is missing and one that is inactive in the hierarchy both give null, so tests
    // can compare with nullptr to ask whether the player sees it.
    static liveops::ui::RewardRoadInGameIcon* BoardIcon() {
        auto* icon = Road().GetInGameIcon(Road().ThemeId());
        return icon && icon->gameObject().activeInHierarchy() ? icon : nullptr;
    }
    // Raises the task event a merge would raise, without touching the board. Listeners run inside
    // the call, so tests read the points straight after it with no frame between.
    static void Merge(int tier) {
        orders::TaskEngine::Instance()->InvokeAction(orders::TaskId::MergeItem, orders::MergeTaskTriggerData(board::ItemId{1, tier}));
    }
    // All items go out in a single event, so their points reach the road as one batch. This is
    // what lets one call complete several steps.
    static void Serve(const std::vector<int>& tiers) {
        std::vector<board::ItemId> items;
        for (int tier : tiers) items.push_back({1, tier});
        orders::TaskEngine::Instance()->InvokeAction(orders::TaskId::ServeOrder, orders::OrderServeTaskTriggerData(items));
    }
    // Every point earned this cycle: the steps completed and the points toward the current one.
    static int TotalPoints() {
        const auto* theme = Road().EventData();
        int total = Road().EarnedPoints();
        // EarnedPoints holds only the surplus toward the current step, so the targets of the
        // completed steps are added back. After 35 points the level index is 2 and the surplus 5,
        // giving 10 + 20 + 5 = 35. Without event data only the surplus is returned.
        for (int i = 0; theme && i < Road().LevelIndex(); ++i) total += theme->eventTargetDatas[size_t(i)].targetPoints;
        return total;
    }

    support::GameHarness game;
    // Stays false until the board is reached.
    bool booted = false;

private:
    void Prepare(DateTime utcNow, const std::string& roadDocument, bool first) {
        game.clock().SetUtcNow(utcNow);
        // The net check's Date header carries the same instant as the device clock, so server time
        // and local time agree at launch.
        game.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", utcNow.ToHttpDate()}});
        platform::Json documents = platform::Json::object();
        // The document is stored as a string value holding JSON text, not as a nested object.
        documents["rewardRoadConfig"] = roadDocument;
        game.http().Respond(services::FirebaseRemoteConfig::remoteConfigURL, 200, {}, documents.dump());
        // Written only on a first launch; later ones keep the level already in the folder.
        if (first) game.store().SetInt("PlayerLevel", 9);
    }
};

// --- The schedule over the server clock ---

struct ScheduleCase {
    const char* name;
    std::vector<DateTime> launches;  // one launch each, on one data folder
    bool running;                    // in the last launch
    DateTime start, end;             // the cycle the last launch works with
    // Both are compared with the saved record, not with the manager.
    int runCount, themeId;
};

class RewardRoadSchedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(RewardRoadSchedule, FollowsTheCycleOfItsReferenceDate) {
    const ScheduleCase& c = GetParam();
    support::TempDir folder;
    for (size_t i = 0; i < c.launches.size(); ++i) {
        // The launch is destroyed at the end of each pass, so the next one opens the folder after
        // the previous game has gone.
        RoadLaunch run(c.launches[i], folder.Path(), ROAD, i == 0);
        ASSERT_TRUE(run.booted);
        // Earlier launches only build up the record; the expectations describe the last one.
        if (i + 1 < c.launches.size()) continue;
        EXPECT_EQ(RoadLaunch::Road().IsEventRunning(), c.running);
        // In a pause this is already the start of the cycle to come, not of the one that ended.
        EXPECT_EQ(RoadLaunch::Road().eventStartTime, c.start);
        EXPECT_EQ(RoadLaunch::Road().EndTime(), c.end);
        const RewardRoadProgressData saved = run.Saved();
        EXPECT_EQ(saved.runCount, c.runCount);
        EXPECT_EQ(saved.themeId, c.themeId);
        EXPECT_EQ(saved.eventStartTime, c.start);
        EXPECT_EQ(RoadLaunch::BoardIcon() != nullptr, c.running) << "the board icon shows while the cycle runs";
        auto* town = RoadLaunch::Road().GetInMetaIcon(saved.themeId);
        // A town icon that does not exist counts as hidden, which is what the pause case accepts.
        EXPECT_EQ(town && town->gameObject().activeSelf(), c.running);
    }
}

// The run count follows the cycles the player was present for, not the calendar. With launches on
// 1 and 10 January the cycles of the 4th and 7th are missed, yet the count goes from 1 to 2 and
// the theme from 1 to 2. Three launches in consecutive cycles give count 3 and theme 1 again.
INSTANTIATE_TEST_SUITE_P(
    Cycles, RewardRoadSchedule,
    testing::Values(
        ScheduleCase{"InsideTheFirstCycle", {FIRST_DAY_NOON}, true, DateTime(2026, 1, 1), DateTime(2026, 1, 2), 1, 1},
        ScheduleCase{"InThePauseTheNextCycleIsAwaited", {DateTime(2026, 1, 2, 12, 0, 0)}, false, DateTime(2026, 1, 4),
                     DateTime(2026, 1, 5), 1, 1},
        ScheduleCase{"ASecondLaunchInTheSameCycleKeepsItsRecord", {FIRST_DAY_NOON, DateTime(2026, 1, 1, 20, 0, 0)}, true,
                     DateTime(2026, 1, 1), DateTime(2026, 1, 2), 1, 1},
        ScheduleCase{"TheNextCyclePlaysTheOtherTheme", {FIRST_DAY_NOON, DateTime(2026, 1, 4, 12, 0, 0)}, true, DateTime(2026, 1, 4),
                     DateTime(2026, 1, 5), 2, 2},
        ScheduleCase{"AWholeCycleAwayCountsOneNewCycle", {FIRST_DAY_NOON, DateTime(2026, 1, 10, 12, 0, 0)}, true,
                     DateTime(2026, 1, 10), DateTime(2026, 1, 11), 2, 2},
        ScheduleCase{"TheThemesAlternate",
                     {FIRST_DAY_NOON, DateTime(2026, 1, 4, 12, 0, 0), DateTime(2026, 1, 7, 12, 0, 0)}, true, DateTime(2026, 1, 7),
                     DateTime(2026, 1, 8), 3, 1}),
    support::CaseName{});

TEST(RewardRoad, TheCountdownEndsTheCycleAndLaterPointsEarnNothing) {
    support::TempDir folder;
    // Two minutes before the cycle ends at midnight.
    RoadLaunch run(DateTime(2026, 1, 1, 23, 58, 0), folder.Path());
    ASSERT_TRUE(run.booted);
    ASSERT_TRUE(RoadLaunch::Road().IsEventRunning());
    RoadLaunch::Merge(5);
    const int before = RoadLaunch::TotalPoints();
    EXPECT_EQ(before, 3);
    // 23:58:00 plus 150 seconds is 00:00:30, past the end. The jump alone changes nothing in the
    // road; the frames that follow let its countdown notice.
    run.game.clock().AdvanceSeconds(150);
    run.game.Step(120);
    EXPECT_FALSE(RoadLaunch::Road().IsEventRunning());
    EXPECT_EQ(RoadLaunch::BoardIcon(), nullptr);
    // The end found the cycle over: the record of the next cycle waits for it, in the other theme.
    const RewardRoadProgressData saved = run.Saved();
    // The count moves on as soon as the cycle ends, three days before the cycle it belongs to
    // begins.
    EXPECT_EQ(saved.runCount, 2);
    EXPECT_EQ(saved.themeId, 2);
    EXPECT_EQ(saved.eventStartTime, DateTime(2026, 1, 4));
    RoadLaunch::Merge(5);
    RoadLaunch::Serve({10});
    // Zero shows two things: the 3 points of the old cycle were dropped with its record, and the
    // two events raised during the pause added nothing.
    EXPECT_EQ(RoadLaunch::TotalPoints(), 0);
}

// --- Points ---

struct PointsCase {
    const char* name;
    bool isServe;
    std::vector<int> tiers;  // the merged item's tier, or the served order's items
    // The expected total over all steps, not the surplus.
    int points;
};

class RewardRoadPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(RewardRoadPoints, ComeFromTheTiersOfMergesAndServes) {
    const PointsCase& c = GetParam();
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    if (c.isServe)
        RoadLaunch::Serve(c.tiers);
    else
        RoadLaunch::Merge(c.tiers.front());
    // The total is compared because some cases complete the first step of 10. A merge to tier 10
    // earns 12, which leaves a surplus of only 2.
    EXPECT_EQ(RoadLaunch::TotalPoints(), c.points);
    // No frame has run since the event, so the record must be saved as part of crediting the
    // points.
    EXPECT_EQ(run.Saved().earnedPoints, RoadLaunch::Road().EarnedPoints());
}

// A tier outside the table adds nothing but does not spoil the rest of its batch: the serve of
// tiers 3 and 12 still earns the 2 points of tier 3.
INSTANTIATE_TEST_SUITE_P(Tiers, RewardRoadPoints,
                         testing::Values(PointsCase{"MergeToTier2EarnsNothing", false, {2}, 0},
                                         PointsCase{"MergeToTier3", false, {3}, 1},
                                         PointsCase{"MergeToTier7", false, {7}, 6},
                                         PointsCase{"MergeToTier10", false, {10}, 12},
                                         PointsCase{"MergeBeyondTheTableEarnsNothing", false, {11}, 0},
                                         PointsCase{"ServeOfTier1EarnsNothing", true, {1}, 0},
                                         PointsCase{"ServeSumsItsItems", true, {2, 4, 6}, 10},
                                         PointsCase{"ServeWithATierOutsideTheTable", true, {3, 12}, 2}),
                         support::CaseName{});

TEST(RewardRoad, OneBatchOfPointsPaysEveryStepItReaches) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    const int coins = frame::DataManager::Coin()->Value();
    const int energy = frame::DataManager::Energy()->Value();
    RoadLaunch::Serve({10, 9, 6, 3});  // 15 + 12 + 6 + 2 = 35 against steps of 10, 20 and 30
    // The surplus is carried from step to step: 35 - 10 = 25, then 25 - 20 = 5, which is short of
    // 30. The index counts completed steps, so 2 means the third is current.
    EXPECT_EQ(RoadLaunch::Road().LevelIndex(), 2);
    EXPECT_EQ(RoadLaunch::Road().EarnedPoints(), 5);
    // Both rewards are already in the balances when the call returns, and the exact differences
    // show that each was paid once.
    EXPECT_EQ(frame::DataManager::Coin()->Value(), coins + 100) << "the first step's reward";
    EXPECT_EQ(frame::DataManager::Energy()->Value(), energy + 30) << "the second step's reward";
    const RewardRoadProgressData saved = run.Saved();
    EXPECT_EQ(saved.levelIndex, 2);
    EXPECT_EQ(saved.earnedPoints, 5);
    // The icon catches up when the tokens land: the bar shows the surplus against the third step.
    auto* icon = RoadLaunch::BoardIcon();
    ASSERT_NE(icon, nullptr);
    // Serve plays no token animation, so the update that a landing token would bring is asked for
    // by hand.
    RoadLaunch::Road().AddProgressToEventIfNeeded();
    // The icon keeps its own count, separate from the manager's, and takes a few frames to follow.
    EXPECT_TRUE(run.game.StepUntil([icon] { return icon->earnedPoints == 5; }, 300));
    run.game.Step(60);
    ASSERT_TRUE(icon->progressText);
    EXPECT_EQ(icon->progressText->text(), "5/30");
}

TEST(RewardRoad, TheLastStepCompletesTheRoadAndStopsListening) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    auto* tasks = orders::TaskEngine::Instance();
    // Other features may listen to merges too, so the count is taken before the road completes and
    // only the difference is checked.
    const size_t listening = tasks->ListenerCount(orders::TaskId::MergeItem);
    // 21 items of tier 10 at 15 points each.
    RoadLaunch::Serve(std::vector<int>(21, 10));  // 315 points: the whole road of the first theme
    EXPECT_TRUE(RoadLaunch::Road().IsCompleted());
    const RewardRoadProgressData saved = run.Saved();
    EXPECT_TRUE(saved.isCompleted);
    EXPECT_TRUE(saved.isEnded);
    // The index ends one past the last step, equal to the number of completed steps, so it must
    // not be used to look up a current step on a completed road.
    EXPECT_EQ(saved.levelIndex, 7);
    EXPECT_EQ(tasks->ListenerCount(orders::TaskId::MergeItem), listening - 1);
    EXPECT_FALSE(RoadLaunch::Road().IsEventRunning());
    // The landing shows the end: a second later the icons go.
    RoadLaunch::Road().AddProgressToEventIfNeeded();
    EXPECT_TRUE(run.game.StepUntil([] { return RoadLaunch::BoardIcon() == nullptr; }, 300));
}

// --- Order cards and tokens ---

TEST(RewardRoad, OrderCardsShowTheirPointsUntilTheRoadEnds) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    auto* strip = orders::OrderManager::Instance()->gameOrderViews.Get();
    ASSERT_NE(strip, nullptr);
    int badges = 0;
    for (const auto& ref : strip->OrderViews()) {
        auto* card = ref.Get();
        auto* badge = card ? card->rewardRoadTokenView.Get() : nullptr;
        ASSERT_NE(badge, nullptr);
        // The expected value comes from the same order the card shows, so the test does not depend
        // on which orders open the game.
        const int points = RoadLaunch::Road().GetOrderEventPoints(card->Order()->OrderData().orderItems);
        EXPECT_EQ(badge->gameObject().activeSelf(), points > 0);
        if (points <= 0) continue;
        ++badges;
        EXPECT_EQ(badge->rewardText->text(), "+" + std::to_string(points));
    }
    // Without this the loop would also pass if no order earned points and no badge was ever
    // compared.
    EXPECT_GT(badges, 0) << "the opening orders ask for items that earn points";
    // Ended directly, with no change of the clock. The badges are read with no frame between, so
    // the end itself has to hide them.
    RoadLaunch::Road().EndEvent();
    for (const auto& ref : strip->OrderViews())
        if (auto* card = ref.Get()) EXPECT_FALSE(card->rewardRoadTokenView->gameObject().activeSelf());
}

TEST(RewardRoad, TokensLandOnTheIconOrEndOnceWhenTheBoardGoes) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    auto& road = RoadLaunch::Road();
    auto* host = road.GetEventTokenAnimation(road.ThemeId());
    ASSERT_NE(host, nullptr);
    // Counts only the host's direct children that carry the token component, so other objects
    // under the host do not matter.
    auto flying = [host] {
        int tokens = 0;
        for (const auto& child : host->gameObject().children())
            if (child->GetComponent<economy::ui::EventTokenCollectObject>()) ++tokens;
        return tokens;
    };

    // A merge to tier 5: three tokens fly, and the icon shows the points once the first lands.
    RoadLaunch::Merge(5);
    // Crediting and flight are separate: the merge event above gave the points, and this call only
    // shows them. Both are needed to act out a whole merge.
    road.PlayTokenCollectAnimation({{1, 5}}, false, {0, 0, 0});
    EXPECT_EQ(flying(), 3);
    auto* icon = RoadLaunch::BoardIcon();
    ASSERT_NE(icon, nullptr);
    // The first token to land brings the icon all 3 points; the others add nothing to it.
    EXPECT_TRUE(run.game.StepUntil([icon] { return icon->earnedPoints == 3; }, 300));
    EXPECT_TRUE(run.game.StepUntil([&] { return flying() == 0; }, 300));

    // A merge to tier 10 whose tokens are still in the air when the player leaves for the town.
    RoadLaunch::Merge(10);
    road.PlayTokenCollectAnimation({{1, 10}}, false, {0, 0, 0});
    // The tokens are created within the call, so they can be counted before any frame. Their
    // number is not the points: five tokens stand for 12 points here, three for 3 points above.
    EXPECT_EQ(flying(), 5);
    ASSERT_TRUE(run.game.WalkToTown());
    // Leaving the board has to remove the tokens at once rather than leave them to finish their
    // flight.
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(RoadLaunch::TotalPoints(), 15) << "the points were credited once, when the merges were made";
    // 3 + 12 = 15 passes the first step of 10 and leaves 5.
    EXPECT_EQ(run.Saved().earnedPoints, 5);
    // Three more seconds' worth of frames at 60 a second give any leftover callback of the removed
    // tokens the chance to run; the total must not move.
    run.game.Step(180);
    EXPECT_EQ(RoadLaunch::TotalPoints(), 15);
}

TEST(RewardRoad, AServedOrdersBadgeSendsTheCentreTokenToTheIcon) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path());
    ASSERT_TRUE(run.booted);
    auto& road = RoadLaunch::Road();
    liveops::ui::RewardRoadTokenRewardView* badge = nullptr;
    // There is no break, so the last card with a visible badge is taken.
    for (const auto& ref : orders::OrderManager::Instance()->gameOrderViews->OrderViews())
        if (auto* card = ref.Get(); card && card->rewardRoadTokenView->gameObject().activeSelf()) badge = card->rewardRoadTokenView.Get();
    ASSERT_NE(badge, nullptr);
    // The serve publishes its items, then the card's completion plays the badge's token.
    std::vector<int> tiers;
    // Only the tiers are carried over; Serve puts every item in category 1. That is enough because
    // the points come from tiers.
    for (const board::ItemId& item : badge->orderItems) tiers.push_back(item.tier);
    RoadLaunch::Serve(tiers);
    const int points = road.EarnedPoints();
    ASSERT_GT(points, 0);
    badge->PlayRewardRoadTokenAnimation();
    // The badge hides as its token leaves, within the call.
    EXPECT_FALSE(badge->gameObject().activeSelf());
    auto* host = road.GetEventTokenAnimation(road.ThemeId());
    auto centres = [host] { return host->gameObject().GetComponentsInChildren<liveops::ui::EventTokenCenterObject>(true).size(); };
    EXPECT_EQ(centres(), 1u);
    auto* icon = RoadLaunch::BoardIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(run.game.StepUntil([icon, points] { return icon->earnedPoints == points; }, 300)) << "the burst's first token landed";
    EXPECT_TRUE(run.game.StepUntil([&] { return centres() == 0; }, 300));
    // Comparing the total with the surplus works while the served order stays below the first
    // step's 10 points. With a dearer opening order the total would also include the completed
    // step.
    EXPECT_EQ(RoadLaunch::TotalPoints(), points) << "the token shows the points, it does not add them";
}

// --- Remote configuration ---

TEST(RewardRoad, RemoteDocumentsSwitchTheRoadOffAndOn) {
    support::TempDir folder;
    // Differs from ROAD only in `isEnable`, so nothing else can explain the road staying off.
    const std::string off = R"({"isEnable":false,"unlockLevel":8,"themeId":1,"referenceDate":"01-01-2026 00:00:00","duration":1440,"eventInterval":2880})";
    {
        RoadLaunch run(FIRST_DAY_NOON, folder.Path(), off);
        ASSERT_TRUE(run.booted);
        EXPECT_FALSE(RoadLaunch::Road().IsEventRunning());
        EXPECT_EQ(RoadLaunch::BoardIcon(), nullptr);
        RoadLaunch::Merge(7);
        EXPECT_EQ(RoadLaunch::TotalPoints(), 0);
    }
    // An hour later in the same cycle, on the folder the switched-off launch left behind.
    RoadLaunch run(DateTime(2026, 1, 1, 13, 0, 0), folder.Path(), ROAD, false);
    ASSERT_TRUE(run.booted);
    EXPECT_TRUE(RoadLaunch::Road().IsEventRunning());
    EXPECT_NE(RoadLaunch::BoardIcon(), nullptr);
    RoadLaunch::Merge(7);
    // Only this launch's merge counts; the one made while the road was off is not credited
    // afterwards.
    EXPECT_EQ(RoadLaunch::TotalPoints(), 6);
}

// --- What the road cannot use ---

TEST(RewardRoad, AnUnknownThemeIsPlayedAsTheFirst) {
    support::TempDir folder;
    {
        // This harness is never booted. It only writes to the store, and its scope closes so that
        // the real launch opens the folder after it.
        support::GameHarness seed(RoadLaunch::Options(folder.Path()));
        // The start time matches the running cycle, so the theme is the only part of the record
        // that has to be replaced.
        seed.store().SetString(frame::PrefsConstant::RewardRoadPrefs,
                               R"({"runCount":3,"themeId":7,"isAnnounced":true,"isStarted":true,"levelIndex":1,"earnedPoints":4,)"
                               R"("eventStartTime":"2026-01-01T00:00:00.0000000"})");
        // Stored here because the launch below is not a first one and would not set the level
        // itself.
        seed.store().SetInt("PlayerLevel", 9);
    }
    RoadLaunch run(FIRST_DAY_NOON, folder.Path(), ROAD, false);
    ASSERT_TRUE(run.booted);
    EXPECT_EQ(RoadLaunch::Road().ThemeId(), 1);
    EXPECT_TRUE(RoadLaunch::Road().IsEventRunning());
    EXPECT_EQ(RoadLaunch::Road().LevelIndex(), 1) << "the progress of the cycle is kept";
    EXPECT_EQ(RoadLaunch::Road().EarnedPoints(), 4);
}

TEST(RewardRoad, AFirstRecordOfAnUnknownConfiguredThemePlaysTheFirst) {
    support::TempDir folder;
    RoadLaunch run(FIRST_DAY_NOON, folder.Path(),
               R"({"isEnable":true,"unlockLevel":8,"themeId":5,"referenceDate":"01-01-2026 00:00:00","duration":1440,"eventInterval":2880})");
    ASSERT_TRUE(run.booted);
    // With no stored record, the configured theme 5 would be the one written; the record must
    // already hold the replacement.
    EXPECT_EQ(run.Saved().themeId, 1);
    EXPECT_TRUE(RoadLaunch::Road().IsEventRunning());
}

struct UnusableCase {
    const char* name;
    std::string storedRecord;  // empty: none
    // Not used when `emptyRoad` is set, since that launch always runs with ROAD.
    std::string roadDocument;
    bool emptyRoad;  // the first theme's steps are taken out before the road starts
    const char* logged;
};

class RewardRoadUnusable : public testing::TestWithParam<UnusableCase> {};

// Start-up goes on and the board is reached; the road stays off, says why, and earns nothing.
TEST_P(RewardRoadUnusable, LeavesTheRoadOffWithALogLine) {
    const UnusableCase& c = GetParam();
    support::TempDir folder;
    if (!c.storedRecord.empty()) {
        support::GameHarness seed(RoadLaunch::Options(folder.Path()));
        seed.store().SetString(frame::PrefsConstant::RewardRoadPrefs, c.storedRecord);
        seed.store().SetInt("PlayerLevel", 9);
    }
    // Starts capturing before the launch, because the expected line is written during start-up.
    support::LogCapture log;
    // The two kinds of launch use different constructors, so the object is made through a pointer
    // chosen at run time.
    auto run = c.emptyRoad ? std::make_unique<RoadLaunch>(FIRST_DAY_NOON, folder.Path(),
                                                      [](RewardRoadEventManager& road) {
                                                          // Every theme is emptied, so the outcome does not
                                                          // depend on which one the road picks.
                                                          for (auto& [id, theme] : road.content.eventThemeData) theme.eventTargetDatas.clear();
                                                      })
                           : std::make_unique<RoadLaunch>(FIRST_DAY_NOON, folder.Path(), c.roadDocument, c.storedRecord.empty());
    ASSERT_TRUE(run->booted);
    EXPECT_TRUE(log.Has(c.logged)) << log.Text();
    EXPECT_FALSE(RoadLaunch::Road().IsEventRunning());
    EXPECT_EQ(RoadLaunch::BoardIcon(), nullptr);
    RoadLaunch::Merge(7);
    EXPECT_EQ(RoadLaunch::Road().EarnedPoints(), 0);
    // The unreadable text must survive unchanged under the backup key, so the player's record is
    // not lost when the road gives up on it.
    if (!c.storedRecord.empty()) EXPECT_EQ(run->game.store().GetString("RewardRoadPrefs_Backup_1"), c.storedRecord) << "kept aside";
}

// Each case breaks one thing only: the stored record, the form of the reference date, or the steps
// of the content. The date case holds a readable date in ISO form, which shows that only the
// expected form is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardRoadUnusable,
    testing::Values(UnusableCase{"ARecordThatDoesNotRead", "{not a record", ROAD, false, "The saved reward road does not read"},
                    UnusableCase{"AReferenceDateInAnotherForm", "",
                                 R"({"isEnable":true,"unlockLevel":8,"themeId":1,"referenceDate":"2026-01-01T00:00:00","duration":1440,"eventInterval":2880})",
                                 false, "the reference date '2026-01-01T00:00:00' is not dd-MM-yyyy HH:mm:ss"},
                    UnusableCase{"ARoadWithoutSteps", "", ROAD, true, "has no road for theme"}),
    support::CaseName{});

}  // namespace
