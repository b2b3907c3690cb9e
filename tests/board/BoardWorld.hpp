// A small board for the board's tests: the frame's store, clock and DataManager, a catalogue, sprite
// and price tables of a few test chains, the item factory with the test kinds, and a board scene of
// rows x columns cells that can be loaded and unloaded like the game's.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "platform/Json.hpp"

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/IBoxItem.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "data/DefaultGridData.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "TestItems.hpp"

namespace dunmere::board::fakes {

// A record with members of its own, like a source's.
struct SourceRecord : BaseItemPlayerData {
    bool canSpawn = true;
    int32_t stackIndex = 0;
    std::vector<ItemSpawnData> itemSpawnDatas;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override {
        j["canSpawn"] = canSpawn;
        j["stackIndex"] = stackIndex;
        j["itemSpawnDatas"] = itemSpawnDatas;
    }
    void ReadMembers(const nlohmann::ordered_json& j) override {
        ReadRecordMember(j, "canSpawn", canSpawn);
        ReadRecordMember(j, "stackIndex", stackIndex);
        ReadRecordMember(j, "itemSpawnDatas", itemSpawnDatas);
    }
};
using SourceItem = TestItem<ItemType::SimpleSource, SourceRecord>;
using AutoSourceItem = TestItem<ItemType::AutomaticSource>;
using BubbleItem = TestItem<ItemType::Bubble>;

struct BoxRecord : BaseItemPlayerData {
    int32_t spriteIndex = 0;
    ItemType spawnItemType = ItemType::None;

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override {
        j["spriteIndex"] = spriteIndex;
        j["spawnItemType"] = static_cast<int32_t>(spawnItemType);
    }
    void ReadMembers(const nlohmann::ordered_json& j) override {
        ReadRecordMember(j, "spriteIndex", spriteIndex);
        ReadRecordMember(j, "spawnItemType", spawnItemType);
    }
};
class BoxItem : public TestItem<ItemType::BoxItem, BoxRecord>, public IBoxItem {
public:
    bool CanItemMerge() const override { return false; }
    bool CanOpen() const override { return !MyCell() || !MyCell()->CanOpenByLevel(); }
    void OpenBox() override { ++opened; }
    int opened = 0;
};

// "Tools" (16): four plain tiers, tier 2 adds an extra Tools 1 on merge, tier 4 is the last.
// "Sources" (51): two tiers of sources. "Pumps" (52): one automatic source. A second container lists
// "Tools" again (never asked) and "Late" (17).
inline const char* TEST_CATALOGUE = R"({"categories": [
  {"categoryId": 16, "categoryName": "Tools", "generateByIds": [{"categoryId": 51, "tier": 1}], "items": [
    {"Itemtype": 1, "itemName": "Bolt", "canSell": true},
    {"Itemtype": 1, "itemName": "Wrench", "canSell": true, "canSpawnExtraItem": true, "extraItemId": {"categoryId": 16, "tier": 1}},
    {"Itemtype": 1, "itemName": "Hammer", "canSell": true},
    {"Itemtype": 1, "itemName": "Toolbox", "canSell": true, "isMaxItem": true}]},
  {"categoryId": 51, "categoryName": "Sources", "items": [{"Itemtype": 12, "itemName": "Shed"}, {"Itemtype": 12, "itemName": "Workshop"}]},
  {"categoryId": 52, "categoryName": "Pumps", "items": [{"Itemtype": 13, "itemName": "Pump"}]}
]})";
inline const ItemId BOLT{16, 1};
inline const ItemId WRENCH{16, 2};
inline const ItemId HAMMER{16, 3};
inline const ItemId TOOLBOX{16, 4};
inline const char* LATE_CATALOGUE = R"({"categories": [
  {"categoryId": 16, "categoryName": "Other Tools", "items": [{"Itemtype": 1}, {"Itemtype": 1}, {"Itemtype": 1}, {"Itemtype": 1}, {"Itemtype": 1}, {"Itemtype": 1}]},
  {"categoryId": 17, "categoryName": "Late", "items": [{"Itemtype": 1, "itemName": "Late One"}]}
]})";
inline const char* TEST_PRICES = R"({"sellingCurrencyId": 4, "buyCurrencyId": 5, "orderCurrencyId": 4,
  "itemCostDatas": [{"categoryId": 16, "sellingCostData": [2, 4, 6, 8, 10], "buyCostData": [3], "orderCostData": [10, 20, 5]}]})";
