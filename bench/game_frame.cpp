// A headless game frame on the game's own board screen (backdrop, board, order strip, info panel,
// storage button, daily tasks) under the top bar, seen through the board camera in a 540 x 960 window: the frame's step and its draw list, as the
// headless back end runs them, when nothing is moving. Cases: an empty board, a full 7 x 9 board, and the
// full board with 2, 8 and 48 open orders on the strip (off-screen cards included), so the cost of a card
// that did not change is the difference to the board with none (goal: the full board in 30 us or less,
// 8 orders within 10 us of none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "SampleBoard.hpp"
#include "board/BoardManager.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderManager.hpp"
#include "scenes/GameplayScene.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/EconomyViews.hpp"

namespace {

using namespace dunmere;
using board::ItemId;

constexpr ItemId FILLER{18, 5};
// Items no cell holds, so that every card stays as it is.
const std::vector<ItemId> WANTED = {{16, 7}, {17, 7}, {18, 7}, {21, 7}, {22, 7}, {16, 8}, {17, 8}, {18, 8}};

// `count` orders of one wanted item each.
class OpenOrders : public orders::BaseOrderGenerator {
public:
    explicit OpenOrders(int count) : count_(count) {}
    void LoadOrders() override {
        for (int i = 0; i < count_; ++i) {
            auto data = std::make_shared<orders::PoolOrderData>();
            data->characterId = orders::CharacterId::Alex;
            data->orderItems = {WANTED[size_t(i) % WANTED.size()]};
            data->manualRewards = {std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::COIN_ID, 10),
                                   std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::XP_ID, 1)};
            manager_->AddOrder(std::make_shared<orders::PoolOrder>(std::move(data), [](const orders::BaseOrder&) {}));
        }
    }

protected:
    void OnInit() override {}

private:
    int count_;
};

// The board camera, which draws the interface too, and the top bar's views, as scene "Main" makes them.
void BuildCameraAndTopBar(engine::Scene& boot) {
    engine::GameObject* holderObject = boot.CreateGameObject("CameraRefHolder");
    holderObject->SetActive(false);
    engine::GameObject* cameraObject = holderObject->CreateChild("GameCamera");
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.cullingMask = 1u << scenes::BOARD_LAYER;
    camera.depth = 1;
    holderObject->AddComponent<frame::ManagerInstanceLoader>(frame::LoadingType::Auto);
    holderObject->AddComponent<frame::CameraRefHolder>().gameCamera = &camera;
    holderObject->SetActive(true);

    engine::GameObject* ui = boot.CreateGameObject("MainUIManager");
    scenes::MakeCanvas(*ui, 10, &camera);
    auto& registry = ui->AddComponent<frame::ui::MainUIManager>();
    registry.viewParent = ui;
    scenes::main::BuildEconomyViews(boot, *ui, registry);
}

void GameFrame(benchmark::State& state, bool full, int orders) {
    bench::SampleBoard board({.moreManagers = BuildCameraAndTopBar, .buildScene = [orders](engine::Scene& scene) {
        scenes::BuildGameplayScene(scene);
        for (const auto& root : scene.rootObjects())
            if (auto* manager = root->GetComponent<orders::OrderManager>()) {
                manager->orderGenerators.clear();
                manager->orderGenerators.push_back(std::make_unique<OpenOrders>(orders));
            }
    }});
    if (full)
        for (board::Cell* cell : board.Board().Cells()) board.Fill(*cell, FILLER);
    frame::ui::MainUIManager::Instance()->ShowViews();
    // Every spawn, card and panel animation has settled.
    board.Step(600);
    if (orders::OrderManager::Instance()->Orders().size() != size_t(orders)) return state.SkipWithError("the orders did not open");
    engine::World& world = *engine::World::Current();
    engine::DrawList list;
    for (auto _ : state) {
        world.Step(1.0 / 60.0);
        engine::Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(list.commands.size());
}

void BM_GameFrame_EmptyBoard(benchmark::State& state) { GameFrame(state, false, 0); }
void BM_GameFrame_FullBoard(benchmark::State& state) { GameFrame(state, true, 0); }
void BM_GameFrame_FullBoard_Orders(benchmark::State& state) { GameFrame(state, true, int(state.range(0))); }

}  // namespace

BENCHMARK(BM_GameFrame_EmptyBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameFrame_FullBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_GameFrame_FullBoard_Orders)->Arg(2)->Arg(8)->Arg(48)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
