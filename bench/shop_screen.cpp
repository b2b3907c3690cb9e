// Opening the shop: the frame in which the popup is shown, its gem packs take their store prices, the
// energy and chest cards their ladder step, the section stack is laid out and centred on its section, and
// the screen is drawn (goal: under 5 ms median after the first opening).
#include <benchmark/benchmark.h>

#include "ShopBench.hpp"
#include "liveops/ShopSection.hpp"

namespace {

using namespace dunmere;

class Shop : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        game_ = std::make_unique<bench::ShopWorld>();
        // A stall the size of the hot sale's over the shop's own sections, so the opening scrolls.
        game_->shop->AddSection(liveops::ShopSection::HotSale, 1400);
        // The first opening loads the pictures; the goal is for the openings after it.
        Open();
        Close();
    }
    void TearDown(const benchmark::State&) override { game_.reset(); }

    void Open() {
        game_->shop->Show(liveops::ShopSection::Energy);
        game_->world->Step(bench::SHOP_FRAME);
        engine::Renderer::BuildFrame(game_->list);
    }
    void Close() {
        game_->shop->Hide();
        game_->world->StepFrames(40);
    }

protected:
    std::unique_ptr<bench::ShopWorld> game_;
};

BENCHMARK_DEFINE_F(Shop, FrameOpeningTheShop)(benchmark::State& state) {
    for (auto _ : state) {
        Open();
        benchmark::DoNotOptimize(game_->list.commands.data());
        state.PauseTiming();
        Close();
        state.ResumeTiming();
    }
    state.counters["commands"] = double(game_->list.commands.size());
}
BENCHMARK_REGISTER_F(Shop, FrameOpeningTheShop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
