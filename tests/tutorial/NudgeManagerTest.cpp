/*
 * Boots the town with an empty purse, lets idle time pass and checks when the nudge hand appears,
 * where it points and what takes it away. IdleTown owns the running game and gives every test the
 * same start. The two table suites then run a row's callback: the suppression suite before the
 * wait, the stop suite once the hand is showing. Checks and callbacks reach the manager and the
 * views through singletons, so Enter must have succeeded before either touches them. Time moves
 * only through game steps, so a wait is a number of frames.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "economy/currency/Currency.hpp"
#include "economy/currency/XP.hpp"
#include "engine/Input.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/SettingsView.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"
#include "support/Tutorials.hpp"
#include "town/AreaManager.hpp"
#include "tutorial/NudgeHand.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere {
namespace {

using tutorial::NudgeManager;

// Dereferences the lookups unchecked, so call it only after the town has booted.
frame::ui::HomeView& Home() { return *frame::ui::MainUIManager::Instance()->GetView<frame::ui::HomeView>(); }

// A new player in the town with no coins, so no town task can be paid and the play nudge is due.
class IdleTown {
public:
    support::GameHarness game;

    // Clears what would hold the nudge back: offer popups are open views, and coins could make a
    // task payable. The return value confirms that no task can be done, so a test stops here
    // rather than fail later on a missing hand.
    bool Enter() {
        if (!game.BootToTown()) return false;
        support::CloseOfferPopups();
        game.Step(5);
        frame::DataManager::Coin()->SetValue(0);
        // Comes after the five frames above, so neither they nor the boot eat into the wait.
        Nudges().StopDetectNudge();  // the idle time counts from here
        return !town::AreaManager::Instance()->CanPerformAnyTask();
    }
    static NudgeManager& Nudges() { return *NudgeManager::Instance(); }
    static tutorial::NudgeHand& Hand() { return *Nudges().nudgeHand; }
    // At 60 frames a second; the added half rounds to the nearest frame where the cast alone would
    // cut down. 4.8 s gives 288.5 and so 288 frames, even if the product falls a hair under 288.
    void StepSeconds(double seconds) { game.Step(int(seconds * 60 + 0.5)); }
};

// The button the hand should point at; None means that it stays hidden.
enum class Target { None, Play, Discovery };

struct SuppressionCase {
    const char* name;
    std::function<void(support::GameHarness&)> setUp;
    Target target;
};

class NudgeSuppression : public testing::TestWithParam<SuppressionCase> {};

// After the wait without touches the hand points at the first nudge that may show, and nothing shows while
// nudges are off, a view is open or queued, a tutorial runs, input is off, a town task can be done, the
// level is outside every window or a finger stays on the glass.
TEST_P(NudgeSuppression, TheHandShowsOnlyWhenTheGameIsIdle) {
    const SuppressionCase& c = GetParam();
    IdleTown town;
    ASSERT_TRUE(town.Enter());
    c.setUp(town.game);
    const float wait = IdleTown::Nudges().waitTime;
    // The two checks bracket the wait: for a wait of 5 s they fall at 4.8 s and 5.2 s.
    town.StepSeconds(wait - 0.2);
    EXPECT_FALSE(IdleTown::Hand().IsShown()) << "not before the wait";
    town.StepSeconds(0.4);
    EXPECT_EQ(IdleTown::Hand().IsShown(), c.target != Target::None);
    EXPECT_EQ(IdleTown::Nudges().isNudgeActive, c.target != Target::None);
    if (c.target == Target::None) {
        // Three more waits, so that a blocker which only delays the hand fails too.
        town.StepSeconds(3 * wait);
        EXPECT_FALSE(IdleTown::Hand().IsShown()) << "nor at later checks";
        return;
    }
    const auto& button = c.target == Target::Play ? Home().playButton : Home().discoveryButton;
    // Rests on the order of metaNudges, discovery at 0 and play at 1. If the list is reordered,
    // the expected offset is taken from the wrong nudge.
    const auto* nudge = IdleTown::Nudges().metaNudges[c.target == Target::Play ? 1 : 0].get();
    const engine::Vec3 at = IdleTown::Hand().transform().position();
    const engine::Vec3 expected = button->position() + nudge->offset;
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
}

void Nothing(support::GameHarness&) {}

// The first row changes nothing and must show the hand, so the None rows can't pass merely because
// the hand never comes.
INSTANTIATE_TEST_SUITE_P(
    Town, NudgeSuppression,
    testing::Values(
        SuppressionCase{"IdlePointsAtPlay", Nothing, Target::Play},
        SuppressionCase{"SwitchedOff", [](support::GameHarness&) { IdleTown::Nudges().isEnable = false; }, Target::None},
        SuppressionCase{"ViewOpen",
                        [](support::GameHarness&) { frame::ui::MainUIManager::Instance()->ShowView<frame::ui::SettingsView>(); },
                        Target::None},
        SuppressionCase{"ViewQueued",
                        [](support::GameHarness&) {
                            // Goes into the queue directly and not through ShowView, so the queue
                            // itself is what holds the hand back.
                            auto* settings = frame::ui::MainUIManager::Instance()->GetView<frame::ui::SettingsView>();
                            frame::ui::BaseView::queueView().push_back({settings, {}});
                        },
                        Target::None},
        SuppressionCase{"TutorialRunning", [](support::GameHarness& game) { support::StartWaitingTutorial(game); },
                        Target::None},
        SuppressionCase{"InputOff", [](support::GameHarness&) { frame::EventSystemHelper::DisableInput(); }, Target::None},
        SuppressionCase{"TaskCanBeDone",
                        [](support::GameHarness&) {
                            // The check keeps the row from passing without a payable task. A
                            // failed ASSERT leaves only this lambda; the test body runs on but is
                            // still reported as failed.
                            frame::DataManager::Coin()->SetValue(1'000'000);
                            ASSERT_TRUE(town::AreaManager::Instance()->CanPerformAnyTask());
                        },
                        Target::None},
        SuppressionCase{"LevelPastEveryWindow", [](support::GameHarness&) { frame::DataManager::Level()->SetValue(30); }, Target::None},
        SuppressionCase{"FingerHeld",
                        [](support::GameHarness&) { engine::Input::FeedPointerDown(1, {5, 5}); },
                        Target::None},
        SuppressionCase{"DiscoveryRewardWaits",
                        [](support::GameHarness&) {
                            // The badge alone is not enough: the last row sets it at the starting
                            // level, and the hand goes to play instead.
                            frame::DataManager::Level()->SetValue(2);
                            Home().SetDiscoveryNotification(true);
                        },
                        Target::Discovery},
        SuppressionCase{"DiscoveryBadgeBelowItsWindow",
                        [](support::GameHarness&) { Home().SetDiscoveryNotification(true); }, Target::Play}),
    support::CaseName{});

// A held finger shows nothing however long it stays; the wait counts from its lift.
TEST(Nudges, TheWaitCountsFromTheLift) {
    IdleTown town;
    ASSERT_TRUE(town.Enter());
    engine::Input::FeedPointerDown(1, {5, 5});
    town.StepSeconds(12);
    EXPECT_FALSE(IdleTown::Hand().IsShown());
    engine::Input::FeedPointerUp(1, {5, 5});
    // Hidden at 4.8 s and shown at 5.2 s after the lift. These numbers are written out and not
    // read from waitTime, so a change to that wait has to be followed here.
    town.StepSeconds(4.8);
    EXPECT_FALSE(IdleTown::Hand().IsShown());
    town.StepSeconds(0.4);
    EXPECT_TRUE(IdleTown::Hand().IsShown());
}

struct StopCase {
    const char* name;
    std::function<void(IdleTown&)> interrupt;
};

class NudgeStops : public testing::TestWithParam<StopCase> {};

// A showing nudge ends at the next touch of the town, view or tutorial; until then later checks choose
// nothing new.
TEST_P(NudgeStops, AtTheNextTouchViewOrTutorial) {
    IdleTown town;
    ASSERT_TRUE(town.Enter());
    town.StepSeconds(IdleTown::Nudges().waitTime + 0.2);
    ASSERT_TRUE(IdleTown::Hand().IsShown());
    // Kept to tell a hand that stayed from one that jumped to another button.
    const engine::Vec3 at = IdleTown::Hand().transform().position();
    town.StepSeconds(3 * IdleTown::Nudges().waitTime);
    EXPECT_TRUE(IdleTown::Hand().IsShown());
    EXPECT_EQ(IdleTown::Hand().transform().position().x, at.x) << "no second nudge while one shows";

    GetParam().interrupt(town);
    // Two frames are far shorter than the wait, so a hand that was stopped can't be back yet.
    town.game.Step(2);
    EXPECT_FALSE(IdleTown::Hand().IsShown());
    EXPECT_FALSE(IdleTown::Nudges().isNudgeActive);
}

INSTANTIATE_TEST_SUITE_P(
    Town, NudgeStops,
    testing::Values(StopCase{"TouchOnTheTown", [](IdleTown& t) { t.game.TapAt({270, 500}); }},
                    StopCase{"ViewShown",
                             [](IdleTown&) { frame::ui::MainUIManager::Instance()->ShowView<frame::ui::SettingsView>(); }},
                    StopCase{"TutorialStarts", [](IdleTown& t) { support::StartWaitingTutorial(t.game); }}),
    support::CaseName{});

}  // namespace
}  // namespace dunmere
