// Opening the storage screen with every place filled and the last place bought: the frame in which the
// popup is shown, its slots and materials are rebuilt from the storage record and laid out, and the
// screen is drawn (goal: under 1 ms after the first opening).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BoardBootManagers.hpp"
#include "board/BaseItemPlayerData.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/SpriteManager.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/StorageScreen.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

constexpr double FRAME = 1.0 / 60.0;

class FullStorage : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        bench::FreshPlatform();
        frame::ui::BaseView::ResetViewLists();
        engine::Screen::SetSize(540, 960);
        world_ = std::make_unique<engine::World>();
        engine::Scene& scene = world_->PersistentScene();
        bench::BuildBoardBootManagers(scene);
        engine::GameObject* views = scene.CreateGameObject("MainUIManager");
        scenes::MakeCanvas(*views, 10);
        // Switched on once its views are in: the registry maps them when it wakes.
        views->SetActive(false);
        auto& registry = views->AddComponent<frame::ui::MainUIManager>();
        registry.viewParent = views;
        scenes::main::BuildStorage(scene, *views, registry);
        views->SetActive(true);
        world_->StepFrames(2);

        // Every place bought and every place holding an item of the sample chains.
        auto& handler = storage::StorageManager::Instance()->storageDataHandler;
        handler.storagePlayerData().purchasedSlot = int(handler.storageDataSO.purchaseDatas.size());
        const int chains[] = {16, 17, 18, 21, 22};
        for (int i = 0; i < handler.GetTotalSlotCount(); ++i)
            handler.storagePlayerData().storageItemsData.push_back(
                BaseItemPlayerData(ItemId{chains[i % 5], 1 + i % 6}, ItemType::ServableItem).ToText());
        view_ = registry.GetView<ui::StorageView>();
        // The first opening loads the pictures; the goal is for the openings after it.
        Open();
        Close();
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::ui::BaseView::ResetViewLists();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
    }

    void Open() {
        view_->Show();
        world_->Step(FRAME);
        engine::Renderer::BuildFrame(list_);
    }
    void Close() {
        view_->Hide();
        world_->Step(FRAME);
    }

protected:
    std::unique_ptr<engine::World> world_;
    ui::StorageView* view_ = nullptr;
    engine::DrawList list_;
};

BENCHMARK_DEFINE_F(FullStorage, FrameOpeningTheStorageScreen)(benchmark::State& state) {
    for (auto _ : state) {
        Open();
        benchmark::DoNotOptimize(list_.commands.data());
        state.PauseTiming();
        Close();
        state.ResumeTiming();
    }
    state.counters["slots"] = double(view_->_storageSlotViews.size());
    state.counters["commands"] = double(list_.commands.size());
}
BENCHMARK_REGISTER_F(FullStorage, FrameOpeningTheStorageScreen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
