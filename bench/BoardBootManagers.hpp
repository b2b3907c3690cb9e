// The boot managers the board benchmarks stand on, made as the game makes them: a fresh in-memory store,
// the player data, the item catalogue, sprites, prices and the item factory.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>
#include <memory>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "data/DefaultGridData.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "engine/Transform.hpp"
#include "engine/Scene.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/EconomyViews.hpp"

namespace dunmere::bench {

// A manager on its own object, with a loader of the type.
template <typename T>
T& Manager(engine::Scene& scene, const char* name, frame::LoadingType type = frame::LoadingType::Auto) {
    engine::GameObject* object = scene.CreateGameObject(name);
    object->SetActive(false);
    object->AddComponent<frame::ManagerInstanceLoader>(type);
    T& manager = object->AddComponent<T>();
    object->SetActive(true);
    return manager;
}

// Silences the log and starts from the store (an empty one in memory when none); call before the world
// is made.
inline void FreshPlatform(std::shared_ptr<platform::KeyValueStore> store = nullptr) {
    platform::SetLogSilenced(true);
    platform::Platform::Reset();
    platform::Platform::SetKeyValues(store ? std::move(store) : std::make_shared<platform::MemoryKeyValueStore>());
    frame::PlayerPrefsHelper::ResetForNewStore();
}

// Lets go of the store and the platform; call after the world is gone.
inline void EndPlatform() {
    frame::PlayerPrefsHelper::ResetForNewStore();
    platform::Platform::Reset();
}

// The boot scene's board managers; the factory's pools are the caller's to set before the next frame.
inline board::ItemFactory& BuildBoardBootManagers(engine::Scene& boot) {
    Manager<frame::DataManager>(boot, "DataManager", frame::LoadingType::Manual);
    Manager<board::ItemDataSOHandler>(boot, "ItemDataSOHandler");
    Manager<board::SpriteManager>(boot, "SpriteManager");
    Manager<board::GridItemCostManager>(boot, "GridItemCostManager");
    return Manager<board::ItemFactory>(boot, "ItemFactory", frame::LoadingType::Manual);
}

// A board scene of rows x columns empty cells 0.74 apart, from (0, 0) to the right and down, with its item
// handler and board manager; `grid` is the board's start data and must outlive the scene.
inline void BuildBoardCells(engine::Scene& scene, data::DefaultGridData& grid, int rows, int columns) {
    grid.row = rows;
    grid.column = columns;
    grid.liveGridData = R"({"gridData": []})";
    Manager<board::BoardItemHandler>(scene, "BoardItemHandler");
    engine::GameObject* cells = scene.CreateGameObject("Cells");
    std::vector<board::Cell*> list;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            engine::GameObject* object = cells->CreateChild("Cell");
            object->transform().localPosition = {float(c) * 0.74f, -float(r) * 0.74f, 0};
            auto& cell = object->AddComponent<board::Cell>();
            cell.cellId = board::CellId(r, c);
            list.push_back(&cell);
        }
    engine::GameObject* object = scene.CreateGameObject("BoardManager");
    object->SetActive(false);
    auto& manager = object->AddComponent<board::BoardManager>();
    manager.defaultGridData = &grid;
    manager.cells = list;
    object->SetActive(true);
}

// Fills every cell with an item of one of the sample board's servable chains.
inline void FillBoardWithServables(board::ItemFactory& factory, int columns) {
    const int chains[] = {16, 17, 18, 21, 22};
    for (board::Cell* cell : board::BoardManager::Instance()->Cells()) {
        const int chain = chains[(cell->cellId.row * columns + cell->cellId.column) % 5];
        cell->SetItem(*factory.GenerateItem(board::ItemId{chain, 2 + cell->cellId.column % 4}), true);
    }
}

// A full 7 x 9 board under the game's interface, in a 540 x 960 window: the boot managers, scene "Main"
// with the economy views (and what `moreViews` adds) drawn, as in the game, through the camera that shows
// the board, so flights' speeds are in its world units; scene "Board" with every cell filled; the views
// shown. `grid` must outlive the world.
inline std::unique_ptr<engine::World> BoardUnderTheInterface(data::DefaultGridData& grid,
                                                             std::function<void(engine::GameObject&)> moreViews = {}) {
    constexpr int ROWS = 9, COLUMNS = 7;
    FreshPlatform();
    engine::Screen::SetSize(540, 960);
    board::items::RegisterPlainItemKinds();
    auto world = std::make_unique<engine::World>();
    auto& factory = BuildBoardBootManagers(world->PersistentScene());
    factory.poolSizes = {{board::ItemType::ServableItem, 80, 5}};
    world->StepFrames(1);
    world->RegisterScene("Main", [moreViews = std::move(moreViews)](engine::Scene& scene) {
        auto& camera = scene.CreateGameObject("GameCamera")->AddComponent<engine::Camera>();
        engine::GameObject* g = scene.CreateGameObject("MainUIManager");
        scenes::MakeCanvas(*g, 10, &camera);
        auto& registry = g->AddComponent<frame::ui::MainUIManager>();
        registry.viewParent = g;
        if (moreViews) moreViews(*g);
        scenes::main::BuildEconomyViews(scene, *g, registry);
    });
    world->RegisterScene("Board", [&grid](engine::Scene& scene) { BuildBoardCells(scene, grid, ROWS, COLUMNS); });
    world->LoadSceneAsync("Main");
    world->LoadSceneAsync("Board");
    world->StepFrames(3);
    FillBoardWithServables(factory, COLUMNS);
    frame::ui::MainUIManager::Instance()->ShowViews();
    world->StepFrames(2);
    return world;
}

// Times frames of 1/60 s with their draw list built; `topUp` keeps the scene busy, untimed, before each.
template <typename TopUp>
void TimeFrames(benchmark::State& state, engine::World& world, engine::DrawList& list, TopUp topUp) {
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
        world.Step(1.0 / 60.0);
        engine::Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}

}  // namespace dunmere::bench
