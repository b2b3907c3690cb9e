/*
 * Drives chests by taps on a ChestWorld and checks what lands on the board, what the cell saves
 * and what is logged. A chest gets there either placed new on a loaded board, or as a saved record
 * in the start layout, which has to be set before LoadBoard. Tests that start from a record step
 * two frames before they look at the cell. A LogCapture has to exist before the step whose message
 * it is to hold, so its place in a test shows when that message is expected.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChestWorld.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "platform/FrameCommit.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::items;
using namespace dunmere::board::items::testing;
using nlohmann::ordered_json;

namespace {

ordered_json Id(ItemId id) { return {{"categoryId", id.categoryId}, {"tier", id.tier}}; }

// The counts are what is still to be given, not what was given: Left({{BOLT, 0}, {WRENCH, 1}})
// describes a chest with one Wrench to go.
ordered_json Left(std::vector<std::pair<ItemId, int>> counts) {
    ordered_json list = ordered_json::array();
    for (auto [id, count] : counts) list.push_back({{"itemId", Id(id)}, {"count", count}});
    return list;
}

// The saved text of an open chest of the kind with the given members.
std::string OpenRecord(ItemId id, ItemType type, ordered_json members) {
    // This flag makes it the record of an opened chest, so a tap gives an item instead of starting
    // the timer.
    members["canItemSpawn"] = true;
    return fakes::Record(id.categoryId, id.tier, type, members);
}

TEST(DynamicChest, GivesItsDrawnNumberOfItemsByWeight) {
    spawners::SeedSpawnerRandom(7);
    ChestWorld w({.rows = 3, .columns = 4});
    w.LoadBoard();
    std::set<int> counts;
    int bolts = 0, wrenches = 0;
    // The weights are drawn apart from the seeded count, so enough rounds keep the ratio check far from chance.
    for (int round = 0; round < 200; ++round) {
        auto& chest = w.PlaceChest<DynamicChestItem>(LUCKY_CHEST, 0, 0);
        EXPECT_FALSE(chest.IsOpen());  // the timer flag's default
        // Read before the first tap, because the chest leaves the board with its last item.
        const int count = chest.record()->remainingItemToSpawn;
        counts.insert(count);
        chest.FinishCoolDown();
        int taps = 0;
        // The cell is checked before each tap, as the chest must not be used once it has left. The
        // bound of 10, well above the 3 items possible, ends the loop if a chest stays.
        while (w.At(0, 0).baseItem() && taps < 10) {
            chest.OnPointerSecondClick();
            ++taps;
        }
        EXPECT_EQ(taps, count);
        EXPECT_EQ(w.Given(), count);
        bolts += w.Count(BOLT);
        wrenches += w.Count(WRENCH);
        // Clears the given items, so the next round counts from 0 and has room again.
        for (BaseItem* item : w.registry().GetBoardItems()) item->SelfDestroy();
    }
    // min 2, max 4: 2 or 3 items, never 4.
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
    // Weights 1 and 3.
    EXPECT_GT(wrenches, 2 * bolts);
    // The ratio check above would also hold with no Bolt at all, so the lighter item needs its own
    // check.
    EXPECT_GT(bolts, 0);
}

// The saved -3 is read as 0, yet the chest is still there after loading: a tap gives one item and
// then it goes. A static chest with nothing left is gone without a tap.
TEST(DynamicChest, ALoadedChestWithNoneLeftGivesOneMoreAndLeaves) {
    ChestWorld w;
    w.SetStartLayout({OpenRecord(LUCKY_CHEST, ItemType::DynamicChestItem, {{"remainingItemToSpawn", -3}})});
    support::LogCapture log;
    w.LoadBoard();
    w.world().StepFrames(2);
    auto* chest = w.ChestAt<DynamicChestItem>(0, 0);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(log.Has("is below 0; 0 is used"));
    chest->OnPointerSecondClick();
    EXPECT_EQ(w.Given(), 1);
    EXPECT_EQ(w.At(0, 0).baseItem(), nullptr);
}

TEST(DynamicChest, ContentErrorsAreLoggedAndTheChestGivesNothing) {
    struct Row {
        const char* name;
        ItemId id;
        const char* logged;
    };
    const Row rows[] = {{"min above max", UPSIDE_CHEST, "min 4 is above max 2"},
                        {"no weight", WEIGHTLESS_CHEST, "no item has a weight above 0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made before the world, because the content error is expected while the world is being
        // set up, before a chest of that kind is placed.
        support::LogCapture log;
        ChestWorld w;
        EXPECT_TRUE(log.Has(row.logged));
        w.LoadBoard();
        auto& chest = w.PlaceChest<DynamicChestItem>(row.id, 1, 1);
        // Both kinds have their timer turned off, so the single tap below is already a giving tap.
        EXPECT_TRUE(chest.IsOpen());
        chest.OnPointerSecondClick();
        EXPECT_EQ(w.Given(), 0);
        EXPECT_EQ(w.At(1, 1).baseItem(), nullptr);
        // The saved cell is emptied too, otherwise the useless chest would come back with the next
        // load.
        EXPECT_EQ(w.SavedCell(1, 1), "");
    }
}

TEST(Chests, ASpentChestLoadedAgainLeavesWithoutGivingAnything) {
    struct Row {
        const char* name;
        std::string record;
        const char* logged;
    };
    // An item chest's spawnCount counts groups, the empty one included, so 4 means finished and 9
    // is treated the same. The closed static chest leaves although it was never opened, and the
    // dynamic one leaves despite its 2 remaining items because its content cannot be drawn from.
    const Row rows[] = {
        {"static, all used", OpenRecord(TOOL_CHEST, ItemType::StaticChestItem, {{"spawnedItems", Left({{BOLT, 0}, {WRENCH, 0}})}}),
         "nothing left to give"},
        {"static, below 0", OpenRecord(TOOL_CHEST, ItemType::StaticChestItem, {{"spawnedItems", Left({{BOLT, -2}, {WRENCH, 0}})}}),
         "is below 0; 0 is used"},
        {"hero, all used", OpenRecord(HERO_CHEST, ItemType::HeroChestItem, {{"spawnedItems", Left({{HAMMER, 0}})}}),
         "nothing left to give"},
        {"closed static, all used", fakes::Record(106, 1, ItemType::StaticChestItem, {{"spawnedItems", Left({{BOLT, 0}})}}),
         "nothing left to give"},
        {"item chest, every group", fakes::Record(109, 1, ItemType::ItemChestItem, {{"spawnCount", 4}}), "every group given"},
        {"item chest, beyond", fakes::Record(109, 1, ItemType::ItemChestItem, {{"spawnCount", 9}}), "every group given"},
        {"dynamic, broken content", OpenRecord(UPSIDE_CHEST, ItemType::DynamicChestItem, {{"remainingItemToSpawn", 2}}),
         "nothing left to give"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChestWorld w;
        // The record is at index 4 of a board three columns wide, which is row 1, column 1.
        w.SetStartLayout({"", "", "", "", row.record});
        support::LogCapture log;
        w.LoadBoard();
        w.world().StepFrames(2);
        EXPECT_EQ(w.At(1, 1).baseItem(), nullptr);
        EXPECT_EQ(w.SavedCell(1, 1), "");
        EXPECT_EQ(w.Given(), 0);
        EXPECT_TRUE(log.Has(row.logged));
    }
}

// The counts are corrected one by one, not as a sum: -1 and 1 become 0 and 1, which leaves a
// Wrench to give. Added up raw they would make 0, and the chest would count as spent.
TEST(StaticChest, ACountBelowZeroIsReadAsZeroAndTheRestIsGiven) {
    ChestWorld w;
    w.SetStartLayout({OpenRecord(TOOL_CHEST, ItemType::StaticChestItem, {{"spawnedItems", Left({{BOLT, -1}, {WRENCH, 1}})}})});
    w.LoadBoard();
    w.world().StepFrames(2);
    auto* chest = w.ChestAt<StaticChestItem>(0, 0);
    ASSERT_NE(chest, nullptr);
    chest->OnPointerSecondClick();
    EXPECT_EQ(w.Count(WRENCH), 1);
    EXPECT_EQ(w.Given(), 1);
    EXPECT_EQ(w.At(0, 0).baseItem(), nullptr);
}

TEST(HeroChest, OpensLikeAStaticChestAndHasNoTierInItsTitle) {
    ChestWorld w;
    // The manager has to be there before the chest is placed, since placing the chest is what
    // makes character 241 seen.
    auto& heroes = w.world().PersistentScene().CreateGameObject("DiscoveryHeroManager")->AddComponent<town::discovery::DiscoveryHeroManager>(
        town::discovery::DiscoveryHeroTable::Parse(R"({"heroes": [{"characterId": 241}]})"));
    w.LoadBoard();
    auto& chest = w.PlaceChest<HeroChestItem>(HERO_CHEST, 1, 1);
    ASSERT_NE(heroes.GetPlayerHeroData(241), nullptr) << "the chest makes its hero seen";
    EXPECT_EQ(heroes.GetPlayerHeroData(241)->heroState, town::discovery::HeroState::Locked);
    EXPECT_EQ(chest.Panel().title, "Captain's Chest");
    // This tap only starts the 60 second timer; the Hammer comes with the tap after it has run
    // out.
    chest.OnPointerSecondClick();
    EXPECT_EQ(chest.Panel().description, "Merge to reach its next level. Chest is currently opening.");
    w.Pass(60);
    EXPECT_TRUE(chest.IsOpen());
    EXPECT_EQ(chest.Panel().description, "The captain's own.");
    chest.OnPointerSecondClick();
    EXPECT_EQ(w.Count(HAMMER), 1);
    EXPECT_EQ(w.At(1, 1).baseItem(), nullptr);
}

TEST(ItemChest, GivesOneItemOfEachGroupInTurnAcrossAReload) {
    ChestWorld w;
    w.LoadBoard();
    auto& chest = w.PlaceChest<ItemChestItem>(GIFT_CHEST, 1, 1);
    EXPECT_EQ(chest.Panel().title, "Gift Chest");
    // Bolt is in the first and the fourth group but is listed once.
    EXPECT_EQ(chest.baseItemDataSO()->GetSpwanItemList(), (std::vector<ItemId>{BOLT, WRENCH, HAMMER}));
    chest.OnPointerSecondClick();
    EXPECT_EQ(w.Count(BOLT), 1);
    EXPECT_EQ(chest.record()->spawnCount, 1);

    w.UnloadBoard();
    w.LoadBoard();
    // Fetched again from the cell, as the reference from before the unload belongs to the item of
    // the old board.
    auto* again = w.ChestAt<ItemChestItem>(1, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->record()->spawnCount, 1);
    again->OnPointerSecondClick();
    // The second group holds a Wrench and a Hammer and either may be drawn, so the sum is checked.
    EXPECT_EQ(w.Count(WRENCH) + w.Count(HAMMER), 1);
    // The empty third group is skipped: the fourth gives the last item and the chest leaves.
    again->OnPointerSecondClick();
    EXPECT_EQ(w.Count(BOLT), 2);
    EXPECT_EQ(w.Given(), 3);
    EXPECT_EQ(w.At(1, 1).baseItem(), nullptr);
    EXPECT_EQ(w.SavedCell(1, 1), "");
}

TEST(Chests, ABoardFullTapUsesNothing) {
    for (ItemId id : {BIG_TOOL_CHEST, GIFT_CHEST}) {
        SCOPED_TRACE(id.categoryId);
        ChestWorld w;
        w.LoadBoard();
        BaseItem& chest = w.Place(id, 1, 1);
        // Fills the eight cells around the chest, which stands on cell 4, the middle of the 3 by 3
        // board.
        for (int cell = 0; cell < 9; ++cell)
            if (cell != 4) w.Place({16, 4}, cell / 3, cell % 3);
        const std::string saved = w.SavedCell(1, 1);
        chest.OnPointerSecondClick();
        EXPECT_EQ(w.SavedCell(1, 1), saved);
        // The fillers are of the category that Given counts, so 8 means that nothing was added.
        EXPECT_EQ(w.Given(), 8);
        EXPECT_EQ(w.At(1, 1).baseItem(), &chest);
    }
}

TEST(Chests, AnItemThatCannotBeMadeIsNotTakenFromTheChest) {
    ChestWorld w;
    w.LoadBoard();
    auto& chest = w.PlaceChest<StaticChestItem>(ODD_CHEST, 1, 1);
    const std::string saved = w.SavedCell(1, 1);
    support::LogCapture log;
    chest.OnPointerSecondClick();
    EXPECT_TRUE(log.Has("which cannot be made"));
    EXPECT_EQ(w.SavedCell(1, 1), saved);
    EXPECT_EQ(chest.spawner()->GetAvailableQuantity(), 1);
    // Nine cells less the chest's own: the failed item has not taken up a cell.
    EXPECT_EQ(w.board().GetEmptyCells().size(), 8u);
}

}  // namespace
