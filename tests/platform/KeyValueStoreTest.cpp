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

#include "engine/World.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "economy/store/LogCapture.hpp"
#include "support/CaseNames.hpp"
#include "support/TempDir.hpp"

using namespace dunmere::platform;
using dunmere::support::TempDir;
namespace support = dunmere::support;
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
    EXPECT_EQ(store->GetWholeNumber("Coins"), -2147483647 - 1);
    EXPECT_EQ(store->GetWholeNumber("Music"), std::nullopt);
    EXPECT_TRUE(store->SetString("Coins", "12"));
    EXPECT_EQ(store->GetInt("Coins", 0), 0);
    EXPECT_EQ(store->GetWholeNumber("Coins"), std::nullopt);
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

// An int key edited in the file to a number beyond int, a fraction or text: GetInt answers what it always did,
// and the whole number read says what is really there, so the game can tell.
TEST(SqliteKeyValueStore, AnEditedIntKeyIsSeenAsItIsHeld) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    { SqliteKeyValueStore store(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs (key, kind, value) VALUES ('XP', 'int', 1000000000000000), "
                               "('Coins', 'int', -500), ('Gems', 'int', 'lots'), ('Energy', 'int', 12.5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteKeyValueStore store(file);
    EXPECT_EQ(store.GetInt("XP"), 2147483647);
    EXPECT_EQ(store.GetWholeNumber("XP"), 1'000'000'000'000'000);
    EXPECT_EQ(store.GetWholeNumber("Coins"), -500);
    EXPECT_EQ(store.GetInt("Gems", 20), 0);
    EXPECT_EQ(store.GetWholeNumber("Gems"), std::nullopt);
    EXPECT_EQ(store.GetWholeNumber("Energy"), std::nullopt);
    EXPECT_EQ(store.GetWholeNumber("Missing"), std::nullopt);
}

TEST(SqliteKeyValueStore, OtherReadersSeeTheWritesUpToACommitTogether) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    SqliteKeyValueStore store(file);
    store.SetInt("Coins", 40);
    EXPECT_TRUE(store.WriteTogether([&] { return store.SetInt("Energy", 3) && store.SetString("Energy_Time", "t"); }));
    // A joint write that fails takes back its own writes only.
    EXPECT_FALSE(store.WriteTogether([&] { return store.SetInt("Gems", 9) && false; }));
    store.DeleteKey("Coins");
    store.SetInt("Coins", 41);
    EXPECT_EQ(store.GetInt("Coins"), 41);
    EXPECT_EQ(store.GetInt("Energy"), 3);
    EXPECT_FALSE(store.HasKey("Gems"));
    EXPECT_EQ(RowsOf(file), std::vector<std::string>{});

    store.Commit();
    const std::vector<std::string> committed{"Coins|int|integer|41", "Energy|int|integer|3", "Energy_Time|string|text|t"};
    EXPECT_EQ(RowsOf(file), committed);
    store.Commit();  // nothing new
    store.SetInt("Coins", 42);
    EXPECT_EQ(RowsOf(file), committed);
}

// The moments when the game's writes reach the file: the end of each frame, a pause of the application, and
// the World's teardown when the game quits. Writers that gather a record's saves run first.
struct SaveMoment {
    const char* name;
    void (*reach)(std::unique_ptr<dunmere::engine::World>& world);
};

class WritesReachTheFile : public testing::TestWithParam<SaveMoment> {};

TEST_P(WritesReachTheFile, AtTheMomentTogetherWithWhatTheWritersGathered) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    auto store = std::make_shared<SqliteKeyValueStore>(file);
    Platform::Reset();
    Platform::SetKeyValues(store);
    auto world = std::make_unique<dunmere::engine::World>();
    int gathered = 0;
    FrameCommit::SetWriter("record", [&] { store->SetString("Record", "gathered " + std::to_string(++gathered)); });

    store->SetInt("Coins", 7);
    EXPECT_EQ(RowsOf(file), std::vector<std::string>{});
    GetParam().reach(world);
    EXPECT_EQ(RowsOf(file), (std::vector<std::string>{"Coins|int|integer|7", "Record|string|text|gathered 1"}));

    FrameCommit::RemoveWriter("record");
    world.reset();
    Platform::Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, WritesReachTheFile,
    testing::Values(SaveMoment{"FrameEnd", [](std::unique_ptr<dunmere::engine::World>& w) { w->Step(1.0 / 60); }},
                    SaveMoment{"Pause", [](std::unique_ptr<dunmere::engine::World>& w) { w->SetApplicationPaused(true); }},
                    SaveMoment{"Quit", [](std::unique_ptr<dunmere::engine::World>& w) { w.reset(); }}),
    support::CaseName{});

