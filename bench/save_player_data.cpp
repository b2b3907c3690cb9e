// Cost of DataManager.SavePlayerData for a late-game record: a full 7 x 9 board of source items, 300
// discoveries and a town of 40 buildings, serialised and written to the SQLite store with one commit
// (goal: under 0.5 ms median). Also the serialising alone, to see which half costs what.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/currency/CurrencyAssets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"

namespace {

using namespace dunmere;
using platform::Json;

// What a tapped source keeps in its cell: its item, kind, spawn list and cooldown dates.
std::string SourceRecord(int row, int column) {
    Json spawn = Json::array();
    for (int i = 0; i < 6; ++i) spawn.push_back({{"itemId", {{"categoryId", 16 + i}, {"tier", 1 + (i % 3)}}}, {"count", 4 + i}});
    Json record = {{"itemId", {{"categoryId", 51 + row}, {"tier", 1 + column}}},
                   {"itemtype", 12},
                   {"spawnItems", spawn},
                   {"remainingTaps", 17},
                   {"cooldownStart", "2026-06-01T12:00:00.0000000"},
                   {"cooldownEnd", "2026-06-01T12:30:00.0000000"}};
    return record.dump();
}

Json Town() {
    Json buildings = Json::array();
    for (int b = 0; b < 40; ++b)
        buildings.push_back({{"buildingId", b}, {"level", b % 5}, {"step", b % 7}, {"isUnlocked", true},
                             {"runningTask", {{"taskId", 1000 + b}, {"progress", b * 3}}}});
    return {{"currentArea", 2}, {"areas", Json::array({{{"areaId", 1}, {"buildings", buildings}}})}};
}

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
        frame::BoardPlayerData board;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 7; ++c) board.gridData.push_back({board::CellId(r, c), {SourceRecord(r, c)}});
        p.gameplayData.boardPlayerData = board;
        for (int category = 0; category < 30; ++category)
            for (int tier = 1; tier <= 10; ++tier) p.discoveries[category][tier] = true;
        p.areasPlayerData = Town();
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

}  // namespace
