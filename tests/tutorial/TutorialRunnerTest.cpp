// The tutorial runner on the booted game: records, one tutorial at a time, runs and their count, a saved
// step past the end, force stops; the click-action kinds against the step's end; a finder that finds
// nothing; and the places that start tutorials, each with its condition.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"
#include "support/GameHarness.hpp"
#include "support/Tutorials.hpp"
#include "tutorial/TutorialClickActions.hpp"
#include "tutorial/TutorialFinders.hpp"
#include "tutorial/TutorialView.hpp"
#include "tutorial/UITutorialObject.hpp"
#include "tutorial/UiStepData.hpp"

namespace dunmere::tutorial {
namespace {

using T = TutorialType;

// Types no content authors: the tests' own tutorials take them.
constexpr T FIRST = T::FreeDailyDeal, SECOND = T::RewardPass;

TutorialManager& Manager() { return *TutorialManager::Instance(); }
// Dereferences the lookup unchecked, so the type needs a record first; Add gives it one.
const frame::TutorialPlayerData& RecordOf(T type) { return *Manager().TryToGetTutorialPlayerData(type); }

// A step that logs its activations and its end (with what `probe` says then).
class RecordingStep : public BaseTutorialStep {
public:
    // The log is held by reference and has to outlive the step. All steps of a test share it, so
    // its entries show the order of events across steps.
    explicit RecordingStep(std::vector<std::string>& log, std::function<std::string()> probe = {})
        : log_(log), probe_(std::move(probe)) {
        // The tests read the record straight after EndTutorialStep, with no frame between, so a
        // step must not hold its end back for the view.
        isWaitForViewHide = false;
    }
    void ActiveStepData() override {
        log_.push_back("active");
        BaseTutorialStep::ActiveStepData();
    }
    void EndStep() override {
        // Logged before the base class ends the step, so the probe sees the game as it is when the
        // end begins. Without a probe the entry is plain "end".
        log_.push_back("end" + (probe_ ? " " + probe_() : std::string()));
        BaseTutorialStep::EndStep();
    }

private:
    std::vector<std::string>& log_;
    std::function<std::string()> probe_;
};

class Runner : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can count on a
    // booted board.
    void SetUp() override {
        ASSERT_TRUE(game.BootToBoard());
        game.Step(10);
    }
    // A test tutorial of that type with `steps` recording steps, registered.
    Tutorial& Add(T type, int steps = 1, std::function<std::string()> probe = {}) {
        support::CountTutorialIncomplete(type);
        Tutorial& tutorial = support::AddWaitingTutorial(game.world().PersistentScene(), type);
        // Whatever steps the helper gave it are dropped, so the tutorial has exactly `steps` steps
        // and each activation and end reaches the log.
        tutorial.tutorialSteps.clear();
        for (int i = 0; i < steps; ++i) {
            auto step = std::make_unique<RecordingStep>(log, probe);
            step->tutorial = &tutorial;
            tutorial.tutorialSteps.push_back(std::move(step));
        }
        return tutorial;
    }
    // Reads the player data back from the store, as opposed to the live records that RecordOf
    // shows. The commit is run by hand so that pending writes are in the store before it is read.
    frame::PlayerData Saved() {
        platform::FrameCommit::Run();
        return *frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    }
    support::GameHarness game{{.tutorials = {FIRST, SECOND}}};
    std::vector<std::string> log;
};

TEST_F(Runner, AFirstRegistrationWritesAFreshRecordAndSavesIt) {
    Add(FIRST);
    // The last two numbers are lastRunningStep and playedCount.
    EXPECT_EQ(RecordOf(FIRST), (frame::TutorialPlayerData{FIRST, frame::TutorialState::None, 0, 0}));
    game.Step();
    const auto saved = *Saved().tutorialPlayerDatas;
    // Stops the test on a missing record, where at() below would throw.
    ASSERT_TRUE(saved.count(FIRST));
    EXPECT_EQ(saved.at(FIRST), (frame::TutorialPlayerData{FIRST, frame::TutorialState::None, 0, 0}));
    EXPECT_FALSE(Manager().IsTutorialComplete(FIRST));
}

TEST_F(Runner, RunsOneTutorialAtATimeAndAStartOfTheSameRestartsItsStep) {
    Add(FIRST);
    Add(SECOND);
    Manager().StartTutorial(FIRST);
    game.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"active"})) << "activated a frame later, never within the start";
    // A start during another tutorial is dropped and not queued: the record of SECOND stays
    // untouched.
    Manager().StartTutorial(SECOND);
    EXPECT_TRUE(Manager().IsTutorialRunning(FIRST));
    EXPECT_EQ(RecordOf(SECOND).state, frame::TutorialState::None) << "the other type is ignored";
    Manager().StartTutorial(FIRST);
    game.Step(2);
    // Two activations with no "end" between them: the restart activates the step again without
    // ending it first.
    EXPECT_EQ(log, (std::vector<std::string>{"active", "active"}));
    EXPECT_TRUE(TutorialView::Current()->IsInputBlockerOn());
}

