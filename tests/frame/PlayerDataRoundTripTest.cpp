/*
 * Checks that the player's record survives saving and loading, and that damaged text costs as
 * little of it as possible. Each launch is a new test world over a key-value store that outlives
 * it, so a restart is simply a second world on the same store. Tests either save through
 * DataManager and read back, or write raw text into the store before a launch. Text that cannot be
 * read in full is copied to a numbered backup key, and what can be read is used.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/currency/CurrencyAssets.hpp"
#include "economy/store/LogCapture.hpp"
#include "support/ErrorLines.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/PlayerData.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::DataManager;
using frame::LoadingType;
using frame::PlayerData;
using tutorial::TutorialType;

namespace {

class PlayerDataSave : public ::testing::Test {
protected:
    // One launch of the game over the same store.
    DataManager& Launch(support::FrameTestWorld& w) {
        w.AddManager<frame::TimeManager>("TimeManager", LoadingType::Auto);
        // A fixed time takes the place of the server's answer, so the data manager loads without a
        // connectivity check.
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        return w.AddManager<DataManager>("DataManager", LoadingType::Manual, economy::CurrencyAssets::Defaults());
    }
    // Shared with the worlds rather than owned by one, so that what one launch saves is there for
    // the next.
    std::shared_ptr<platform::KeyValueStore> store = std::make_shared<platform::MemoryKeyValueStore>();
};

TEST_F(PlayerDataSave, FirstStartHasTheFreshDefaults) {
    support::FrameTestWorld w(store);
    DataManager& dm = Launch(w);
    EXPECT_TRUE(dm.IsLoaded());
    const PlayerData& p = DataManager::PlayerData();
    EXPECT_EQ(p.userName, "Zadar");
    EXPECT_EQ(p.userId, "NONE");
    // Optional parts are absent in a fresh record, whereas the lists and maps below exist and are
    // empty.
    EXPECT_FALSE(p.rewardMultiplierData);
    EXPECT_FALSE(*p.areasPlayerData);
    EXPECT_FALSE(p.gameplayData.boardPlayerData);
    EXPECT_TRUE(p.gameplayData.rewardStackData->empty());
    EXPECT_TRUE(p.tutorialPlayerDatas->empty());
    EXPECT_TRUE(p.discoveries->empty());
    EXPECT_TRUE(frame::PlayerPrefsHelper::SaveData());
}

TEST_F(PlayerDataSave, SavedRecordComesBackEqualAfterARestart) {
    // Holds a copy, because the record itself belongs to the launch that ends with the inner
    // block.
    std::optional<PlayerData> saved;
    {
        support::FrameTestWorld w(store);
        DataManager& dm = Launch(w);
        PlayerData& p = DataManager::PlayerData();
        p.userName = "Ilse";
        p.rewardMultiplierData = frame::OrderRewardMultiplierData{1.2f, 1.0f};
        frame::BoardPlayerData board;
        board.gridData.push_back({board::CellId(0, 3), {R"({"itemId":{"categoryId":16,"tier":2},"itemtype":1})"}});
        // A cell with an empty item text must come back as well, not be dropped.
        board.gridData.push_back({board::CellId(0, 4), {""}});
        p.gameplayData.boardPlayerData = board;
        // Single and grouped appends go to the same list in call order, so {21, 3} is expected at
        // index 2 after the restart.
        dm.AddRewardToRewardStack({18, 1});
        dm.AddRewardsToRewardStack({{19, 2}, {21, 3}});
        // Inserted out of number order: the saved map keeps this order.
        p.tutorialPlayerDatas.Change([](auto& tutorials) {
            tutorials[TutorialType::SourceMerge] = {TutorialType::SourceMerge, frame::TutorialState::Complete, 0, 1};
            tutorials[TutorialType::FirstOrderServe] = {TutorialType::FirstOrderServe, frame::TutorialState::Running, 2, 0};
        });
        p.discoveries.Change([](auto& discoveries) {
            discoveries[22][2] = true;
            // An entry that is present but false differs from a missing one, and the comparison
            // after the restart would notice its loss.
            discoveries[18][1] = false;
        });
        p.areasPlayerData.Set(platform::Json{{"areas", {{{"id", 1}, {"steps", 4}}}}});
        dm.SavePlayerData();
        // Taken after the save and before the world closes, so it matches what was written.
        saved.emplace(p);
    }
    const std::string text = store->GetString("DunmerePlayerData");
    // Nested item records are JSON text inside a string; enum keys by name, in insertion order.
    EXPECT_NE(text.find(R"("itemData":"{\"itemId\":{\"categoryId\":16,\"tier\":2},\"itemtype\":1}")"), std::string::npos)
        << text;
    EXPECT_LT(text.find("\"SourceMerge\""), text.find("\"FirstOrderServe\""));
    // The value is a float; the text must show the short 1.2, not the long digits that widening to
    // double would give.
    EXPECT_NE(text.find(R"("currentMultiplier":1.2)"), std::string::npos);

    support::FrameTestWorld w(store);
    Launch(w);
    // Compares the whole record, so a member that is saved but not read back, or the reverse,
    // fails here.
    EXPECT_EQ(DataManager::PlayerData(), *saved);
    ASSERT_EQ(DataManager::GameplayData().rewardStackData->size(), 3u);
    EXPECT_EQ(DataManager::GameplayData().rewardStackData->at(2), (board::ItemId{21, 3}));
}

TEST_F(PlayerDataSave, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // A record as another build might leave it: most members missing, one unknown, and one list
    // nested inside an otherwise empty gameplay part.
    store->SetString("DunmerePlayerData", R"({"userId":"u-7","futureFeature":{"x":1},"gameplayData":{"rewardStackData":[{"categoryId":17,"tier":5}]}})");
    support::FrameTestWorld w(store);
    Launch(w);
    const PlayerData& p = DataManager::PlayerData();
    EXPECT_EQ(p.userName, "Zadar");
    EXPECT_EQ(p.userId, "u-7");
    ASSERT_EQ(p.gameplayData.rewardStackData->size(), 1u);
    EXPECT_EQ(p.gameplayData.rewardStackData->at(0).tier, 5);
    EXPECT_EQ(p.gameplayData.ordersPlayerData, orders::OrdersPlayerData{});
}

TEST_F(PlayerDataSave, TextThatDoesNotParseIsKeptAsABackupAndAFreshRecordIsUsed) {
    // The text breaks off before its closing braces, so the parser rejects it as a whole and no
    // member can be rescued.
    const std::string broken = R"({"userName": "Ilse", "gameplayData": {"rewardStackData": "oops")";
    store->SetString("DunmerePlayerData", broken);
    store->SetString("DunmerePlayerData_Corrupt_1", "an older one");
    support::FrameTestWorld w(store);
    DataManager& dm = Launch(w);
    EXPECT_TRUE(dm.IsLoaded());
    EXPECT_EQ(DataManager::PlayerData().userName, "Zadar");
    // The first number is already taken, so the backup goes to the next one and the older copy is
    // not overwritten.
    EXPECT_EQ(dm.CorruptBackupKey(), "DunmerePlayerData_Corrupt_2");
    EXPECT_EQ(store->GetString("DunmerePlayerData_Corrupt_2"), broken);
    EXPECT_EQ(store->GetString("DunmerePlayerData_Corrupt_1"), "an older one");
    // The stored text itself stays until the game saves again.
    EXPECT_EQ(store->GetString("DunmerePlayerData"), broken);

    // A root that is not an object is as unreadable as broken JSON.
    EXPECT_FALSE(PlayerData::FromJson(R"(["Ilse"])"));
}

// A saved order list nested tens of thousands of levels deep (a little over 100 KB) is refused while it is
// parsed, before anything walks it: the game starts on a fresh record and keeps the text aside.
TEST_F(PlayerDataSave, ARecordNestedTooDeepIsKeptAsABackupAndTheGameStarts) {
    // 60000 opening brackets, each closed again: the JSON is well formed, and its depth alone is
    // the reason for refusing it.
    const std::string text = R"({"userName":"Ilse","gameplayData":{"poolOrdersPlayerData":{"4":{"activeOrders":)" +
                             std::string(60000, '[') + std::string(60000, ']') + "}}}}";
    support::GameHarness game;
    game.store().SetString(frame::PrefsConstant::PlayerData, text);
    support::LogCapture log;
    ASSERT_TRUE(game.BootToBoard());
    const DataManager& dm = *DataManager::Instance();
    EXPECT_EQ(DataManager::PlayerData().userName, "Zadar");
    // An empty key would mean that no backup was made, and the lookup on the next line would prove
    // nothing.
    ASSERT_FALSE(dm.CorruptBackupKey().empty());
    EXPECT_EQ(game.store().GetString(dm.CorruptBackupKey()), text);
    EXPECT_TRUE(log.Has("The saved player data does not parse (nested more than 64 levels deep)")) << log.Text();
}

TEST_F(PlayerDataSave, AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestIsKept) {
    // Three members are bad: a number as the user name, a pool key that is not a number and a text
    // as the tutorial state. Their neighbours are valid and must survive.
    store->SetString("DunmerePlayerData",
                     R"({"userName":5,"userId":"u-7","gameplayData":{"rewardStackData":[{"categoryId":17,"tier":5}],)"
                     R"("boardPlayerData":{"gridData":[{"cellId":{"row":1,"column":2},"data":{"itemData":""}}]},)"
                     R"("poolOrdersPlayerData":{"one":{},"4":{"k":1}}},)"
                     R"("tutorialPlayerDatas":{"SourceMerge":{"type":3,"state":"done","lastRunningStep":2},)"
                     R"("FutureTutorial":{"type":40,"state":2,"extra":[1]}},"discoveries":{"22":{"2":true}}})");
    support::LogCapture log;
    support::FrameTestWorld w(store);
    DataManager& dm = Launch(w);
    const PlayerData& p = DataManager::PlayerData();
    // A backup is made even though the record is usable, because the next save would replace the
    // bad members with defaults.
    EXPECT_EQ(dm.CorruptBackupKey(), "DunmerePlayerData_Corrupt_1");
    EXPECT_EQ(p.userName, "Zadar");
    EXPECT_EQ(p.userId, "u-7");
    ASSERT_EQ(p.gameplayData.rewardStackData->size(), 1u);
    ASSERT_TRUE(p.gameplayData.boardPlayerData);
    EXPECT_EQ(p.gameplayData.boardPlayerData->gridData.at(0).cellId, board::CellId(1, 2));
    // Pool "4" stays and pool "one" is dropped; one bad key does not cost the whole map.
    EXPECT_EQ(p.gameplayData.poolOrdersPlayerData.size(), 1u);
    const frame::TutorialPlayerData& merge = p.tutorialPlayerDatas->at(TutorialType::SourceMerge);
    // The damage is limited to the single member: the state falls back to its default, while the
    // step beside it is read.
    EXPECT_EQ(merge.state, frame::TutorialState::None);
    EXPECT_EQ(merge.lastRunningStep, 2);
    EXPECT_TRUE(p.discoveries->at(22).at(2));
    // The log gives the full path of each rejected member, so the damaged spot can be found in the
    // backup.
    for (const char* member : {"userName", "gameplayData.poolOrdersPlayerData.one", "tutorialPlayerDatas.SourceMerge.state"})
        EXPECT_TRUE(log.Has(member)) << member << " is not named in the log:\n" << log.Text();

    // The tutorial this build does not know goes back into the save as it was.
    dm.SavePlayerData();
    EXPECT_NE(store->GetString("DunmerePlayerData").find(R"("FutureTutorial":{"type":40,"state":2,"extra":[1]})"),
              std::string::npos)
        << store->GetString("DunmerePlayerData");
}

// A member that does not read keeps its default, which the next save writes; the stored text is kept aside
// first, once however many launches pass before that save.
TEST_F(PlayerDataSave, ATextWithMembersThatDoNotReadIsKeptAsideBeforeTheSaveReplacesThem) {
    struct Case {
        const char* name;
        const char* text;
        const char* member;  // what the log names
    };
    const Case cases[] = {
        {"order list as a string",
         R"({"userId":"u-7","gameplayData":{"poolOrdersPlayerData":{"1":{"stackedOrders":"three orders"}}}})",
         "gameplayData.poolOrdersPlayerData.1.stackedOrders"},
        {"collection entry as yes", R"({"userId":"u-7","discoveries":{"22":{"2":"yes","3":true}}})", "discoveries.22.2"},
        {"list longer than any game makes",
         nullptr,  // made below
         "gameplayData.rewardStackData"},
    };
    std::string longList = R"({"userId":"u-7","gameplayData":{"rewardStackData":[)";
    // The loop includes the limit itself, so the list has one entry more than is allowed. The
    // entries are empty objects, which leaves the length as the thing being tested.
    for (size_t i = 0; i <= platform::LONGEST_SAVED_LIST; ++i) longList += i ? ",{}" : "{}";
    longList += "]}}";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text ? c.text : longList;
        // A new store for each case, so the backup numbers start at 1 again.
        store = std::make_shared<platform::MemoryKeyValueStore>();
        store->SetString("DunmerePlayerData", text);
        // Nothing is saved between the two launches, so the second finds the same text, reports
        // the same key and makes no second copy.
        for (int launch = 0; launch < 2; ++launch) {
            support::ErrorLines log;
            support::FrameTestWorld w(store);
            DataManager& dm = Launch(w);
            EXPECT_EQ(dm.CorruptBackupKey(), "DunmerePlayerData_Corrupt_1") << "launch " << launch;
            EXPECT_TRUE(log.Has(c.member)) << log.Text();
            EXPECT_TRUE(log.Has("DunmerePlayerData_Corrupt_1")) << log.Text();
            EXPECT_EQ(DataManager::PlayerData().userId, "u-7");
        }
        EXPECT_FALSE(store->HasKey("DunmerePlayerData_Corrupt_2"));
        {
            support::FrameTestWorld w(store);
            DataManager& dm = Launch(w);
            // This save writes the defaults in place of the unreadable members; from here on the
            // original values exist only in the backup.
            dm.SavePlayerData();
        }
        EXPECT_EQ(store->GetString("DunmerePlayerData_Corrupt_1"), text);
        // The saved text must parse before the last launch, or that launch would start on a fresh
        // record and report another backup.
        ASSERT_TRUE(PlayerData::FromJson(store->GetString("DunmerePlayerData")));
        support::ErrorLines log;
        support::FrameTestWorld w(store);
        DataManager& dm = Launch(w);
        // An empty key shows that the launch found nothing unreadable in the new save, so the
        // backup is not repeated for ever.
        EXPECT_TRUE(dm.CorruptBackupKey().empty()) << "the save holds only what read: " << log.Text();
    }
}

TEST_F(PlayerDataSave, MaterialQueriesAndRewardStackAppends) {
    support::FrameTestWorld w(store);
    DataManager& dm = Launch(w);
    // A material that was never set counts as 0 and needs no entry beforehand.
    EXPECT_EQ(DataManager::GetMaterialValue(203), 0);
    EXPECT_FALSE(DataManager::IsMaterialEnough({203, 1}));
    DataManager::SetMaterialValue(203, 4);
    EXPECT_EQ(DataManager::GetMaterialValue(203), 4);
    // Having exactly the required amount is enough: 4 of 4 passes, 5 of 4 does not.
    EXPECT_TRUE(DataManager::IsMaterialEnough({203, 4}));
    EXPECT_FALSE(DataManager::IsMaterialEnough({203, 5}));

    dm.AddCurrency(economy::CurrencyRewardData(4, 15));
    // The 15 are added to the 100 coins of a fresh record, which gives 115.
    EXPECT_EQ(DataManager::Coin()->Value(), 115);
}

}  // namespace
