#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderManager.hpp"
#include "orders/generators/PoolOrderGenerator.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using frame::DataManager;

namespace {

// Runs SQL on the store file of a game that is not running, as a player editing it would.
void EditStoreFile(const std::filesystem::path& dataDir, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(platform::SqliteKeyValueStore::FileIn(dataDir).c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// A first run that reaches the board and quits, leaving its save in `dir`.
void PlayOnce(const support::TempDir& dir) {
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(game.BootToBoard());
    game.Step(10);
}

}  // namespace

// A saved backlog of hundreds of thousands of orders (each without its key, so giving keys walks the whole
// list per order) is damage: start-up reaches the board with the list left out, named in the log, and the
// saved text kept aside.
TEST(DamagedSave, AHugeSavedOrderListIsLeftOutAndStartUpReachesTheBoard) {
    support::TempDir dir;
    PlayOnce(dir);
    std::string backlog = "[";
    for (int i = 0; i < 200'000; ++i) backlog += i ? ",{}" : "{}";
    backlog += "]";
    // The pool with id 1 is open from the start.
    EditStoreFile(dir.Path(), "UPDATE prefs SET value = json_set(value, '$.gameplayData.poolOrdersPlayerData.\"1\".stackedOrders', "
                              "json('" + backlog + "')) WHERE key = 'DunmerePlayerData'");

    support::ErrorLines log;
    support::GameHarness game({.dataDir = dir.Path()});
    ASSERT_TRUE(game.BootToBoard());
    game.Step(10);
    const auto* pool = orders::OrderManager::Instance()->GetOrderGenerator<orders::PoolOrderGenerator>()->Record();
    ASSERT_NE(pool, nullptr);
    EXPECT_LE(pool->stackedOrders.size(), 4u) << "the sample pool keeps at most 4 waiting";
    EXPECT_TRUE(log.Has("gameplayData.poolOrdersPlayerData.1.stackedOrders: 200000 entries")) << log.Text();
    const std::string& backupKey = DataManager::Instance()->CorruptBackupKey();
    ASSERT_FALSE(backupKey.empty());
    EXPECT_NE(game.store().GetString(backupKey).find(backlog), std::string::npos);
}

// Currencies stored out of their range (an edited store file) are brought into it as they load, each named
// in the log; one that holds no number starts again from its default.
TEST(DamagedSave, CurrenciesStoredOutOfRangeAreBroughtIntoItAsTheyLoad) {
    support::TempDir dir;
    PlayOnce(dir);
    EditStoreFile(dir.Path(), "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('Coins', 'int', -500), "
                              "('PlayerLevel', 'int', -3), ('Energy', 'int', -100000), ('Gems', 'int', 'lots'), "
                              "('XP', 'int', 1000000000000000)");

    {
        support::ErrorLines log;
        support::GameHarness game({.dataDir = dir.Path()});
        ASSERT_TRUE(game.BootToBoard());
        EXPECT_EQ(DataManager::Coin()->Value(), 0);
        EXPECT_EQ(DataManager::Level()->Value(), 0);
        EXPECT_GE(DataManager::Energy()->Value(), 0);
        EXPECT_LE(DataManager::Energy()->Value(), 1);  // at most the unit refilled while booting
        EXPECT_EQ(DataManager::Gems()->Value(), DataManager::Gems()->DefaultValue());
        EXPECT_EQ(DataManager::XP()->Value(), economy::Currency::HIGHEST_VALUE);
        for (const char* line : {"Coins holds -500", "PlayerLevel holds -3", "Energy holds -100000",
                                 "Gems holds no whole number", "XP holds 1000000000000000"})
            EXPECT_TRUE(log.Has(line)) << line << "\n" << log.Text();
    }

    // The store keeps the values brought into range: the next launch finds nothing to say.
    support::ErrorLines next;
    support::GameHarness restarted({.dataDir = dir.Path()});
    ASSERT_TRUE(restarted.BootToBoard());
    EXPECT_EQ(DataManager::Coin()->Value(), 0);
    EXPECT_EQ(DataManager::Gems()->Value(), DataManager::Gems()->DefaultValue());
    EXPECT_EQ(DataManager::XP()->Value(), economy::Currency::HIGHEST_VALUE);
    EXPECT_FALSE(next.Has(" holds ")) << next.Text();
}
