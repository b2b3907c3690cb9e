// A merge on a full 7 x 9 board with a late-game record, from the drop to the committed frame (goal: under
// 300 us median): the sample board is built as the game builds it (catalogue, kinds, factory, input, drop
// rules, animations), every cell is filled (with tapped sources where the catalogue has them), the record
// carries 300 discoveries and a town of 40 buildings, and each iteration drops one Wheat on another: the
// release of a drag, its picking ray, the drop rules, the merge with its follow-ups and every save it
// makes, then the end of the frame, where the record is serialised once and the frame's writes are
// committed. Reports the time per merge with the key-value store in memory and on disk (SQLite), and in
// memory with the live events started and listening to the board.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LateGameRecord.hpp"
#include "SampleBoard.hpp"
#include "board/BoardManager.hpp"
#include "board/input/BoardItemMover.hpp"
#include "board/input/GridInputManager.hpp"
#include "data/RemoteTuning.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "engine/Transform.hpp"
#include "frame/DataManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"

namespace {

using namespace dunmere;
namespace fs = std::filesystem;

constexpr board::ItemId WHEAT{16, 1};
constexpr board::ItemId FILLER{18, 3};
constexpr board::ItemId SOURCE{51, 1};  // the Farm Crate
const board::CellId FROM{5, 1}, TO{5, 2};

// The live events run from the boot scene, on a cycle that runs now, for a player past their levels.
void StartLiveEvents(engine::Scene& boot) {
    auto& balloon = data::RemoteAsset<data::BalloonRiseConfigData>();
    balloon.isEnable = true;
    balloon.unlockLevel = 0;
    // One cycle from the calendar's first day that lasts three thousand years, whatever the clock says.
    balloon.referenceDate = "01-01-0001 00:00:00";
    balloon.duration = 60 * 24 * 365 * 3000;
    bench::Manager<liveops::BalloonRiseEventManager>(boot, "BalloonRiseEventManager");
}

class FullBoard {
public:
    explicit FullBoard(std::shared_ptr<platform::KeyValueStore> store, bool liveEvents = false)
        : board_({.store = std::move(store), .moreManagers = [liveEvents](engine::Scene& boot) {
                      bench::Manager<services::PruxaGameplayAnalyticsCollector>(boot, "PruxaGameplayAnalyticsCollector");
                      if (liveEvents) StartLiveEvents(boot);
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
        board_.Fill(from, WHEAT);
        board_.Fill(to, WHEAT);
        Mover().TryOnPointerDown(from.transform().position());
        Mover().OnBeginDrag(from.transform().position());
    }
    void Drop() {
        Mover().OnEndDrag(Board().GetCell(TO)->transform().position());
        platform::FrameCommit::Run();  // the end of the frame
    }
    bool Merged() { return Board().GetCell(TO)->baseItem()->itemId() == board::ItemId{16, 2}; }

private:
    bench::SampleBoard board_;
};

void Merge(benchmark::State& state, FullBoard& board) {
    for (auto _ : state) {
        state.PauseTiming();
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

void BM_MergeOnFullBoard_EventsListening(benchmark::State& state) {
    FullBoard board(std::make_shared<platform::MemoryKeyValueStore>(), true);
    if (!liveops::BalloonRiseEventManager::Instance() || !liveops::BalloonRiseEventManager::Instance()->IsEventRunning())
        return state.SkipWithError("the balloon rise is not running");
    Merge(state, board);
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
BENCHMARK(BM_MergeOnFullBoard_EventsListening)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MergeOnFullBoard_SqliteStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
