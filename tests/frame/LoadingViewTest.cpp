/*
 * Checks the loading screen's progress bar against a fake start-up whose managers can be missing,
 * loading or loaded. The view climbs through stages, asks at each one whether its manager is
 * ready, and holds at the end of the stage until it is. LoadingWorld builds the view and the retry
 * view in a small world and steps it with chosen frame lengths, so the percentages, the time-out
 * and the closing moment can be calculated exactly. The fake must outlive the world, because the
 * stages refer back to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "support/CaseNames.hpp"
#include "support/ErrorLines.hpp"

using namespace dunmere;
using frame::ui::LoadingView;

namespace {

// A fake start-up: each stage's manager is missing, not loaded or loaded as the test says, and every
// question the view asks is recorded.
struct FakeStartup {
    enum State { Missing, Loading, Loaded };
    // A test changes these entries while the view runs; the next question sees the new state.
    std::map<std::string, State> managers{{"Terms", Loaded}, {"Ads", Loaded}, {"Resources", Loaded},
                                          {"Areas", Loaded}, {"Board", Loaded}};
    std::vector<std::string> asked;

    // The returned questions hold a pointer to this object, so it must stay where it is for as
    // long as a view uses them.
    std::vector<LoadingView::Stage> Stages() {
        auto wait = [this](const std::string& name) {
            return [this, name]() -> std::optional<bool> {
                asked.push_back(name);
                // The three states map onto an optional: empty for a manager that does not exist,
                // false for one that is still loading, true for one that is ready.
                if (managers[name] == Missing) return std::nullopt;
                return managers[name] == Loaded;
            };
        };
        // First and last percentage are both inclusive and the ranges join without gaps, giving
        // 101 values from 0 to 100. The last stage has no question and so waits for nothing.
        return {{0, 5, "Terms", wait("Terms")},     {6, 50, "Ads", wait("Ads")},
                {51, 70, "Resources", wait("Resources")}, {71, 85, "Areas", wait("Areas")},
                {86, 90, "Board", wait("Board")},   {91, 100, "", {}}};
    }
};

struct LoadingWorld {
    explicit LoadingWorld(FakeStartup& startup, double timeout = 30) {
        // Game time and the lists of views are static, so what an earlier test left there is
        // removed before the new world is made.
        engine::Time::Reset();
        frame::ui::BaseView::ResetViewLists();
        world = std::make_unique<engine::World>();
        engine::GameObject* g = world->PersistentScene().CreateGameObject("GlobalUIManager");
        // The whole tree stays inactive while it is wired, so the loading view does not start
        // before its stages, its time-out and the registry are filled in.
        g->SetActive(false);
        auto& registry = g->AddComponent<frame::ui::GlobalUIManager>();
        engine::GameObject* loadingObject = g->CreateChild("LoadingView");
        loading = &loadingObject->AddComponent<LoadingView>();
        loading->stages = startup.Stages();
        loading->managerTimeoutSeconds = timeout;
        engine::GameObject* retryObject = g->CreateChild("NoInternetView");
        // Inactive in its own right, so switching the parent on below does not open the retry
        // view.
        retryObject->SetActive(false);
        retry = &retryObject->AddComponent<frame::ui::NoInternetView>();
        registry.views = {engine::Ref<frame::ui::BaseView>(loading), engine::Ref<frame::ui::BaseView>(retry)};
        g->SetActive(true);
    }
    ~LoadingWorld() {
        // The world goes first, while the static lists still exist for its views, and the lists
        // are emptied afterwards.
        world.reset();
        frame::ui::BaseView::ResetViewLists();
    }

    // Steps frames of `dt` until the view closes; the percentages seen after each frame, in order.
    std::vector<int> RunToClose(double dt, int maxFrames = 5000) {
        // The first entry is read before any frame, so the index of an entry equals the number of
        // frames stepped.
        std::vector<int> seen{Percent()};
        // The frame limit ends the loop when a stage never completes; the caller then finds the
        // view still active.
        for (int i = 0; i < maxFrames && loading->IsActive(); ++i) {
            world->Step(dt);
            if (loading->IsActive()) seen.push_back(Percent());
        }
        return seen;
    }
    int Percent() const {
        const std::string& text = loading->LoadingText();
        // Skips the fixed prefix and lets the number parser stop at the space: "Loading...42 %"
        // gives 42.
        return std::stoi(text.substr(std::string("Loading...").size()));
    }

    std::unique_ptr<engine::World> world;
    LoadingView* loading = nullptr;
    frame::ui::NoInternetView* retry = nullptr;
};

struct FrameCase {
    const char* name;
    double dt;
};

class LoadingBarFloor : public ::testing::TestWithParam<FrameCase> {};

// With every manager loaded the bar still climbs 0 to 100 in 101 steps of at least 0.01 s of game time
// each, whatever the frame length, and closes within one frame of the 1.01 s floor.
TEST_P(LoadingBarFloor, ClimbsInStepsOfGameTimeAndClosesAtTheFloor) {
    FakeStartup startup;
    LoadingWorld w(startup);
    ASSERT_TRUE(w.loading->IsActive());
    ASSERT_EQ(frame::ui::BaseView::openView().size(), 1u) << "open from its first frame";

    const double dt = GetParam().dt;
    const std::vector<int> seen = w.RunToClose(dt);
    EXPECT_FALSE(w.loading->IsActive());
    EXPECT_TRUE(frame::ui::BaseView::openView().empty());

    // Shown values never go back, never skip ahead of the game time, and end at 100.
    for (size_t frame = 1; frame < seen.size(); ++frame) {
        EXPECT_GE(seen[frame], seen[frame - 1]);
        // The upper bound is the whole steps that fit in the time so far. With frames of 0.05 s,
        // three frames are 0.15 s and allow at most 15. The small addition keeps rounding from
        // turning an exact step into one less.
        EXPECT_LE(seen[frame], int(std::floor(frame * dt / LoadingView::STEP_SECONDS + 1e-6))) << "frame " << frame;
    }
    EXPECT_EQ(seen.back(), 100);
    const double closedAt = engine::Time::time;
    // 101 steps of 0.01 s make 1.01 s. The view can close only at a frame boundary, so frames of
    // 0.05 s may close it as late as just under 1.06 s.
    EXPECT_GE(closedAt, 1.01 - 1e-9);
    EXPECT_LT(closedAt, 1.01 + dt + 1e-9);
    // A frame no longer than one step cannot pass over a value. Longer frames take several steps
    // at once and may skip some, so they are left out of this check.
    if (dt <= LoadingView::STEP_SECONDS + 1e-12) {
        for (int value = 0; value <= 100; ++value)
            EXPECT_NE(std::find(seen.begin(), seen.end(), value), seen.end()) << value << " % never shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, LoadingBarFloor,
                         ::testing::Values(FrameCase{"Short", 0.004}, FrameCase{"OneStep", 0.01},
                                           FrameCase{"Phone", 1.0 / 60}, FrameCase{"Slow", 0.05}),
                         support::CaseName{});

TEST(LoadingView, EachStageWaitsForItsManagerInOrder) {
    FakeStartup startup;
    startup.managers["Ads"] = FakeStartup::Missing;
    startup.managers["Areas"] = FakeStartup::Loading;
    LoadingWorld w(startup);

    // 200 frames are 2 s, far more than the climb to 50 needs and far less than the 30 s time-out,
    // so the hold is due to the manager alone.
    w.world->StepFrames(200, 0.01);
    EXPECT_EQ(w.Percent(), 50) << "held at the advertisement stage while its manager does not exist";
    // A later manager is not even asked about while an earlier stage is held.
    EXPECT_TRUE(std::find(startup.asked.begin(), startup.asked.end(), "Resources") == startup.asked.end());

    startup.managers["Ads"] = FakeStartup::Loading;
    w.world->StepFrames(50, 0.01);
    EXPECT_EQ(w.Percent(), 50) << "a manager that exists but has not loaded still holds it";
    startup.managers["Ads"] = FakeStartup::Loaded;
    // One second is plenty for the 35 steps from 50 to 85, where the unfinished areas stage holds
    // the bar again.
    w.world->StepFrames(100, 0.01);
    EXPECT_EQ(w.Percent(), 85);
    EXPECT_TRUE(w.loading->IsActive());

    startup.managers["Areas"] = FakeStartup::Loaded;
    w.RunToClose(0.01);
    EXPECT_FALSE(w.loading->IsActive());
    // A held stage repeats its question, so runs of the same name are reduced to one before the
    // order is compared.
    std::vector<std::string> order;
    for (const std::string& name : startup.asked)
        if (order.empty() || order.back() != name) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"Terms", "Ads", "Resources", "Areas", "Board"}));
}

TEST(LoadingView, AManagerThatNeverLoadsOffersTheRetryViewAfterTheTimeOut) {
    FakeStartup startup;
    startup.managers["Resources"] = FakeStartup::Loading;
    support::ErrorLines errors;
    LoadingWorld w(startup, 2.0);

    w.world->StepFrames(70 + 150, 0.01);  // the climb to 70 and 1.5 s of waiting
    EXPECT_FALSE(w.retry->IsActive());
    // Brings the wait to about 2.1 s, just past the limit of 2 s.
    w.world->StepFrames(60, 0.01);
    ASSERT_TRUE(w.retry->IsActive());
    EXPECT_TRUE(errors.Has("Resources has not reported loaded after 2 s"));
    EXPECT_EQ(w.Percent(), 70);

    w.retry->OnRetryButtonClick();
    // 1.5 s after the retry is still below the limit; the next 100 frames bring it to 2.5 s and
    // past it.
    w.world->StepFrames(150, 0.01);
    EXPECT_FALSE(w.retry->IsActive()) << "the retry starts the time-out afresh";
    w.world->StepFrames(100, 0.01);
    EXPECT_TRUE(w.retry->IsActive()) << "offered again after a second time-out";

    w.retry->OnRetryButtonClick();
    // Once the manager reports loaded, the held stage goes on from 70 without another retry.
    startup.managers["Resources"] = FakeStartup::Loaded;
    w.RunToClose(0.01);
    EXPECT_FALSE(w.loading->IsActive());
    EXPECT_FALSE(w.retry->IsActive());
}

TEST(LoadingView, DownloadLineRunsBesideTheStages) {
    FakeStartup startup;
    startup.managers["Areas"] = FakeStartup::Loading;
    LoadingWorld w(startup);
    w.world->StepFrames(10, 0.01);
    EXPECT_FALSE(w.loading->IsDownloadbarShown());

    w.loading->ShowDownloadbar("2.4 MB");
    EXPECT_TRUE(w.loading->IsDownloadbarShown());
    // Until progress is reported, the line shows a fixed starting amount, while the fill stays at
    // 0.
    EXPECT_EQ(w.loading->DownloadText(), "Downloading... 0.1/2.4 MB");
    EXPECT_EQ(w.loading->DownloadFill(), 0.f);
    w.world->StepFrames(10, 0.01);
    EXPECT_EQ(w.loading->DownloadText(), "Downloading... 0.1/2.4 MB") << "kept until the first progress";

    w.loading->UpdateDownloadProgress(0.5f, "1.2 MB", "2.4 MB");
    EXPECT_EQ(w.loading->DownloadText(), "Downloading... 1.2 MB/2.4 MB");
    EXPECT_FLOAT_EQ(w.loading->DownloadFill(), 0.5f);
    // A fraction above 1 is cut to a full bar.
    w.loading->UpdateDownloadProgress(1.7f, "2.4 MB", "2.4 MB");
    EXPECT_FLOAT_EQ(w.loading->DownloadFill(), 1.f);
    w.loading->HideDownloadbar();
    EXPECT_FALSE(w.loading->IsDownloadbarShown());

    // The percentage is cut to a whole number, not rounded, so 42.9 shows 42.
    w.loading->SetLoadingBar(42.9f);
    EXPECT_EQ(w.loading->LoadingText(), "Loading...42 %");
}

}  // namespace
