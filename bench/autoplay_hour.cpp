// The autoplay bot plays the sample game for an hour of game time, headless and unpaced: the real game
// boots on a fresh store with the development back end faked, the developer panel starts the bot, and the
// frames run as fast as they go. Reports the wall time, and what the bot reached: orders served, merges,
// the player level, coins, town steps paid (the bot plays the board only), and the longest stretches of
// game time without a serve and without any action of the bot (a stall when it passes five minutes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "devtools/AutoActions.hpp"
#include "devtools/ItemUtility.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "orders/TaskEngine.hpp"
#include "support/GameHarness.hpp"

namespace {

using namespace dunmere;

constexpr double GAME_SECONDS = 3600;
constexpr double STALL_SECONDS = 300;

// Counts what one of the bot's actions did, leaving its choices to it.
class CountedAction : public devtools::BaseAutoAction {
public:
    CountedAction(std::unique_ptr<devtools::BaseAutoAction> inner, int& done, std::function<void()> onDone)
        : inner_(std::move(inner)), done_(done), onDone_(std::move(onDone)) {
        startDelay = inner_->startDelay;
        endDelay = inner_->endDelay;
    }
    bool CanExecute() override { return inner_->CanExecute(); }
    bool Execute() override {
        if (!inner_->Execute()) return false;
        ++done_;
        onDone_();
        return true;
    }

private:
    std::unique_ptr<devtools::BaseAutoAction> inner_;
    int& done_;
    std::function<void()> onDone_;
};

std::string KindOf(const devtools::BaseAutoAction& action) {
    if (dynamic_cast<const devtools::MergeItemsAction*>(&action)) return "merges";
    if (dynamic_cast<const devtools::OrderServeAction*>(&action)) return "serve_presses";
    if (dynamic_cast<const devtools::SpawnOrderItemsAction*>(&action)) return "orders_filled";
    if (dynamic_cast<const devtools::ChestTapAction*>(&action)) return "taps";
    return "collects";
}

void BotPlaysAnHour(benchmark::State& state) {
    for (auto _ : state) {
        support::GameHarness game;
        if (!game.BootToBoard()) {
            state.SkipWithError("the game did not reach the board");
            return;
        }
        auto* panel = devtools::ItemUtility::Instance();
        auto* tasks = orders::TaskEngine::Instance();
        if (!panel || !tasks) {
            state.SkipWithError("no developer panel");
            return;
        }
        int served = 0;
        double now = 0, lastServe = 0, longestGap = 0, lastAction = 0, longestIdle = 0;
        tasks->RegisterAction(orders::TaskId::ServeOrder, nullptr, "bench", [&](const orders::BaseTaskTriggerData&) {
            ++served;
            longestGap = std::max(longestGap, now - lastServe);
            lastServe = now;
        });
        std::map<std::string, int> done;
        for (auto& action : panel->autoActions) {
            int& count = done[KindOf(*action)];
            action = std::make_unique<CountedAction>(std::move(action), count, [&] {
                longestIdle = std::max(longestIdle, now - lastAction);
                lastAction = now;
            });
        }
        panel->StartAutoAction();
        const auto start = std::chrono::steady_clock::now();
        const int frames = int(GAME_SECONDS / support::GameHarness::FrameSeconds);
        for (int i = 0; i < frames; ++i) {
            game.Step();
            now += support::GameHarness::FrameSeconds;
        }
        longestGap = std::max(longestGap, now - lastServe);
        longestIdle = std::max(longestIdle, now - lastAction);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["orders_served"] = served;
        for (const auto& [kind, count] : done) state.counters[kind] = count;
        state.counters["level"] = frame::DataManager::Level()->DisplayValue();
        state.counters["coins"] = frame::DataManager::Coin()->Value();
        state.counters["town_steps_paid"] = 0;
        state.counters["longest_without_serve_s"] = longestGap;
        state.counters["longest_without_action_s"] = longestIdle;
        state.counters["stalled"] = longestIdle > STALL_SECONDS;
        state.counters["still_playing"] = panel->IsAutoPlaying();
        tasks->DeregisterAction(orders::TaskId::ServeOrder, nullptr, "bench");
    }
}

}  // namespace

BENCHMARK(BotPlaysAnHour)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
