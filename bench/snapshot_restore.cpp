// Restoring a save snapshot, from the tester's press of Load to the first frame of the board of the game
// started anew on it: the snapshot is checked and written, the game restarts over the same store and runs
// paced to real time (as the window does) until the loading screen has closed over the board. The loading
// bar lasts at least 101 steps of 0.01 s, so 1010 ms is the floor. Reports milliseconds per restore.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <thread>

#include "devtools/CheckPointView.hpp"
#include "devtools/SaveSnapshot.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Dropdown.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

namespace {

using namespace dunmere;
using Clock = std::chrono::steady_clock;

bool BoardShown() {
    const auto* loader = frame::GameplayLoader::Instance();
    const auto* global = frame::ui::GlobalUIManager::Instance();
    const auto* loading = global ? global->GetView<frame::ui::LoadingView>() : nullptr;
    return loader && loader->IsLoaded() && !(loading && loading->IsActive());
}

void RestoreToBoard(benchmark::State& state) {
    for (auto _ : state) {
        support::TempDir data;
        bool restart = false;
        devtools::CheckPointView::restartAction = [&restart] { restart = true; };
        std::optional<support::GameHarness> game;
        game.emplace(support::GameHarness::Options{.dataDir = data.Path()});
        if (!game->BootToBoard() || !devtools::SaveSnapshot::Save(frame::TimeManager::Now())) {
            state.SkipWithError("no snapshot to restore");
            return;
        }
        auto* view = frame::ui::GlobalUIManager::Instance()->GetView<devtools::CheckPointView>();
        view->Show();
        game->Step(30);
        view->filesDropDown->SetValue(1);

        const auto start = Clock::now();
        view->LoadCheckPointData();
        if (!restart) {
            state.SkipWithError("the snapshot was not restored");
            return;
        }
        game.reset();
        game.emplace(support::GameHarness::Options{.dataDir = data.Path()});
        game->Boot();
        int frames = 0;
        const bool shown = game->StepUntil(
            [&] {
                ++frames;
                std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(frames * support::GameHarness::FrameSeconds)));
                return BoardShown();
            },
            60 * 20);
        const auto end = Clock::now();
        devtools::CheckPointView::restartAction = nullptr;
        if (!shown) {
            state.SkipWithError("the restored game did not reach the board");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["frames"] = frames;
    }
}

}  // namespace

BENCHMARK(RestoreToBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
