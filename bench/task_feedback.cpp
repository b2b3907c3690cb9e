// A headless frame of the full 7 x 9 board while five task-complete cards and the weekly track's toast
// are in the air: the cards fly in from the daily task icon's corner, hand their gem rewards to the top
// bar's flight and fly back, and the toast counts its milestone up; the draw list is built too (goal: a
// frame under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardManager.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "data/DefaultGridData.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "orders/ui/CommonTaskCompleteFeedback.hpp"
#include "orders/ui/CommonTaskFeedbackManager.hpp"
#include "orders/ui/WeeklyRewardAnimation.hpp"
#include "platform/Platform.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/BuildTaskFeedback.hpp"
#include "scenes/main/EconomyViews.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

constexpr size_t CARDS = 5;
constexpr int GEMS = 2;

class TaskFeedbackFrame : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = bench::BoardUnderTheInterface(grid_, [](engine::GameObject& ui) { scenes::main::BuildTaskFeedback(ui); });
        cards_ = orders::ui::CommonTaskFeedbackManager::Instance();
        toast_ = cards_ ? cards_->gameObject().parent()->GetComponentInChildren<orders::ui::WeeklyRewardAnimation>(true) : nullptr;
        task_.taskId = orders::TaskId::MergeItem;
        task_.taskName = "Merge items";
        task_.targetValue = 10;
        task_.reward = std::make_shared<economy::CurrencyRewardData>(GEMS, 5);
        milestone_.target = 1000;
        milestone_.baseReward = task_.reward;
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
    }

    size_t Flying() const {
        size_t n = 0;
        for (const auto& card : cards_->commonTaskCompleteFeedbackList)
            if (auto* c = card.Get(); c && c->stage() != orders::ui::CommonTaskCompleteFeedback::Stage::Done) ++n;
        return n;
    }
    // New cards until five are on their way, and a new toast whenever the last one has counted up.
    void TopUp() {
        while (Flying() < CARDS) cards_->PlayFeedbackAnimation(task_);
        if (!toast_->gameObject().activeSelf() || toast_->CountProgress() >= 1) toast_->SetView(0, milestone_);
    }

protected:
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
    orders::ui::CommonTaskFeedbackManager* cards_ = nullptr;
    orders::ui::WeeklyRewardAnimation* toast_ = nullptr;
    orders::GameTaskData task_;
    orders::WeeklyTask milestone_;
    engine::DrawList list_;
};

BENCHMARK_DEFINE_F(TaskFeedbackFrame, FrameWithFiveCardsAndTheWeeklyToast)(benchmark::State& state) {
    if (!cards_ || !toast_) {
        state.SkipWithError("the task feedback was not built");
        return;
    }
    bench::TimeFrames(state, *world_, list_, [this] { TopUp(); });
    state.counters["cards"] = double(Flying());
}
BENCHMARK_REGISTER_F(TaskFeedbackFrame, FrameWithFiveCardsAndTheWeeklyToast)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
