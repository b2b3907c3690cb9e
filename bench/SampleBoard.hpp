// The game's sample board as the game builds it, for the benchmarks that play on it: a fresh platform
// and clock, the boot managers (player data, catalogue, sprites, prices, item factory), sound and the
// task engine, then the board scene with its catalogue, kinds, input, drop rules and animations.
#pragma once

#include <functional>
#include <memory>

#include "BoardBootManagers.hpp"
#include "board/BoardKinds.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardScene.hpp"
#include "board/ItemFactory.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"
#include "orders/TaskEngine.hpp"
#include "platform/KeyValueStore.hpp"

namespace dunmere::bench {

class SampleBoard {
public:
    struct Options {
        std::shared_ptr<platform::KeyValueStore> store;  // in memory when none
        // Further managers of the boot scene, made after the others.
        std::function<void(engine::Scene& boot)> moreManagers;
        // The board scene; the game's own board when none.
        std::function<void(engine::Scene&)> buildScene;
    };

    explicit SampleBoard(Options options) {
        FreshPlatform(std::move(options.store));
        frame::TimeManager::ResetClockForTests();
        engine::Time::Reset();
        engine::Screen::SetSize(540, 960);
        world_ = std::make_unique<engine::World>();
        board::RegisterItemKinds();
        engine::Scene& boot = world_->PersistentScene();
        BuildBoardBootManagers(boot);
        Manager<frame::SoundManager>(boot, "SoundManager");
        Manager<orders::TaskEngine>(boot, "TaskEngine");
        if (options.moreManagers) options.moreManagers(boot);
        world_->StepFrames(2);
        world_->RegisterScene("Gameplay", options.buildScene ? std::move(options.buildScene) : board::BuildBoard);
        world_->LoadSceneAsync("Gameplay");
        world_->StepFrames(3);
    }
    ~SampleBoard() {
        world_.reset();
        EndPlatform();
    }
    SampleBoard(const SampleBoard&) = delete;
    SampleBoard& operator=(const SampleBoard&) = delete;

    board::BoardManager& Board() { return *board::BoardManager::Instance(); }
    void Step(int frames) { world_->StepFrames(frames); }

    // The cell holds an item of the id: kept when it already does, otherwise made by the factory in
    // place of what it held. False when the catalogue has no such item.
    bool Fill(board::Cell& cell, board::ItemId id) {
        if (board::BaseItem* item = cell.baseItem()) {
            if (item->itemId() == id) return true;
            item->SelfDestroy();
        }
        board::BaseItem* item = board::ItemFactory::Instance()->GenerateItem(id);
        if (item) cell.SetItem(*item, true);
        return item != nullptr;
    }

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace dunmere::bench
