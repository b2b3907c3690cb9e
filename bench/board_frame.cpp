// A headless frame of a full 7 x 9 board while every item animates: each item flies into its cell from
// a producer across the board and pulses as a merge result, with the merge effect of its tier (goal: a
// frame under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/animation/ItemAnimationScene.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "data/DefaultGridData.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

constexpr int ROWS = 9, COLUMNS = 7;
constexpr double FRAME = 1.0 / 60.0;
// Frames between restarts, fewer than a spawn flight lasts, so every item is always moving.
constexpr int RESTART_FRAMES = 20;

using bench::Manager;

class AnimatingBoard : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        bench::FreshPlatform();
        items::RegisterPlainItemKinds();
        world_ = std::make_unique<engine::World>();
        engine::Scene& boot = world_->PersistentScene();
        auto& factory = bench::BuildBoardBootManagers(boot);
        factory.poolSizes = {{ItemType::ServableItem, 80, 5}};
        world_->StepFrames(1);

        world_->RegisterScene("Board", [this](engine::Scene& scene) {
            animation::BuildItemAnimations(scene);
            bench::BuildBoardCells(scene, grid_, ROWS, COLUMNS);
        });
        world_->LoadSceneAsync("Board");
        world_->StepFrames(2);
        bench::FillBoardWithServables(factory, COLUMNS);
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        bench::EndPlatform();
    }

    // Every item jumps to the producer's corner, flies home and pulses with its tier's effect.
    void AnimateEveryItem() {
        auto* animations = animation::ItemAnimationHandler::Instance();
        const engine::Vec3 producer = BoardManager::Instance()->GetCell({ROWS - 1, 0})->transform().position();
        for (Cell* cell : BoardManager::Instance()->Cells()) {
            BaseItem* item = cell->baseItem();
            item->transform().SetPosition(producer);
            animations->OnItemSpawnFromSource(*item);
            animations->OnItemMerge(*item);
        }
    }

protected:
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
};

BENCHMARK_DEFINE_F(AnimatingBoard, FrameWithEveryItemAnimating)(benchmark::State& state) {
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RESTART_FRAMES == 0) {
            state.PauseTiming();
            AnimateEveryItem();
            state.ResumeTiming();
        }
        world_->Step(FRAME);
    }
}
BENCHMARK_REGISTER_F(AnimatingBoard, FrameWithEveryItemAnimating)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
