// A gem pack bought in the shop, from the Buy of the store's confirmation screen to the end of the frame
// that committed the grant: the store completes the purchase, the pack is given and saved, its flight
// starts and the purchase is counted (goal: under 1 ms median).
#include <benchmark/benchmark.h>

#include "ShopBench.hpp"
#include "engine/ui/Button.hpp"
#include "frame/DataManager.hpp"
#include "liveops/ShopSection.hpp"
#include "liveops/ui/CurrencyPurchaseIAPCard.hpp"

namespace {

using namespace dunmere;

engine::GameObject* Find(const engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (auto* found = Find(*child, name)) return found;
    }
    return nullptr;
}

class ShopPurchase : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        game_ = std::make_unique<bench::ShopWorld>();
        game_->shop->Show(liveops::ShopSection::Gems);
        game_->world->StepFrames(40);
        card_ = game_->shop->gemsPurchaseCards.at(0).Get();
        confirmation_ = Find(*game_->screens, "StoreConfirmation");
        buy_ = Find(*game_->screens, "BuyButton")->GetComponent<engine::ui::Button>();
    }
    void TearDown(const benchmark::State&) override { game_.reset(); }

    // The card's press, up to the confirmation screen on show.
    bool AskToBuy() {
        card_->OnPress();
        for (int i = 0; i < 30 && !confirmation_->activeInHierarchy(); ++i) game_->world->Step(bench::SHOP_FRAME);
        return confirmation_->activeInHierarchy();
    }

protected:
    std::unique_ptr<bench::ShopWorld> game_;
    liveops::ui::CurrencyPurchaseIAPCard* card_ = nullptr;
    engine::GameObject* confirmation_ = nullptr;
    engine::ui::Button* buy_ = nullptr;
};

BENCHMARK_DEFINE_F(ShopPurchase, ConfirmationToCommittedFrame)(benchmark::State& state) {
    int bought = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = frame::DataManager::Gems()->Value();
        if (!AskToBuy()) {
            state.SkipWithError("the store's confirmation did not show");
            break;
        }
        state.ResumeTiming();
        buy_->onClick.Invoke();
        game_->world->Step(bench::SHOP_FRAME);
        state.PauseTiming();
        if (frame::DataManager::Gems()->Value() > before) ++bought;
        game_->world->StepFrames(60);  // the flight lands
        state.ResumeTiming();
    }
    state.counters["bought"] = double(bought);
}
BENCHMARK_REGISTER_F(ShopPurchase, ConfirmationToCommittedFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
