// A headless frame of the full 7 x 9 board under the interface while the live events run, with 20 event
// tokens in the air: bursts of balloon-rise tokens pop up from cells all over the board, spread and fly to
// the event's icon beside the orders, which counts down; the draw list is built too (goal: a frame under
// 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "data/DefaultGridData.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "liveops/ui/BalloonRiseViews.hpp"

namespace {

using namespace dunmere;

constexpr size_t IN_THE_AIR = 20;

class EventTokens : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = bench::BoardUnderTheInterface(grid_, [this](engine::GameObject& views) {
            balloonIcon_ = &liveops::ui::BalloonRiseViews::BuildInGameIcon(views);
        });
        vfx_ = frame::ui::MainUIManager::Instance()->GetView<economy::ui::VFXViewRevamp>();
        if (auto* icon = balloonIcon_.Get()) icon->ShowIcon();
        world_->StepFrames(2);
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        bench::EndPlatform();
    }

    size_t InTheAir() const {
        size_t n = 0;
        for (auto* token : vfx_->gameObject().GetComponentsInChildren<economy::ui::EventTokenCollectObject>())
            if (!token->HasLanded()) ++n;
        return n;
    }
    // Bursts of five tokens from the next cells until 20 are in the air.
    void TopUp() {
        const auto& cells = board::BoardManager::Instance()->Cells();
        const engine::Vec3 end = balloonIcon_ ? balloonIcon_->TokenTransform()->position() : engine::Vec3{};
        while (InTheAir() < IN_THE_AIR) {
            const board::Cell* cell = cells[next_ % cells.size()];
            next_ += 5;
            vfx_->PlayTokenCollectAnimation("emoji:🎟️", 5, cell->transform().position(), [end] { return end; }, false, {});
        }
    }

protected:
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
    economy::ui::VFXViewRevamp* vfx_ = nullptr;
    engine::Ref<liveops::ui::BalloonRiseInGameIcon> balloonIcon_;
    engine::DrawList list_;
    size_t next_ = 0;
};

BENCHMARK_DEFINE_F(EventTokens, FrameWith20TokensOverTheFullBoard)(benchmark::State& state) {
    if (!vfx_ || !vfx_->balloonTokenCollectObject || !balloonIcon_) {
        state.SkipWithError("the effects view or the event's icon was not built");
        return;
    }
    bench::TimeFrames(state, *world_, list_, [this] { TopUp(); });
    state.counters["tokens"] = double(InTheAir());
}
BENCHMARK_REGISTER_F(EventTokens, FrameWith20TokensOverTheFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
