// Cost of DataManager.SavePlayerData for a late-game record: a full 7 x 9 board of source items, 300
// discoveries and a town of 40 buildings, serialised at the end of the frame and written to the SQLite store
// with the frame's commit (goal: under 150 us median). Also the serialising alone (a record whose cells did
// not change since the last save, and one built afresh each time, whose cell records are all escaped), to see
// which part costs what; and the load of that record from its text.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dunmere-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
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
        bench::AddLateGameProgress(p);
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        platform::Platform::Reset();
        std::filesystem::remove_all(dir_);
    }

protected:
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

BENCHMARK_DEFINE_F(SaveFixture, SavePlayerData)(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        frame::DataManager::PlayerData().userName = "Ilse" + std::to_string(n++ % 10);  // a real change each time
        data_->SavePlayerData();
        platform::FrameCommit::Run();  // the end of the frame: the write is committed
    }
    state.counters["bytes"] = static_cast<double>(frame::DataManager::PlayerData().ToJson().size());
}
BENCHMARK_REGISTER_F(SaveFixture, SavePlayerData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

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