// A child process writes frames of keys, committing each, until it is killed at a random moment: every frame
// whose commit it saw return is there, and every frame is there whole or not at all.
TEST(SqliteKeyValueStore, EveryCommittedFrameSurvivesAKilledProcessWholeOrNotAtAll) {
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    auto keyOf = [](int round, int frame, int k) {
        return "round" + std::to_string(round) + "." + std::to_string(frame) + "." + std::to_string(k);
    };
    auto valueOf = [](int frame, int k) { return std::string(100 + (frame * 7 + k) % 5000, char('a' + (frame + k) % 26)); };
    auto writesIn = [](int frame) { return 1 + frame % 7; };
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqliteKeyValueStore store(file);
            for (int frame = 0;; ++frame) {
                for (int k = 0; k < writesIn(frame); ++k)
                    if (!store.SetString(keyOf(round, frame, k), valueOf(frame, k))) _exit(3);
                store.Commit();
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
        }
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(20, 400)(random);
        int lastReported = -1;
        int frame = 0;
        for (int n = 0; n < killAfter && read(fds[0], &frame, sizeof frame) == sizeof frame; ++n) lastReported = frame;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << status;
        // Reports written before the kill landed are valid too.
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
        close(fds[0]);

        SqliteKeyValueStore store(file);
        ASSERT_TRUE(store.KeptAsideAs().empty());
        for (int f = 0; f <= lastReported + 20; ++f) {
            int present = 0;
            for (int k = 0; k < writesIn(f); ++k) {
                const std::string value = store.GetString(keyOf(round, f, k), "");
                if (value.empty()) continue;
                ASSERT_EQ(value, valueOf(f, k)) << keyOf(round, f, k);
                ++present;
            }
            if (f <= lastReported) {
                ASSERT_EQ(present, writesIn(f)) << "committed frame " << f << " of round " << round;
            }
            ASSERT_TRUE(present == 0 || present == writesIn(f)) << "half of frame " << f << " of round " << round;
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
    store.Commit();
    EXPECT_EQ(SqliteKeyValueStore(file).GetInt("Coins"), 5);
}

// What SQLite answers when it opens a healthy save decides what becomes of it: only a file SQLite calls
// damaged is moved aside; a lock held by another process is waited out, and a file that cannot be written
// is played from memory with the save it holds, and left as it is.
struct OpenCase {
    const char* name;
    // Does to the healthy save what the case is about; what it returns is released after the store opened.
    std::shared_ptr<void> (*fault)(const fs::path& file);
    bool keptAside;
    bool keepsTheSave;
    bool persistent;
};

std::shared_ptr<void> Garbage(const fs::path& file) {
    std::ofstream(file, std::ios::trunc) << std::string(5000, 'G');
    return nullptr;
}

// A b-tree page with a nonsense page type: the file still opens, the quick check finds it.
std::shared_ptr<void> DamagedPage(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);
    f << std::string(64, '\xff');
    return nullptr;
}

// Another process (the sqlite3 tool, a backup) holds the file locked for longer than one busy wait.
std::shared_ptr<void> LockedByAnotherProcess(const fs::path& file) {
    int fds[2];
    if (pipe(fds) != 0) return nullptr;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr,
                         nullptr, nullptr) != SQLITE_OK)
            _exit(3);
        const char ready = 1;
        if (write(fds[1], &ready, 1) != 1) _exit(4);
        usleep(2'300'000);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        _exit(0);
    }
    close(fds[1]);
    char ready = 0;
    const bool locked = read(fds[0], &ready, 1) == 1;
    close(fds[0]);
    EXPECT_TRUE(locked) << "the other process could not lock the file";
    return std::shared_ptr<void>(nullptr, [child](void*) {
        int status = 0;
        waitpid(child, &status, 0);
    });
}

