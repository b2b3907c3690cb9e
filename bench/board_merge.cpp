// A merge on a full 7 x 9 board, from the drop to the saved player data: both items leave the board, the
// next tier is made in the target cell, the boxes around it are asked, the merge listeners run and the
// whole player data is written to the SQLite store (goal: under 1 ms median).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/SpriteManager.hpp"
#include "data/BaseItemDataSO.hpp"
#include "data/DefaultGridData.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"

namespace {

using namespace dunmere;
using namespace dunmere::board;

// The plain item's contract in its smallest form: the board's own cost, not a kind's.
class BenchItem : public BaseItem {
public:
    ItemType itemType() const override { return ItemType::ServableItem; }
    ItemId itemId() const override { return asset_ ? asset_->itemId : ItemId{}; }
    bool CanItemMerge() const override { return asset_ && !asset_->isMaxItem; }
    BaseItemPlayerData* baseItemPlayerData() const override { return record_.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return asset_; }
    void ResetItemData() override {
        asset_ = nullptr;
        record_.reset();
    }

protected:
    void OnInit(const data::BaseItemDataSO& asset) override {
        asset_ = &asset;
        record_ = std::make_unique<BaseItemPlayerData>(asset.itemId, ItemType::ServableItem);
        SetSprite();
    }
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override {
        record_ = std::make_unique<BaseItemPlayerData>();
        asset_ = &asset;
        SetSprite();
        return record_->FromText(text);
    }

private:
    const data::BaseItemDataSO* asset_ = nullptr;
    std::unique_ptr<BaseItemPlayerData> record_;
};

template <typename T> T& Manager(engine::Scene& scene, const char* name, frame::LoadingType type = frame::LoadingType::Auto) {
    engine::GameObject* object = scene.CreateGameObject(name);
    object->SetActive(false);
    object->AddComponent<frame::ManagerInstanceLoader>(type);
    T& manager = object->AddComponent<T>();
    object->SetActive(true);
    return manager;
}

class FullBoard : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        platform::SetLogSilenced(true);
        std::string pattern = (std::filesystem::temp_directory_path() / "dunmere-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        platform::Platform::Reset();
        platform::Platform::SetKeyValues(std::make_shared<platform::SqliteKeyValueStore>(platform::SqliteKeyValueStore::FileIn(dir_)));
        frame::PlayerPrefsHelper::ResetForNewStore();
        world_ = std::make_unique<engine::World>();
        engine::Scene& boot = world_->PersistentScene();
        Manager<frame::DataManager>(boot, "DataManager", frame::LoadingType::Manual);
        Manager<ItemDataSOHandler>(boot, "ItemDataSOHandler");
        Manager<SpriteManager>(boot, "SpriteManager");
        Manager<GridItemCostManager>(boot, "GridItemCostManager");
        auto& factory = Manager<ItemFactory>(boot, "ItemFactory", frame::LoadingType::Manual);
        factory.itemTemplates = {{ItemType::ServableItem, BuildItemObject<BenchItem>}};
        factory.poolSizes = {{ItemType::ServableItem, 70, 5}};
        world_->StepFrames(1);

        grid_.row = 9;
        grid_.column = 7;
        grid_.liveGridData = R"({"gridData": []})";
        world_->RegisterScene("Board", [this](engine::Scene& scene) {
            Manager<BoardItemHandler>(scene, "BoardItemHandler");
            engine::GameObject* cells = scene.CreateGameObject("Cells");
            std::vector<Cell*> list;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 7; ++c) {
                    auto& cell = cells->CreateChild("Cell")->AddComponent<Cell>();
                    cell.cellId = CellId(r, c);
                    list.push_back(&cell);
                }
            engine::GameObject* object = scene.CreateGameObject("BoardManager");
            object->SetActive(false);
            auto& manager = object->AddComponent<BoardManager>();
            manager.defaultGridData = &grid_;
            manager.cells = list;
            manager.extraItemSpawnTypes = {ItemType::ServableItem};
            object->SetActive(true);
        });
        world_->LoadSceneAsync("Board");
        world_->StepFrames(2);
        // Every cell holds an item of one of the sample board's servable chains.
        const int chains[] = {1, 2, 3, 5, 6};
        auto* board = BoardManager::Instance();
        for (Cell* cell : board->Cells()) {
            const int chain = chains[(cell->cellId.row * 7 + cell->cellId.column) % 5];
            cell->SetItem(*factory.GenerateItem(ItemId{chain, 1 + cell->cellId.column % 3}), true);
        }
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
        std::filesystem::remove_all(dir_);
    }

protected:
    std::filesystem::path dir_;
    std::unique_ptr<engine::World> world_;
    data::DefaultGridData grid_;
};

BENCHMARK_DEFINE_F(FullBoard, MergeFromDropToSave)(benchmark::State& state) {
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    Cell& from = *board->GetCell({4, 2});
    Cell& to = *board->GetCell({4, 3});
    const ItemId pair{2, 2};
    for (auto _ : state) {
        state.PauseTiming();
        from.baseItem()->SelfDestroy();
        to.baseItem()->SelfDestroy();
        from.SetItem(*factory->GenerateItem(pair), true);
        to.SetItem(*factory->GenerateItem(pair), true);
        state.ResumeTiming();

        from.baseItem()->SelfDestroy();
        to.baseItem()->SelfDestroy();
        BaseItem* merged = board->SpawnItemOnMerge(pair.Next(), to);
        board->CheckForOpenBox(to);
        board->OnItemMerge(*merged->baseItemDataSO(), to);
        board->SaveData();

        state.PauseTiming();
        // The source cell takes an item again, so the board stays full.
        from.SetItem(*factory->GenerateItem(pair), true);
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(FullBoard, MergeFromDropToSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