TEST_F(Runner, ATutorialOfTwoRunsIsCompleteAfterTheSecond) {
    Tutorial& tutorial = Add(FIRST, 2);
    // Here playedCount is the number of runs the tutorial asks for; the field of the same name in
    // the record counts the runs finished.
    tutorial.playedCount = 2;
    for (int run = 1; run <= 2; ++run) {
        Manager().StartTutorial(FIRST);
        game.Step(2);
        Manager().EndTutorialStep();
        // Gives the second step its frame to activate before it is ended.
        game.Step(2);
        Manager().EndTutorialStep();
        EXPECT_FALSE(Manager().IsTutorialRunning());
        EXPECT_EQ(RecordOf(FIRST).playedCount, run);
        EXPECT_EQ(RecordOf(FIRST).lastRunningStep, 0);
        // After run 1 the record reads one run played, step 0 and state None, which lets the next
        // pass start it again. Run 2 reaches the two runs asked for and makes it Complete.
        EXPECT_EQ(RecordOf(FIRST).state, run == 1 ? frame::TutorialState::None : frame::TutorialState::Complete);
    }
    game.Step();
    EXPECT_EQ(Saved().tutorialPlayerDatas->at(FIRST), (frame::TutorialPlayerData{FIRST, frame::TutorialState::Complete, 0, 2}))
        << "the record is whole before it is saved";
    Manager().StartTutorial(FIRST);
    EXPECT_FALSE(Manager().IsTutorialRunning()) << "a complete tutorial never runs again";
}

TEST_F(Runner, ASavedStepPastTheEndStartsFromTheFirstAndAForceStopGoesBackThere) {
    Add(FIRST, 2);
    Manager().ChangeTutorialPlayerData(FIRST, [](frame::TutorialPlayerData& r) {
        r.state = frame::TutorialState::Running;
        // With two steps the valid indexes are 0 and 1, so 7 stands for a record saved when the
        // tutorial was longer.
        r.lastRunningStep = 7;
    });
    Manager().StartTutorial(FIRST);
    EXPECT_EQ(RecordOf(FIRST).lastRunningStep, 0);
    game.Step(2);
    // Moves the record on to step 1, so that the force stop below has something to set back.
    Manager().EndTutorialStep();
    EXPECT_EQ(RecordOf(FIRST).lastRunningStep, 1);

    Manager().ForceFullyStopTutorial(SECOND);
    EXPECT_TRUE(Manager().IsTutorialRunning()) << "a stop of another type leaves it";
    Manager().ForceFullyStopTutorial(FIRST);
    EXPECT_FALSE(Manager().IsTutorialRunning());
    EXPECT_EQ(RecordOf(FIRST).lastRunningStep, 0);
    // A force stop leaves the state at Running. Whether a tutorial is active now is therefore a
    // question for the manager and not for the record.
    EXPECT_EQ(RecordOf(FIRST).state, frame::TutorialState::Running);
    EXPECT_FALSE(TutorialView::Current()->IsInputBlockerOn());
}

