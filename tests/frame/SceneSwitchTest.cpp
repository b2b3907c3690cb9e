/*
 * Takes the booted game through switches between the board and the town and checks the order of
 * steps, the callbacks and the state left behind. SwitchLog registers for the four load
 * notifications and writes a snapshot of the game at each, so a test compares whole strings. A
 * request to GameManager returns while its switch is still running; StepUntil then carries it on
 * frame by frame, usually until Settled holds. The parameterised suite asks for a second switch at
 * three moments of the first, in both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ui/TopbarView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "tutorial/TutorialManager.hpp"

using namespace dunmere;
using Log = std::vector<std::string>;

namespace {

// Each entry of the call log carries what could be seen at that moment, so the log shows both the order
// of the steps and what each step had already done.
class SwitchLog {
public:
    explicit SwitchLog(support::GameHarness& game) : game_(game) {}

    // The callbacks capture this, so the log object must stay alive and in place while switches
    // run. Call it before the switch to be watched, or its first entries are missed.
    void Listen(frame::GameManager& gm) {
        gm.RegisterOnPreGameplayLoad(nullptr, "log", [this] { Add("preGameplay"); });
        gm.RegisterOnPostGameplayLoad(nullptr, "log", [this] { Add("postGameplay"); });
        gm.RegisterOnPreMetaLoad(nullptr, "log", [this] { Add("preMeta"); });
        gm.RegisterOnPostMetaLoad(nullptr, "log", [this] { Add("postMeta"); });
    }
    std::function<void()> Extra() {
        return [this] { Add("extra"); };
    }
    // Reads the managers, views and town camera through their pointers without a null check, so it
    // may run only once all of them exist. The music field copes with an empty play list by
    // writing "-".
    void Add(const std::string& what) {
        auto* main = frame::ui::MainUIManager::Instance();
        auto* global = frame::ui::GlobalUIManager::Instance();
        auto* town = frame::CameraRefHolder::Instance()->MetaCamera();
        const auto& played = game_.audio().played;
        // Keeps what follows the last slash, so a name ending in "/Meta" gives "Meta". Without a
        // slash rfind returns npos, npos + 1 wraps to 0, and the whole name is kept.
        std::string music = played.empty() ? "-" : played.back().eventName.substr(played.back().eventName.rfind('/') + 1);
        log.push_back(what + " board=" + Bit(game_.world().GetScene("Gameplay")) +
                      " cover=" + Bit(global->GetView<frame::ui::TransitionView>()->IsActive()) +
                      " home=" + Bit(main->GetView<frame::ui::HomeView>()->IsActive()) +
                      " topbar=" + Bit(main->GetView<economy::ui::TopbarView>()->IsActive()) +
                      " town=" + Bit(town->gameObject().activeSelf()) +
                      " playing=" + Bit(services::PruxaGameplayAnalyticsCollector::Instance()->IsMeasuring()) +
                      " firstOrder=" + Bit(tutorial::TutorialManager::Instance()->IsTutorialRunning(tutorial::TutorialType::FirstOrderServe)) +
                      " music=" + music);
    }
    Log log;

private:
    // A scene pointer converts to bool on the way in, so a loaded scene reads 1 and a null one 0.
    static std::string Bit(bool b) { return b ? "1" : "0"; }
    support::GameHarness& game_;
};

// No cover on screen and input back on: a switch has finished.
bool Settled() {
    auto* cover = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::TransitionView>();
    // Both are asked because the cover can be gone while input is still off, as during the town
    // camera's glide. The cover is already active when a request made at rest returns, so waiting
    // for this right after the request does not pass on the state before the switch.
    return !cover->IsActive() && frame::EventSystemHelper::IsTouchEnabled();
}

// Counts the scenes by name instead of using GetScene, whose single pointer could not show that
// the board was loaded twice.
int BoardScenes(engine::World& world) {
    int n = 0;
    for (engine::Scene* s : world.LoadedScenes()) n += s->name() == "Gameplay";
    return n;
}

}  // namespace

TEST(SceneSwitch, DirectEntryAtStartupRunsExtraActionAndTutorialCheckBeforeTheAfterLoadListeners) {
    support::GameHarness game({.tutorials = {tutorial::TutorialType::FirstOrderServe}});
    SwitchLog calls(game);
    game.Boot();
    // The listeners go in as soon as the manager exists, before the startup load announces itself;
    // waiting for the board first would lose the preGameplay entry.
    ASSERT_TRUE(game.StepUntil([] { return frame::GameManager::Instance() != nullptr; }));
    calls.Listen(*frame::GameManager::Instance());
    ASSERT_TRUE(game.StepUntil([] { return frame::GameplayLoader::Instance() && frame::GameplayLoader::Instance()->IsLoaded(); }));
    calls.Add("end");
    // The cover reads 0 in all three entries, unlike in a switch from the town. The tutorial is
    // already running at postGameplay, which places its check before those listeners, and the town
    // camera goes off between the first two entries.
    EXPECT_EQ(calls.log, (Log{
        "preGameplay board=0 cover=0 home=0 topbar=0 town=1 playing=0 firstOrder=0 music=Gameplay",
        "postGameplay board=1 cover=0 home=0 topbar=1 town=0 playing=1 firstOrder=1 music=Gameplay",
        "end board=1 cover=0 home=0 topbar=1 town=0 playing=1 firstOrder=1 music=Gameplay",
    }));
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
}

TEST(SceneSwitch, ToTownAndBackRunEachStepInOrderBehindTheTransition) {
    // The first tutorial runs while the board is up and leaves with it; the board's entry asks again.
    support::GameHarness game({.tutorials = {tutorial::TutorialType::FirstOrderServe}});
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    SwitchLog calls(game);
    calls.Listen(gm);

    gm.LoadMetaGame(calls.Extra());
    EXPECT_EQ(gm.gameState, frame::GameState::Meta);  // the state changes as the switch starts
    // Add appends the state to the name, so the entry is matched by its beginning. The wait stops
    // at the extra action and not at Settled, because input may come back later than that.
    ASSERT_TRUE(game.StepUntil([&] { return !calls.log.empty() && calls.log.back().starts_with("extra"); }));
    calls.Add("end");
    // By preMeta the board is already gone and the home view is up, still behind the cover. The
    // cover lifts and the music changes between preMeta and postMeta, and the extra action follows
    // the listeners.
    EXPECT_EQ(calls.log, (Log{
        "preMeta board=0 cover=1 home=1 topbar=1 town=1 playing=0 firstOrder=0 music=Gameplay",
        "postMeta board=0 cover=0 home=1 topbar=1 town=1 playing=0 firstOrder=0 music=Meta",
        "extra board=0 cover=0 home=1 topbar=1 town=1 playing=0 firstOrder=0 music=Meta",
        "end board=0 cover=0 home=1 topbar=1 town=1 playing=0 firstOrder=0 music=Meta",
    }));
    // The town camera's glide to the first task holds input back until it arrives.
    EXPECT_TRUE(game.StepUntil(Settled, 300));
    // Multi-touch belongs to the town: it is on here and off again after the return to the board.
    EXPECT_TRUE(engine::Input::multiTouchEnabled);

    calls.log.clear();
    gm.LoadGameplay(calls.Extra());
    EXPECT_EQ(gm.gameState, frame::GameState::Gameplay);
    // Three entries are expected before "end": the two notifications and the extra action. Settled
    // is asked as well, since the tutorial starts only after the extra action.
    ASSERT_TRUE(game.StepUntil([&] { return calls.log.size() >= 3 && Settled(); }));
    calls.Add("end");
    // Here firstOrder is still 0 in the extra action and turns 1 by the end, while at startup it
    // is already 1 at postGameplay. A change to the place of the tutorial check shows up as a
    // moved 1 in one of these two logs.
    EXPECT_EQ(calls.log, (Log{
        "preGameplay board=0 cover=1 home=0 topbar=1 town=1 playing=0 firstOrder=0 music=Meta",
        "postGameplay board=1 cover=0 home=0 topbar=1 town=0 playing=1 firstOrder=0 music=Gameplay",
        "extra board=1 cover=0 home=0 topbar=1 town=0 playing=1 firstOrder=0 music=Gameplay",
        "end board=1 cover=0 home=0 topbar=1 town=0 playing=1 firstOrder=1 music=Gameplay",
    }));
    EXPECT_FALSE(engine::Input::multiTouchEnabled);
}

TEST(SceneSwitch, ListenersAreTakenOnceAndMayLeaveDuringTheirCall) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    Log log;
    // Null owner and name together identify a registration, so the second one under "a" is ignored
    // and "a again" is not logged. The first trip to the town logs a and b, although a has just
    // removed b; the second trip logs a alone, which gives a, b, a.
    gm.RegisterOnPreMetaLoad(nullptr, "a", [&] {
        log.push_back("a");
        gm.UnregisterOnPreMetaLoad(nullptr, "b");  // b still runs in this notification
    });
    gm.RegisterOnPreMetaLoad(nullptr, "a", [&] { log.push_back("a again"); });
    gm.RegisterOnPreMetaLoad(nullptr, "b", [&] { log.push_back("b"); });
    gm.LoadMetaGame();
    ASSERT_TRUE(game.StepUntil(Settled));
    // The board has to be entered again, because only a new switch to the town notifies the
    // listeners a second time.
    gm.LoadGameplay();
    ASSERT_TRUE(game.StepUntil([&] { return gm.IsGameplayRunning() && Settled(); }));
    gm.LoadMetaGame();
    ASSERT_TRUE(game.StepUntil(Settled));
    EXPECT_EQ(log, (Log{"a", "b", "a"}));
}

TEST(SceneSwitch, BoardViewsActionWaitsAFrameAndNeverRunsInTheTown) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    int ran = 0;
    gm.OnGameplayUILoad([&] { ++ran; });
    EXPECT_EQ(ran, 0);  // the board's registry exists, but the action waits one frame
    game.Step();
    EXPECT_EQ(ran, 1);

    gm.LoadMetaGame();
    ASSERT_TRUE(game.StepUntil(Settled));
    // Asked for in the town, the action is dropped and not kept for the next board. Had it been
    // kept, ran would be 11 after the switch below instead of 1.
    gm.OnGameplayUILoad([&] { ran += 10; });
    gm.LoadGameplay();
    ASSERT_TRUE(game.StepUntil([&] { return gm.IsGameplayRunning() && Settled(); }));
    game.Step(3);
    EXPECT_EQ(ran, 1);
}

TEST(SceneSwitch, ASwitchAskedAgainWhileItRunsLoadsTheBoardOnce) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    gm.LoadMetaGame();
    ASSERT_TRUE(game.StepUntil(Settled));
    int extras = 0;
    gm.LoadGameplay([&] { ++extras; });
    gm.LoadGameplay([&] { ++extras; });  // by the time its turn comes the game is on the board
    // Settled alone could hold between the two requests, so IsSwitching is asked too; it makes
    // sure the second one has had its turn.
    ASSERT_TRUE(game.StepUntil([&] { return gm.IsGameplayRunning() && !gm.IsSwitching() && Settled(); }));
    game.Step(30);
    EXPECT_EQ(BoardScenes(game.world()), 1);
    // The second request loads nothing, and its extra action is dropped with it.
    EXPECT_EQ(extras, 1);
    EXPECT_TRUE(Settled());
}

TEST(SceneSwitch, PlayerWalksToTheTownAndBackWithTheButtons) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    game.Step(30);  // the loading view has gone

    // The scene is looked up again for each tap, because the board's objects go away with it. The
    // path has to match the object names in the scene.
    game.Tap(*game.world().GetScene("Gameplay")->Find("GameplayUIManager/GamePlayView/BottomPart/BackButton/Town"));
    ASSERT_TRUE(game.StepUntil([&] { return gm.gameState == frame::GameState::Meta && Settled(); }));
    EXPECT_EQ(game.world().GetScene("Gameplay"), nullptr);
    // A step the player can pay opens its popup on the way into the town; it is closed to reach the home screen.
    frame::ui::HomeNeighbours::HideUpgradeViews();

    game.Tap(*game.world().GetScene("Main")->Find("MainUIManager/HomeView/BottomPanel/PlayButton"));
    ASSERT_TRUE(game.StepUntil([&] { return gm.IsGameplayRunning() && Settled(); }));
    EXPECT_NE(game.world().GetScene("Gameplay"), nullptr);
}

namespace {

// FadingIn is the moment right after the first request, before any frame has run. Covered is
// reached when the cover's canHide turns true. FadingOut is taken as the cover still being active
// while the board scene is already in the state the first switch leads to.
enum class Phase { FadingIn, Covered, FadingOut };

struct LateSwitch {
    const char* name;
    bool firstToTown;  // the switch under way goes to the town (else to the board)
    Phase phase;       // when the second switch, back the other way, is asked for
};

class SwitchDuringSwitch : public ::testing::TestWithParam<LateSwitch> {};

TEST_P(SwitchDuringSwitch, WaitsForTheCoverAndThenRunsWhole) {
    // For TownCovered the game starts on the board, is asked for the town, and under the full
    // cover is asked for the board again. Both extra actions must run in that order, and the game
    // ends on the board with one board scene and the home view hidden.
    const LateSwitch& p = GetParam();
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& gm = *frame::GameManager::Instance();
    auto* cover = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::TransitionView>();
    // A first switch to the board needs the game in the town, so that trip is made and finished
    // beforehand.
    if (!p.firstToTown) {
        gm.LoadMetaGame();
        ASSERT_TRUE(game.StepUntil(Settled));
    }
    Log extras;
    auto first = [&] { extras.push_back("first"); };
    auto second = [&] { extras.push_back("second"); };
    auto go = [&](bool toTown, std::function<void()> extra) {
        if (toTown)
            gm.LoadMetaGame(extra);
        else
            gm.LoadGameplay(extra);
    };
    go(p.firstToTown, first);

    const bool boardAfterFirst = !p.firstToTown;
    if (p.phase == Phase::Covered) {
        ASSERT_TRUE(game.StepUntil([&] { return cover->canHide; }));
    } else if (p.phase == Phase::FadingOut) {
        // With the town as the goal boardAfterFirst is false, so the wait ends when the count is
        // no longer 1 while the cover is still active. With the board as the goal it ends once
        // exactly one board is loaded.
        ASSERT_TRUE(game.StepUntil([&] { return cover->IsActive() && (BoardScenes(game.world()) == 1) == boardAfterFirst; }));
    }
    // Without an active cover the second request would simply be a fresh switch, and the case
    // would not test what its name says.
    ASSERT_TRUE(cover->IsActive());
    go(!p.firstToTown, second);

    ASSERT_TRUE(game.StepUntil([&] { return extras.size() == 2 && Settled(); })) << extras.size();
    // These frames give a leftover switch time to show itself before the final state is read.
    game.Step(30);
    EXPECT_EQ(extras, (Log{"first", "second"}));
    // The second switch goes the other way, so the game ends where it stood before the first.
    EXPECT_EQ(gm.IsGameplayRunning(), p.firstToTown);
    EXPECT_EQ(BoardScenes(game.world()), p.firstToTown ? 1 : 0);
    EXPECT_TRUE(Settled());
    EXPECT_EQ(frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>()->IsActive(), !p.firstToTown);
}

// GoogleTest needs generated case names to be unique and made of letters, digits or underscores,
// so keep to that when adding a row.
INSTANTIATE_TEST_SUITE_P(Phases, SwitchDuringSwitch,
                         ::testing::Values(LateSwitch{"TownFadingIn", true, Phase::FadingIn},
                                           LateSwitch{"TownCovered", true, Phase::Covered},
                                           LateSwitch{"TownFadingOut", true, Phase::FadingOut},
                                           LateSwitch{"BoardFadingIn", false, Phase::FadingIn},
                                           LateSwitch{"BoardCovered", false, Phase::Covered},
                                           LateSwitch{"BoardFadingOut", false, Phase::FadingOut}),
                         support::CaseName{});

}  // namespace
