#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/BoardServices.hpp"
#include "board/materials/MaterialChestItem.hpp"
#include "board/materials/MaterialItem.hpp"
#include "board/materials/MaterialsBoard.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/DataManager.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using materials::MaterialBalanceManager;
using materials::MaterialsPlayerData;
using materials::RequiredMaterialData;
using Json = nlohmann::ordered_json;

namespace {

MaterialsPlayerData SavedInventory(BoardWorld& world) {
    return MaterialsPlayerData::FromJson(*world.SavedPlayerData().materialsPlayerData);
}

void SetStock(std::vector<std::pair<int, int>> stock) {
    MaterialsPlayerData inventory;
    for (auto [id, amount] : stock) inventory.materialsData.Set(id, amount);
    MaterialBalanceManager::SaveData(inventory);
}

}  // namespace

// The inventory never goes below 0, an id never held is never enough, and a damaged entry is left out
// without losing the rest.
TEST(MaterialInventory, KeepsAmountsAtZeroOrAboveAndReadsPastBadEntries) {
    MaterialsPlayerData inventory;
    inventory.UpdateMaterialQuantity(201, -3);
    inventory.AddMaterial({202, 4});
    inventory.OnMaterialUsed({202, 10});
    EXPECT_EQ(inventory.materialsData.Find(201), 0);
    EXPECT_EQ(inventory.materialsData.Find(202), 0);
    EXPECT_TRUE(inventory.IsMaterialEnough({201, 0}));
    EXPECT_FALSE(inventory.IsMaterialEnough({203, 0}));

    const Json stored = Json::parse(R"({"materialsData": {"201": 7, "wood": 3, "202": "x", "203": 2},
                                        "remainStackTarget": [1, 2]})");
    const MaterialsPlayerData read = MaterialsPlayerData::FromJson(stored);
    EXPECT_EQ(read.materialsData.Entries(), (std::vector<std::pair<int32_t, int32_t>>{{201, 7}, {203, 2}}));
    EXPECT_TRUE(read.remainStackTarget.Entries().empty());
    EXPECT_EQ(MaterialsPlayerData::FromJson(read.ToJson()), read);
}

// A tap on a selected material item adds its whole reward (not 1 per item) and empties its cell in the save.
TEST(MaterialItems, CollectingAddsTheTiersRewardAndEmptiesTheCell) {
    MaterialsBoard board;
    board->SetStartLayout({Record(201, 2, ItemType::MaterialItem)});
    board->LoadBoard();
    SetStock({{201, 4}});
    auto* pile = dynamic_cast<materials::MaterialItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(pile, nullptr);

    pile->OnPointerSecondClick();

    EXPECT_TRUE(board->At(0, 0).IsEmpty());
    EXPECT_EQ(board->SavedCells()[0], "");
    EXPECT_EQ(SavedInventory(*board).materialsData.Find(201), 9);
    EXPECT_EQ(frame::DataManager::GetMaterialValue(201), 9);
}

struct ContentsRow {
    const char* name;
    std::vector<RequiredMaterialData> running, next;
    std::vector<std::pair<int, int>> stock;
    // The materials of priority 0 and 1; 0 where any other material may be drawn.
    int first, second;
};

class ChestContentsByNeeds : public ::testing::TestWithParam<ContentsRow> {};

// The chest leans on what the town needs, net of what the player holds, and draws the rest at random;
// its tier lists give two tier-1 items of the first material and a tier-2 item of the second.
TEST_P(ChestContentsByNeeds, LeanOnTheTownsNeeds) {
    const ContentsRow& row = GetParam();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        spawners::SeedSpawnerRandom(seed);
        MaterialsBoard board;
        board.running = row.running;
        board.next = row.next;
        board->SetStartLayout({});
        board->LoadBoard();
        SetStock(row.stock);

        const auto items = board.balance->GetMaterialChestSpawnItems({{1, 1}, {2}});

        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0], items[1]);
        EXPECT_EQ(items[0].tier, 1);
        EXPECT_EQ(items[2].tier, 2);
        const std::set<int> known = {201, 202, 203};
        EXPECT_TRUE(known.count(items[0].categoryId));
        EXPECT_TRUE(known.count(items[2].categoryId));
        EXPECT_NE(items[0].categoryId, items[2].categoryId);
        if (row.first) {
            EXPECT_EQ(items[0].categoryId, row.first);
        }
        if (row.second) {
            EXPECT_EQ(items[2].categoryId, row.second);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TownNeeds, ChestContentsByNeeds,
    ::testing::Values(ContentsRow{"None", {}, {}, {}, 0, 0},
                      ContentsRow{"OneRunningStep", {{202, 3}}, {}, {}, 202, 0},
                      // Wood 3 is covered by the 4 held and leaves 1 over, so wood 5 still wants 4 and leads.
                      ContentsRow{"CoveredNeedLeavesWhatIsOver", {{201, 3}}, {{201, 5}}, {{201, 4}}, 201, 0},
                      ContentsRow{"SeveralSteps", {{203, 2}, {201, 1}}, {{202, 6}}, {{201, 1}}, 203, 202},
                      ContentsRow{"UnknownIdsArePassedOver", {{999, 4}, {203, 1}}, {}, {}, 203, 0}),
    support::CaseName{});