TEST_F(Runner, MarkedCompleteByThePlayerItNeverStarts) {
    Add(FIRST);
    Manager().MaskTutorialComplete(FIRST);
    EXPECT_TRUE(Manager().IsTutorialComplete(FIRST));
    Manager().StartTutorial(FIRST);
    EXPECT_FALSE(Manager().IsTutorialRunning());
}

// --- Click actions ---------------------------------------------------------------------------------------

struct ClickCase {
    // One kind of click action, by the name MakeClickAction takes, and the log it must leave.
    const char* name;
    const char* kind;
    std::vector<std::string> expected;  // the log: the step's end (with the energy then) and the bound event
};

// Runner already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ClickActions : public Runner, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickActions, DoTheirGameActionBeforeOrAfterTheStepEnds) {
    const ClickCase& c = GetParam();
    const int energy = frame::DataManager::Energy()->Value();
    // Two steps, so that ending the first moves on to the second and does not finish the tutorial.
    // The probe reports the energy gained since the baseline at the moment the step ends.
    Tutorial& tutorial = Add(FIRST, 2, [energy] { return "+" + std::to_string(frame::DataManager::Energy()->Value() - energy); });
    Manager().StartTutorial(FIRST);
    game.Step(2);
    // Drops the "active" entry, leaving only what the click causes.
    log.clear();
    auto action = MakeClickAction(c.kind);
    ASSERT_NE(action, nullptr);
    // The action is wired by hand and clicked directly, with no highlight or pointer involved.
    // Every kind gets the same energy amount and event, so the log shows which of them it uses.
    action->step = tutorial.CurrentStep();
    action->freeEnergy = 100;
    action->clickEvent = [this](BaseTutorialStep&) { log.push_back("event"); };
    action->OnClick();
    // Closes the log with the total gain. For EnergyPurchaseClick it reads "end +0", then "after
    // +100": the step ended first and the energy came after.
    log.push_back("after +" + std::to_string(frame::DataManager::Energy()->Value() - energy));
    EXPECT_EQ(log, c.expected);
}

