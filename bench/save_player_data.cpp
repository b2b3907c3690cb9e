// Cost of DataManager.SavePlayerData for a late-game record: a full 7 x 9 board of source items, 300
// discoveries and a town of 40 buildings (about 44 KB), serialised at the end of the frame and written to the
// SQLite store with the frame's commit, after a small change (goal: 100 us or less median). The same save for
// records grown further (the town, the discoveries, the reward stack: a save should cost what changed, not
// what the record holds), and the floor: a standalone SQLite write of the same bytes with the store's table,
// statement and pragmas (goal: the save's write within 1.2 times it). Also the serialising alone (a record
// whose cells did not change since the last save, and one built afresh each time, whose cell records are all
// escaped), to see which part costs what; and the load of that record from its text.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/currency/CurrencyAssets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "LateGameRecord.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"

namespace {

using namespace dunmere;

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunmere-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// The records the grown-save benchmarks take, by their argument.
bench::Progress GrownProgress(int64_t which) {
    switch (which) {
        case 0: return {.buildings = 400};
        case 1: return {.buildings = 4000};
        case 2: return {.discoveries = 3000};
        case 3: return {.discoveries = 30000};
        case 4: return {.rewardStackEntries = 10000};
        default: return {.buildings = 400, .discoveries = 3000};
    }
}
const char* GrownName(int64_t which) {
    static const char* const names[] = {"400 buildings", "4000 buildings", "3000 discoveries", "30000 discoveries",
                                        "10000 reward-stack entries", "400 buildings and 3000 discoveries"};
    return names[which];
}

class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        dir_ = MakeTempDir();
        platform::Platform::Reset();
        platform::Platform::SetPaths(platform::AppPaths(dir_, platform::AppPaths::DefaultContentDir()));
        platform::Platform::SetKeyValues(std::make_shared<platform::SqliteKeyValueStore>(platform::SqliteKeyValueStore::FileIn(dir_)));
        frame::PlayerPrefsHelper::ResetForNewStore();
        world_ = std::make_unique<engine::World>();
        Add<frame::TimeManager>("TimeManager", frame::LoadingType::Auto);
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        data_ = &Add<frame::DataManager>("DataManager", frame::LoadingType::Manual, economy::CurrencyAssets::Defaults());

        auto& p = frame::DataManager::PlayerData();
        p.gameplayData.boardPlayerData = bench::FullBoardOfSources();
        bench::AddLateGameProgress(p, ProgressFor(state));
        frame::DataManager::Instance()->SavePlayerData();
        platform::FrameCommit::Run();
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
        std::filesystem::remove_all(dir_);
    }

protected:
    virtual bench::Progress ProgressFor(const benchmark::State&) const { return {}; }
    template <typename T, typename... Args> T& Add(const char* name, frame::LoadingType type, Args&&... args) {
        engine::GameObject* go = world_->PersistentScene().CreateGameObject(name);
        go->SetActive(false);
        go->AddComponent<frame::ManagerInstanceLoader>(type);
        T& m = go->AddComponent<T>(std::forward<Args>(args)...);
        go->SetActive(true);
        return m;
    }
    std::filesystem::path dir_;
    std::unique_ptr<engine::World> world_;
    frame::DataManager* data_ = nullptr;
};

void SaveAfterASmallChange(benchmark::State& state, frame::DataManager& data) {
    int n = 0;
    for (auto _ : state) {
        frame::DataManager::PlayerData().userName = "Ilse" + std::to_string(n++ % 10);  // a real change each time
        data.SavePlayerData();
        platform::FrameCommit::Run();  // the end of the frame: the write is committed
    }
    state.counters["bytes"] = static_cast<double>(frame::DataManager::PlayerData().ToJson().size());
}

BENCHMARK_DEFINE_F(SaveFixture, SavePlayerData)(benchmark::State& state) { SaveAfterASmallChange(state, *data_); }
BENCHMARK_REGISTER_F(SaveFixture, SavePlayerData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The late-game record grown as GrownProgress says by the argument.
class GrownSaveFixture : public SaveFixture {
protected:
    bench::Progress ProgressFor(const benchmark::State& state) const override { return GrownProgress(state.range(0)); }
};

BENCHMARK_DEFINE_F(GrownSaveFixture, SaveGrownRecord)(benchmark::State& state) {
    state.SetLabel(GrownName(state.range(0)));
    SaveAfterASmallChange(state, *data_);
}
BENCHMARK_REGISTER_F(GrownSaveFixture, SaveGrownRecord)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// The floor: the record's text written with SQLite alone, as the store writes it (its pragmas, table and
// statement, one transaction per frame), a byte changed each time. Argument -1 is the late-game record.
void BM_SqliteFloor(benchmark::State& state) {
    const std::filesystem::path dir = MakeTempDir();
    std::string text;
    {
        frame::PlayerData p;
        p.gameplayData.boardPlayerData = bench::FullBoardOfSources();
        bench::AddLateGameProgress(p, state.range(0) < 0 ? bench::Progress{} : GrownProgress(state.range(0)));
        text = p.ToJson();
    }
    if (state.range(0) >= 0) state.SetLabel(GrownName(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir / "floor.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    size_t n = 0;
    for (auto _ : state) {
        text[text.size() / 2] = static_cast<char>('a' + n++ % 26);  // new bytes each time
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "DunmerePlayerData", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteFloor)->Arg(-1)->Arg(5)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

BENCHMARK_DEFINE_F(SaveFixture, SerialiseOnly)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(frame::DataManager::PlayerData().ToJson());
}
BENCHMARK_REGISTER_F(SaveFixture, SerialiseOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

BENCHMARK_DEFINE_F(SaveFixture, SerialiseEveryCellAfresh)(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        frame::DataManager::PlayerData().gameplayData.boardPlayerData = bench::FullBoardOfSources();
        state.ResumeTiming();
        benchmark::DoNotOptimize(frame::DataManager::PlayerData().ToJson());
    }
}
BENCHMARK_REGISTER_F(SaveFixture, SerialiseEveryCellAfresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The tree the record maps to, then its text: what a save cost before the text was written straight.
BENCHMARK_DEFINE_F(SaveFixture, SerialiseThroughTheTree)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::ToJson(frame::DataManager::PlayerData()).dump(-1, ' ', false, platform::Json::error_handler_t::replace));
}
BENCHMARK_REGISTER_F(SaveFixture, SerialiseThroughTheTree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The other way: the saved text read back into the record, as start-up does, through the bounded reader.
BENCHMARK_DEFINE_F(SaveFixture, LoadPlayerData)(benchmark::State& state) {
    const std::string text = frame::DataManager::PlayerData().ToJson();
    for (auto _ : state) benchmark::DoNotOptimize(frame::PlayerData::FromJson(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_REGISTER_F(SaveFixture, LoadPlayerData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
