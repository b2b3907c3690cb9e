// A merge on a full 7 x 9 board with a late-game record, from the drop to the committed frame (goal: under
// 300 us median): the sample board is built as the game builds it (catalogue, kinds, factory, input, drop
// rules, animations), every cell is filled (with tapped sources where the catalogue has them), the record
// carries 300 discoveries and a town of 40 buildings, and each iteration drops one Wheat on another: the
// release of a drag, its picking ray, the drop rules, the merge with its follow-ups and every save it
// makes, then the end of the frame, where the record is serialised once and the frame's writes are
// committed. Reports the time per merge with the key-value store in memory and on disk (SQLite), and in
// memory with the reward road running and listening: the merge earns its points, pays and saves the road.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "LateGameRecord.hpp"
#include "SampleBoard.hpp"
#include "board/BoardManager.hpp"
#include "board/input/BoardItemMover.hpp"
#include "board/input/GridInputManager.hpp"
#include "engine/Transform.hpp"
#include "data/RemoteTuning.hpp"
#include "frame/DataManager.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"

namespace {

using namespace dunmere;
namespace fs = std::filesystem;

constexpr board::ItemId WHEAT{16, 1};
constexpr board::ItemId ROAD_WHEAT{16, 2};  // its merge makes tier 3, which earns road points
constexpr board::ItemId FILLER{18, 3};
constexpr board::ItemId SOURCE{51, 1};  // the Farm Crate
const board::CellId FROM{5, 1}, TO{5, 2};

class FullBoard {
public:
    explicit FullBoard(std::shared_ptr<platform::KeyValueStore> store, bool withRoad = false)
        : wheat_(withRoad ? ROAD_WHEAT : WHEAT),
          board_({.store = Levelled(std::move(store), withRoad), .moreManagers = [withRoad](engine::Scene& boot) {
                      bench::Manager<services::PruxaGameplayAnalyticsCollector>(boot, "PruxaGameplayAnalyticsCollector");
                      if (withRoad) bench::Manager<liveops::RewardRoadEventManager>(boot, "RewardRoadEventManager");
                  }}) {
        for (board::Cell* cell : Board().Cells())
            if (!board_.Fill(*cell, SOURCE)) board_.Fill(*cell, FILLER);
        bench::AddLateGameProgress(frame::DataManager::PlayerData());
        platform::FrameCommit::Run();
    }

    board::BoardManager& Board() { return board_.Board(); }
    board::input::BoardItemMover& Mover() {
        return *board::input::GridInputManager::Instance()->GetMover<board::input::BoardItemMover>();
    }

    // Both cells hold a Wheat and the one in FROM is picked up and dragged.
    void Prepare() {
        board::Cell& from = *Board().GetCell(FROM);
        board::Cell& to = *Board().GetCell(TO);
        board_.Fill(from, wheat_);
        board_.Fill(to, wheat_);
        Mover().TryOnPointerDown(from.transform().position());
        Mover().OnBeginDrag(from.transform().position());
    }
    void Drop() {
        Mover().OnEndDrag(Board().GetCell(TO)->transform().position());
        platform::FrameCommit::Run();  // the end of the frame
    }
    bool Merged() { return Board().GetCell(TO)->baseItem()->itemId() == board::ItemId{16, wheat_.tier + 1}; }

private:
    // The road opens at a level a fresh player has not reached.
    static std::shared_ptr<platform::KeyValueStore> Levelled(std::shared_ptr<platform::KeyValueStore> store, bool withRoad) {
        if (withRoad) store->SetInt("PlayerLevel", 9);
        return store;
    }
    board::ItemId wheat_;
    bench::SampleBoard board_;
};

void Merge(benchmark::State& state, FullBoard& board, const std::function<void()>& between = {}) {
    for (auto _ : state) {
        state.PauseTiming();
        if (between) between();
        board.Prepare();
        state.ResumeTiming();
        board.Drop();
    }
    if (!board.Merged()) state.SkipWithError("the drop did not merge");
}

void BM_MergeOnFullBoard_MemoryStore(benchmark::State& state) {
    FullBoard board(std::make_shared<platform::MemoryKeyValueStore>());
    Merge(state, board);
}

void BM_MergeOnFullBoard_RoadListening(benchmark::State& state) {
    // The benchmark's clock has no server time: it starts in year 1, so the road's cycles start there too.
    data::RemoteAsset<data::RewardRoadConfigData>().referenceDate = "01-01-0001 00:00:00";
    FullBoard board(std::make_shared<platform::MemoryKeyValueStore>(), true);
    auto* road = liveops::RewardRoadEventManager::Instance();
    if (!road || !road->IsEventRunning()) {
        state.SkipWithError("the reward road is not running");
        return;
    }
    // Back to the road's start between merges, so that every merge is counted and none completes the road.
    Merge(state, board, [road] {
        road->playerData.earnedPoints = 0;
        road->playerData.levelIndex = 0;
    });
    if (road->EarnedPoints() == 0) state.SkipWithError("the merges earned no road points");
}

void BM_MergeOnFullBoard_SqliteStore(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "dunmere-bench-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    {
        FullBoard board(std::make_shared<platform::SqliteKeyValueStore>(platform::SqliteKeyValueStore::FileIn(dir)));
        Merge(state, board);
    }
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_MergeOnFullBoard_MemoryStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergeOnFullBoard_RoadListening)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergeOnFullBoard_SqliteStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