// A row without an "end" entry is a click that leaves the step open. The bubble and source rows
// have nothing to act on, yet they must end the step, or the tutorial would be stuck on a missing
// target.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, ClickActions,
    ::testing::Values(ClickCase{"NoClickActionDoesNothing", "NoClickAction", {"after +0"}},
                      ClickCase{"BoundEventAfterTheEnd", "BoundEventClick", {"end +0", "event", "after +0"}},
                      ClickCase{"FreeEnergyAfterTheEnd", "EnergyPurchaseClick", {"end +0", "after +100"}},
                      ClickCase{"ABubbleClaimWithoutABubbleStillEnds", "FreeBubbleClaimClick", {"end +0", "after +0"}},
                      ClickCase{"ACooldownCutWithoutASourceStillEnds", "FreeSourceCooldownClick", {"end +0", "after +0"}},
                      ClickCase{"ATapOnNoCellKeepsTheStep", "OnSecondClickAction", {"after +0"}},
                      ClickCase{"ASourceTapOnNoCellKeepsTheStep", "SourceClickAction", {"after +0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A finder that finds nothing -----------------------------------------------------------------------

TEST_F(Runner, AHighlightWhoseFinderFindsNothingShowsNoHoleAndTakesNoTap) {
    Tutorial& tutorial = Add(FIRST);
    auto piece = std::make_unique<UIHighlighterStepData>();
    piece->target.findTutorialUI = MakeFinder("FindByName", 0, 0, target::BUILD_BUTTON);  // the town's popup is closed
    // Asks for the dark background, so that its absence below is due to the empty find and not to
    // a piece that never wanted it.
    piece->requiredMask = true;
    piece->clickAction = MakeClickAction("BoundEventClick");
    piece->step = tutorial.tutorialSteps[0].get();
    // Has to happen before the start, so that the piece is there when the step activates. The move
    // empties `piece`, so its fields are set first.
    tutorial.tutorialSteps[0]->stepDatas.push_back(std::move(piece));
    Manager().StartTutorial(FIRST);
    game.Step(10);
    TutorialView& view = *TutorialView::Current();
    EXPECT_FALSE(view.IsHighlighterShown(HighlighterType::UIHighlighter));
    EXPECT_EQ(view.clickAction, nullptr);
    EXPECT_FALSE(view.IsBlackBackgroundOn());
    // Finding nothing does not end the tutorial either; it stays on its step.
    EXPECT_TRUE(Manager().IsTutorialRunning());
}

// --- Where tutorials start ---------------------------------------------------------------------------

struct TriggerCase {
    const char* name;
    T type;
    std::function<void()> trigger;
    // Whether the tutorial of `type` must be running right after the trigger.
    bool starts;
};

class Triggers : public ::testing::TestWithParam<TriggerCase> {};

// The stored level is one below the level the player sees: a displayed level of 2 is stored as 1.
void SetDisplayedLevel(int level) { frame::DataManager::Level()->SetValue(level - 1); }

TEST_P(Triggers, StartTheirTutorialOnlyWithTheirCondition) {
    const TriggerCase& c = GetParam();
    // FIRST is listed for the last row, whose trigger starts it as the competing tutorial.
    support::GameHarness game({.tutorials = {c.type, FIRST}});
    ASSERT_TRUE(game.BootToBoard());
    game.Step(10);
    // A tutorial already running would make the manager ignore the trigger's start, and the rows
    // that expect none would pass for the wrong reason.
    ASSERT_FALSE(Manager().IsTutorialRunning());
    c.trigger();
    // Asks about the row's own type, since in the last row FIRST is running and a general check
    // would be true.
    EXPECT_EQ(Manager().IsTutorialRunning(c.type), c.starts);
}

// The level rows come in pairs on both sides of a limit: SourceMerge starts at 2 but not at 3,
// UseStorage at 5 but not at 4. The energy rows only ask whether 100000 energy is there; that
// question itself starts the tutorial when the answer is no.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, Triggers,
    ::testing::Values(
        TriggerCase{"SourceMergeAtLevelTwo", T::SourceMerge, [] { SetDisplayedLevel(2); frame::GameManager::CheckForTutorial(); }, true},
        TriggerCase{"SourceMergeNotAtLevelThree", T::SourceMerge, [] { SetDisplayedLevel(3); frame::GameManager::CheckForTutorial(); }, false},
        TriggerCase{"StorageWhenTheBoardIsFullAtLevelFive", T::UseStorage,
                    [] { SetDisplayedLevel(5); board::BoardManager::Instance()->ShowBoardFullAnimation({}); }, true},
        TriggerCase{"NoStorageAtLevelFour", T::UseStorage,
                    [] { SetDisplayedLevel(4); board::BoardManager::Instance()->ShowBoardFullAnimation({}); }, false},
        TriggerCase{"FreeEnergyWhenEnergyRunsShort", T::FreeEnergy100,
                    [] { frame::DataManager::Energy()->IsSufficentValue(100000); }, true},
        TriggerCase{"NoFreeEnergyWhileAnotherTutorialRuns", T::FreeEnergy100,
                    [] {
                        // The trigger takes no harness, so the scene for the competing tutorial is
                        // reached through the game manager. It has to run before the energy
                        // question, because only then is the start of FreeEnergy100 refused.
                        support::AddWaitingTutorial(*frame::GameManager::Instance()->gameObject().scene(), FIRST);
                        Manager().StartTutorial(FIRST);
                        frame::DataManager::Energy()->IsSufficentValue(100000);
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dunmere::tutorial