inline const char* TEST_SPRITES = R"({"categories": [{"categoryId": 16, "spriteDatas": ["emoji:🔩", "emoji:🔧", "emoji:🔨", "emoji:🧰"]}],
  "tierColours": [[255, 0, 0], [0, 255, 0]], "currencies": {"4": "emoji:🪙"}})";

// The saved text of an item record.
inline std::string Record(int categoryId, int tier, ItemType type, nlohmann::ordered_json members = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json j = {{"itemId", {{"categoryId", categoryId}, {"tier", tier}}}, {"itemtype", static_cast<int>(type)}};
    for (auto& [k, v] : members.items()) j[k] = v;
    return j.dump();
}

class BoardWorld {
public:
    struct Options {
        std::shared_ptr<platform::KeyValueStore> store;
        int rows = 3, columns = 3;
        // Pool sizes of the test kinds.
        int initialPoolSize = 4, regeneratePoolSize = 2;
        // Level-locked cells of the scene and the level that opens each.
        std::vector<std::pair<CellId, int>> lockedCells;
        // Templates of further kinds (or in place of a test kind), each with a pool.
        std::map<ItemType, ItemTemplate> templates;
        // Catalogue texts searched before the test chains.
        std::vector<std::string> catalogues;
        // Adds further objects to the board scene as it is built.
        std::function<void(engine::Scene&)> buildScene;
    };

    BoardWorld();
    explicit BoardWorld(Options options);
    ~BoardWorld();

    engine::World& world() { return *frame_.world; }
    std::shared_ptr<platform::KeyValueStore> store() { return frame_.store; }

    // The start layout: records by cell, row-major; empty texts are empty cells.
    void SetStartLayout(const std::vector<std::string>& records, std::vector<ItemId> rewardStack = {});
    // Loads the board scene and steps until every cell has loaded its item.
    void LoadBoard();
    void UnloadBoard();

    BoardManager& board() { return *BoardManager::Instance(); }
    BoardItemHandler& registry() { return *BoardItemHandler::Instance(); }
    ItemFactory& factory() { return *ItemFactory::Instance(); }
    Cell& At(int row, int column) { return *board().GetCell(CellId(row, column)); }
    // The record text of each cell as saved in the store, row-major; cells the save lacks are "-".
    std::vector<std::string> SavedCells() const;
    // The record text saved for one cell ("" for an empty cell).
    std::string SavedCell(int row, int column) const { return SavedCells()[size_t(row * grid.column + column)]; }
    // The saved record of one cell read as a record of its kind; one that does not read fails the test.
    template <typename Record> Record SavedRecord(int row, int column) const {
        Record record;
        EXPECT_TRUE(record.FromText(SavedCell(row, column))) << "cell " << row << ", " << column;
        return record;
    }
    frame::PlayerData SavedPlayerData() const;
    int Coins() const;
    void SetCoins(int coins);
    // An item made by the factory and put in the cell (saved).
    BaseItem& Place(ItemId itemId, int row, int column);
    // A manager of the boot scene on its own object, with a loader of the type.
    template <typename T, typename... Args> T& AddManager(const std::string& name, frame::LoadingType type, Args&&... args) {
        return frame_.AddManager<T>(name, type, std::forward<Args>(args)...);
    }

    data::DefaultGridData grid;
    Options options;

private:
    support::FrameTestWorld frame_;
};

}  // namespace dunmere::board::fakes
