// A headless frame of the full 7 x 9 board with 30 currency icons in the air: coins, gems, energy and
// XP fly from cells all over the board to the top bar's counters, which roll, bounce and sparkle as they
// land; the draw list is built too (goal: a frame under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/ItemFactory.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "data/DefaultGridData.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/Platform.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/EconomyViews.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

constexpr size_t IN_THE_AIR = 30;

using bench::Manager;

class FlyingRewards : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = bench::BoardUnderTheInterface(grid_);
        vfx_ = frame::ui::MainUIManager::Instance()->GetView<economy::ui::VFXViewRevamp>();
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
    }

    size_t InTheAir() const {
        size_t n = 0;
        for (int id = 2; id <= 5; ++id) n += vfx_->AnimationOf(id)->FlyersInFlight();
        return n;
    }
    // Flights of six icons from the next cells, round the four currencies, until 30 icons are in the air.
    void TopUp() {
        const auto& cells = BoardManager::Instance()->Cells();
        while (InTheAir() < IN_THE_AIR) {
            const Cell* cell = cells[next_ % cells.size()];
            const int currency = 2 + int(next_ % 4);
            next_ += 5;
            economy::CurrencyRewardData(currency, 12).PlayAnimation(&cell->transform(), true);
        }
    }

protected:
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
    economy::ui::VFXViewRevamp* vfx_ = nullptr;
    engine::DrawList list_;
    size_t next_ = 0;
};

BENCHMARK_DEFINE_F(FlyingRewards, FrameWith30FlyersOverTheFullBoard)(benchmark::State& state) {
    if (!vfx_) {
        state.SkipWithError("the effects view was not built");
        return;
    }
    bench::TimeFrames(state, *world_, list_, [this] { TopUp(); });
    state.counters["flyers"] = double(InTheAir());
    int sparkles = 0;
    for (auto* p : vfx_->gameObject().GetComponentsInChildren<economy::ui::FlightParticles>()) sparkles += p->ParticleCount();
    state.counters["sparkles"] = double(sparkles);
}
BENCHMARK_REGISTER_F(FlyingRewards, FrameWith30FlyersOverTheFullBoard)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
