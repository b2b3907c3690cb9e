#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "platform/MemoryKeyValueStore.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "support/TempDir.hpp"

using namespace dunmere::platform;
using dunmere::support::TempDir;
namespace fs = std::filesystem;

namespace {

// Both stores keep the same promises.
class AnyStore : public testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<KeyValueStore> Make() {
        if (std::string_view(GetParam()) == "memory") return std::make_unique<MemoryKeyValueStore>();
        return std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dir.Path()));
    }
    TempDir dir;
};

TEST_P(AnyStore, KeepsEachKindByKey) {
    auto store = Make();
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(store->GetInt("Coins", 7), 7);
    EXPECT_EQ(store->GetString("Name", "none"), "none");

    const std::string big(64 * 1024, 'x');
    const std::string odd("quote ' \" ; DROP TABLE prefs; --\0tail", 37);
    EXPECT_TRUE(store->SetInt("Coins", -2147483647 - 1));
    EXPECT_TRUE(store->SetFloat("Music", 0.25f));
    EXPECT_TRUE(store->SetString("DunmerePlayerData", big));
    EXPECT_TRUE(store->SetString(odd, odd));
    EXPECT_TRUE(store->SetString("", ""));

    EXPECT_EQ(store->GetInt("Coins"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("Music"), 0.25f);
    EXPECT_EQ(store->GetString("DunmerePlayerData"), big);
    EXPECT_EQ(store->GetString(odd), odd);
    EXPECT_TRUE(store->HasKey(""));
    EXPECT_EQ(store->GetString("", "default"), "");
    EXPECT_EQ(store->KindOf("Music"), ValueKind::Float);

    // A read of another kind answers the default; a set of another kind replaces the value.
    EXPECT_EQ(store->GetString("Coins", "d"), "d");
    EXPECT_EQ(store->GetFloat("Coins", 1.5f), 1.5f);
    EXPECT_EQ(store->GetInt("Music", 3), 3);
    EXPECT_TRUE(store->SetString("Coins", "12"));
    EXPECT_EQ(store->GetInt("Coins", 0), 0);
    EXPECT_EQ(store->KindOf("Coins"), ValueKind::String);

    EXPECT_TRUE(store->SetFloat("NaN", NAN));
    EXPECT_TRUE(std::isnan(store->GetFloat("NaN", 1.0f)));

    store->DeleteKey("Coins");
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_TRUE(store->HasKey("Music"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("Music"));
    EXPECT_FALSE(store->HasKey("DunmerePlayerData"));
}

INSTANTIATE_TEST_SUITE_P(Stores, AnyStore, testing::Values("memory", "sqlite"));

// What the sqlite3 tool would show of the file.
std::vector<std::string> RowsOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_exec(
        db, "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key",
        [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

TEST(SqliteKeyValueStore, SurvivesReopenAndReadsWithTheSqliteTool) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path() / "nested");
    {
        SqliteKeyValueStore store(file);
        store.SetInt("Coins", 250);
        store.SetFloat("Sound", 0.5f);
        store.SetString("UserTimeZoneOffset", "-04:00:00");
    }
    EXPECT_EQ(RowsOf(file), (std::vector<std::string>{"Coins|int|integer|250", "Sound|float|real|0.5",
                                                      "UserTimeZoneOffset|string|text|-04:00:00"}));
    SqliteKeyValueStore again(file);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_TRUE(again.KeptAsideAs().empty());
    EXPECT_EQ(again.GetInt("Coins"), 250);
    EXPECT_EQ(again.GetFloat("Sound"), 0.5f);
    EXPECT_EQ(again.GetString("UserTimeZoneOffset"), "-04:00:00");
}

// A child process writes keys until it is killed at a random moment; every write it saw return must be there.
TEST(SqliteKeyValueStore, EveryReturnedWriteSurvivesAKilledProcess) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqliteKeyValueStore store(file);
            for (int i = 0;; ++i) {
                const std::string key = "round" + std::to_string(round) + "." + std::to_string(i);
                if (!store.SetString(key, std::string(100 + i % 5000, 'a' + i % 26))) _exit(3);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(20, 400)(random);
        std::set<int> reported;
        int i = 0;
        while (static_cast<int>(reported.size()) < killAfter && read(fds[0], &i, sizeof i) == sizeof i)
            reported.insert(i);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
        // Reports written before the kill landed are valid too.
        while (read(fds[0], &i, sizeof i) == sizeof i) reported.insert(i);
        close(fds[0]);

        SqliteKeyValueStore store(file);
        ASSERT_TRUE(store.KeptAsideAs().empty());
        for (int n : reported) {
            const std::string key = "round" + std::to_string(round) + "." + std::to_string(n);
            ASSERT_EQ(store.GetString(key), std::string(100 + n % 5000, 'a' + n % 26)) << key;
        }
    }
}

TEST(SqliteKeyValueStore, AnUnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    const std::string garbage(5000, 'G');
    std::ofstream(file) << garbage;
    std::ofstream(file.string() + "-wal") << "stale journal";

    SqliteKeyValueStore store(file);
    ASSERT_FALSE(store.KeptAsideAs().empty());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_NE(store.KeptAsideAs().filename().string().find("prefs.db.corrupt-"), std::string::npos);
    std::ifstream kept(store.KeptAsideAs());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_TRUE(fs::exists(store.KeptAsideAs().string() + "-wal"));

    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_TRUE(store.SetInt("Coins", 5));
    EXPECT_EQ(SqliteKeyValueStore(file).GetInt("Coins"), 5);
}

TEST(SqliteKeyValueStore, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(dir / "blocker"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetInt("Coins", 9));
    EXPECT_EQ(store.GetInt("Coins"), 9);
}

}  // namespace
