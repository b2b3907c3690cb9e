// A headless frame of the full 7 x 9 board with 20 reward road tokens in the air: bursts of five spread
// from cells all over the board and fly to the road's icon, each landing in a burst of sparkles; the draw
// list is built too (goal: a frame under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardManager.hpp"
#include "data/DefaultGridData.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"
#include "platform/Platform.hpp"
#include "scenes/UiBuilding.hpp"

namespace {

using namespace dunmere;

constexpr int IN_THE_AIR = 20;

class FlyingRoadTokens : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = bench::BoardUnderTheInterface(grid_);
        auto* registry = frame::ui::MainUIManager::Instance();
        auto* vfx = registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr;
        if (!vfx) return;
        engine::GameObject* g = scenes::FullScreen(vfx->gameObject(), "RewardRoadTokens");
        host_ = &g->AddComponent<liveops::ui::RewardRoadEventTokenAnimation>();
        host_->eventTokenCollectObject =
            economy::ui::EventTokenTemplate<economy::ui::EventTokenCollectObject>("RewardRoadToken", {});
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
    }

    int InTheAir() const {
        return int(host_->gameObject().GetComponentsInChildren<economy::ui::EventTokenCollectObject>().size());
    }
    // Bursts of five from the next cells until 20 tokens are in the air.
    void TopUp() {
        const auto& cells = board::BoardManager::Instance()->Cells();
        while (InTheAir() + 5 <= IN_THE_AIR) {
            const board::Cell* cell = cells[next_ % cells.size()];
            next_ += 11;
            host_->PlayTokenCollectAnimation("emoji:🌻", 6, host_->FromBoardWorld(cell->transform().position()), false, {});
        }
    }

protected:
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
    liveops::ui::RewardRoadEventTokenAnimation* host_ = nullptr;
    engine::DrawList list_;
    size_t next_ = 0;
};

BENCHMARK_DEFINE_F(FlyingRoadTokens, FrameWith20TokensOverTheFullBoard)(benchmark::State& state) {
    if (!host_) {
        state.SkipWithError("the effects view was not built");
        return;
    }
    bench::TimeFrames(state, *world_, list_, [this] { TopUp(); });
    state.counters["tokens"] = double(InTheAir());
}
BENCHMARK_REGISTER_F(FlyingRoadTokens, FrameWith20TokensOverTheFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