// The order stacks' remaining targets fill up the priorities the town leaves open, the largest first.
TEST(ChestContents, StackTargetsFillOpenPriorities) {
    MaterialsBoard board;
    board.balance->materialTargetsData = {{7, {{202, 5}, {203, 9}}}};
    board->SetStartLayout({});
    board->LoadBoard();
    SetStock({{202, 1}});
    board.balance->RefreshRemainUseOnStackUnlock(7);
    EXPECT_EQ(SavedInventory(*board).remainStackTarget.Entries(),
              (std::vector<std::pair<int32_t, int32_t>>{{202, 4}, {203, 9}}));

    const auto items = board.balance->GetMaterialChestSpawnItems({{1}, {1}});
    EXPECT_EQ(items, (std::vector<ItemId>{{203, 1}, {202, 1}}));

    // A new brick of glass lowers its target; a material without a target is left alone.
    board.balance->OnMaterialCreated({203, 2});
    board.balance->OnMaterialCreated({201, 2});
    EXPECT_EQ(MaterialBalanceManager::Inventory().remainStackTarget.Entries(),
              (std::vector<std::pair<int32_t, int32_t>>{{202, 4}, {203, 7}}));
}

// Contents are never empty: a lone material serves every priority, tier lists beyond the priorities are
// cut, and with no material configured nor needed a first tier of a known chain is given.
TEST(ChestContents, AreNeverEmpty) {
    MaterialsBoard board;
    board->SetStartLayout({});
    board->LoadBoard();
    board.balance->materials = {202};
    EXPECT_EQ(board.balance->GetMaterialChestSpawnItems({{1, 1}, {2}}),
              (std::vector<ItemId>{{202, 1}, {202, 1}, {202, 2}}));
    EXPECT_EQ(board.balance->GetMaterialChestSpawnItems({{2}}), (std::vector<ItemId>{{202, 2}}));
    EXPECT_EQ(board.balance->GetMaterialChestSpawnItems({{}, {}}), (std::vector<ItemId>{{202, 1}}));
    board.balance->materials = {};
    EXPECT_EQ(board.balance->GetMaterialChestSpawnItems({{3}, {3}}), (std::vector<ItemId>{{201, 1}}));
}

// Holdings count every material item on the board and in storage as one, whatever its tier.
TEST(ChestContents, BoardAndStoredItemsCountOneEach) {
    MaterialsBoard board;
    board->SetStartLayout({Record(202, 2, ItemType::MaterialItem), Record(202, 1, ItemType::MaterialItem)});
    board->LoadBoard();
    board::services::Gameplay().storagePlayerData.storageItemsData = {
        Record(203, 2, ItemType::MaterialItem), Record(203, 1, ItemType::SimpleItem), "not json"};
    SetStock({{201, 3}});
    const auto holdings = board.balance->FillMaterialsValue();
    EXPECT_EQ(holdings.Entries(), (std::vector<std::pair<int32_t, int32_t>>{{201, 3}, {202, 2}, {203, 1}}));
}

// The chest gives its decided items one per tap into the nearest empty cell and leaves after the last;
// on a full board it decides, gives nothing and keeps its contents for the next tap with room.
TEST(MaterialChest, GivesOneItemPerTapAndLeavesAfterTheLast) {
    MaterialsBoard board(1, 3);
    board.running = {{201, 9}};
    board.next = {{203, 9}};
    board->SetStartLayout({Record(110, 1, ItemType::MaterialChest), Record(16, 1, ItemType::SimpleItem),
                           Record(16, 1, ItemType::SimpleItem)});
    board->LoadBoard();
    auto* chest = dynamic_cast<materials::MaterialChestItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(chest, nullptr);

    chest->OnPointerSecondClick();
    EXPECT_EQ(chest->record()->remaningToSpawn, (std::vector<ItemId>{{201, 1}, {201, 1}, {203, 2}}));
    EXPECT_EQ(Json::parse(board->SavedCells()[0])["remaningToSpawn"], Json::array());

    board->At(0, 1).baseItem()->SelfDestroy();
    chest->OnPointerSecondClick();
    ASSERT_NE(board->At(0, 1).baseItem(), nullptr);
    EXPECT_EQ(board->At(0, 1).baseItem()->itemId(), BRICK);
    EXPECT_EQ(Json::parse(board->SavedCells()[0])["remaningToSpawn"].size(), 2u);

    board->At(0, 1).baseItem()->SelfDestroy();
    chest->OnPointerSecondClick();
    board->At(0, 1).baseItem()->SelfDestroy();
    chest->OnPointerSecondClick();
    EXPECT_EQ(board->At(0, 1).baseItem()->itemId(), (ItemId{203, 2}));
    EXPECT_TRUE(board->At(0, 0).IsEmpty());
    EXPECT_EQ(board->SavedCells()[0], "");
}

// A chest saved with decided contents gives them after a restart, less the ids the catalogue dropped.
TEST(MaterialChest, ReloadedContentsAreCheckedAgainstTheCatalogue) {
    MaterialsBoard board(1, 2);
    board->SetStartLayout(
        {Record(110, 1, ItemType::MaterialChest,
                {{"remaningToSpawn",
                  Json::parse(R"([{"categoryId": 77, "tier": 1}, {"categoryId": 202, "tier": 2}])")}})});
    board->LoadBoard();
    auto* chest = dynamic_cast<materials::MaterialChestItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->record()->remaningToSpawn, (std::vector<ItemId>{{202, 2}}));

    chest->OnPointerSecondClick();
    ASSERT_NE(board->At(0, 1).baseItem(), nullptr);
    EXPECT_EQ(board->At(0, 1).baseItem()->itemId(), (ItemId{202, 2}));
    EXPECT_TRUE(board->At(0, 0).IsEmpty());
}