// Every main database file opens read-only, as on a read-only mount (the tests run as root, whom file modes
// do not stop). Wraps SQLite's default file system and stays the default until released.
std::shared_ptr<void> ReadOnlyFile(const fs::path&) {
    static sqlite3_vfs* real = nullptr;
    static sqlite3_vfs wrapper;
    real = sqlite3_vfs_find(nullptr);
    wrapper = *real;  // the same pAppData, so the real methods find what they keep there
    wrapper.zName = "dunmere-read-only";
    wrapper.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        if (flags & SQLITE_OPEN_MAIN_DB)
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        return real->xOpen(real, name, f, flags, outFlags);
    };
    sqlite3_vfs_register(&wrapper, 1);
    return std::shared_ptr<void>(nullptr, [](void*) {
        sqlite3_vfs_unregister(&wrapper);
        sqlite3_vfs_register(real, 1);
    });
}

class OpeningASave : public testing::TestWithParam<OpenCase> {};

TEST_P(OpeningASave, MovesTheFileAsideOnlyWhenSqliteSaysItIsDamaged) {
    const OpenCase& c = GetParam();
    TempDir dir;
    const fs::path file = SqliteKeyValueStore::FileIn(dir.Path());
    const std::string save(20000, 's');  // several pages, so that damage to one leaves a file that opens
    {
        SqliteKeyValueStore healthy(file);
        healthy.SetInt("Coins", 250);
        healthy.SetString("DunmerePlayerData", save);
    }
    std::string errors;
    {
        dunmere::support::LogCapture log;
        std::shared_ptr<void> fault = c.fault(file);
        SqliteKeyValueStore store(file);
        EXPECT_EQ(!store.KeptAsideAs().empty(), c.keptAside);
        EXPECT_EQ(store.IsPersistent(), c.persistent);
        EXPECT_EQ(store.GetInt("Coins", -1), c.keepsTheSave ? 250 : -1);
        EXPECT_EQ(store.GetString("DunmerePlayerData") == save, c.keepsTheSave);
        // The game plays on: writes are taken and read back, whether they reach the file or not.
        for (int coins = 1; coins <= 3; ++coins) EXPECT_TRUE(store.SetInt("Coins", coins));
        store.Commit();
        EXPECT_EQ(store.GetInt("Coins"), 3);
        errors = log.Text();
        fault.reset();
    }
    if (!c.persistent) {
        size_t lines = 0;
        for (size_t at = errors.find("[error]"); at != std::string::npos; at = errors.find("[error]", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << errors;
    }
    // What the next run finds: the file itself unless it was damaged, with this run's writes if they could
    // be kept.
    SqliteKeyValueStore next(file);
    EXPECT_TRUE(next.KeptAsideAs().empty());
    EXPECT_EQ(next.GetInt("Coins", -1), c.persistent ? 3 : 250);
    EXPECT_EQ(next.GetString("DunmerePlayerData") == save, !c.keptAside);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OpeningASave,
    testing::Values(OpenCase{"NotADatabase", &Garbage, true, false, true},
                    OpenCase{"CorruptPage", &DamagedPage, true, false, true},
                    OpenCase{"Busy", &LockedByAnotherProcess, false, true, true},
                    OpenCase{"ReadOnly", &ReadOnlyFile, false, true, false}),
    support::CaseName{});

TEST(SqliteKeyValueStore, FallsBackToMemoryWhenNoFileCanBeMade) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    SqliteKeyValueStore store(SqliteKeyValueStore::FileIn(dir / "blocker"));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetInt("Coins", 9));
    EXPECT_EQ(store.GetInt("Coins"), 9);
}

}  // namespace
