// Opening the info panel on a selected item: the board screen's panel and chain popups are built as the
// game builds them, and each iteration selects the next of a servable item, a collectible and a tapped
// source (so every open hides one view and fills another) and runs the frame that shows it, the draw
// list included (goal: under 1 ms after the first open).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BoardBootManagers.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardKinds.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/InfoViews.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "scenes/gameplay/BuildInfoPanel.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

constexpr double FRAME = 1.0 / 60.0;

using bench::Manager;

class InfoPanelOpen : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        bench::FreshPlatform();
        engine::Screen::SetSize(540, 960);
        RegisterItemKinds();
        world_ = std::make_unique<engine::World>();
        engine::Scene& boot = world_->PersistentScene();
        auto& factory = bench::BuildBoardBootManagers(boot);
        factory.poolSizes = {{ItemType::ServableItem, 2, 1}, {ItemType::Collectible, 2, 1}, {ItemType::SimpleSource, 2, 1}};
        world_->StepFrames(1);

        world_->RegisterScene("Board", [](engine::Scene& scene) {
            Manager<BoardItemHandler>(scene, "BoardItemHandler");
            Manager<input::ItemSelectionHandler>(scene, "ItemSelectionHandler");
            scenes::gameplay::BuildInfoPanelScreen(scene);
        });
        world_->LoadSceneAsync("Board");
        world_->StepFrames(2);
        for (ItemId id : {ItemId{16, 3}, ItemId{23, 1}, ItemId{51, 1}}) items_.push_back(factory.GenerateItem(id));
        // The first open of each view is left out of the measure.
        for (BaseItem* item : items_) Open(*item);
    }
    void TearDown(const benchmark::State&) override {
        items_.clear();
        world_.reset();
        bench::EndPlatform();
    }

    void Open(BaseItem& item) {
        input::ItemSelectionHandler::Instance()->SetFrame(item);
        world_->Step(FRAME);
        engine::Renderer::BuildFrame(list_);
    }

protected:
    std::unique_ptr<engine::World> world_;
    std::vector<BaseItem*> items_;
    engine::DrawList list_;
};

BENCHMARK_DEFINE_F(InfoPanelOpen, SelectAndShowTheFrame)(benchmark::State& state) {
    auto* panel = ui::InfoViews::Instance();
    const ui::BaseInfoView* shown = panel ? panel->currentActiveInfoView() : nullptr;
    if (items_.size() != 3 || !shown || shown->baseItem() != items_.back()) {
        state.SkipWithError("the panel did not show the selected item");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        Open(*items_[next]);
        next = (next + 1) % items_.size();
        benchmark::DoNotOptimize(list_.commands.data());
    }
    state.counters["views"] = double(ui::InfoViews::Instance()->views.size());
}
BENCHMARK_REGISTER_F(InfoPanelOpen, SelectAndShowTheFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
