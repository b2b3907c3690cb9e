// Orders on a full 7 x 9 board with eight open orders, each card on the strip, and a late-game record:
//  - a serve from the press of the card's serve button to the committed frame (goal: under 1 ms median):
//    the checks, the payout, the save, the task event, the replacement order with its new card, the
//    items taken off the board and sent flying; the flights themselves run outside the timing;
//  - the ready-flag sync after one merge (goal: under 50 us at 48 open orders, growing linearly with them):
//    the two merged copies leave the servable registry and the result joins it, and every open order and the
//    strip hear the new counts; with 8, 24 and 48 open orders, the eight wanted items taken in turn, so that
//    at 24 and 48 several orders want the merged item.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "LateGameRecord.hpp"
#include "SampleBoard.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardScene.hpp"
#include "board/ui/GamePlayView.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "platform/FrameCommit.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/gameplay/BuildOrders.hpp"

namespace {

using namespace dunmere;
using board::ItemId;

constexpr ItemId FILLER{18, 5};
constexpr ItemId SOURCE{51, 1};
const std::vector<ItemId> WANTED = {{16, 3}, {17, 3}, {18, 3}, {21, 3}, {22, 3}, {16, 4}, {17, 4}, {18, 4}};
constexpr ItemId MERGED_FROM{21, 2};

// Orders of one wanted item each, the wanted items taken in turn; a served order is replaced at once by the
// same request.
class ManyOrders : public orders::BaseOrderGenerator {
public:
    explicit ManyOrders(size_t count) : count_(count) {}
    void LoadOrders() override {
        for (size_t i = 0; i < count_; ++i) Open(WANTED[i % WANTED.size()]);
    }

protected:
    void OnInit() override {}

private:
    void Open(ItemId id) {
        auto data = std::make_shared<orders::PoolOrderData>();
        data->characterId = orders::CharacterId::Alex;
        data->orderItems = {id};
        data->manualRewards = {std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::COIN_ID, 10),
                               std::make_shared<economy::CurrencyRewardData>(frame::CurrencyConstants::XP_ID, 1)};
        manager_->AddOrder(std::make_shared<orders::PoolOrder>(std::move(data), [this](const orders::BaseOrder& served) {
            Open(served.OrderData().orderItems.front());
        }));
    }
    size_t count_;
};

class OrdersBoard {
public:
    explicit OrdersBoard(size_t orderCount = WANTED.size())
        : board_({.buildScene = [orderCount](engine::Scene& scene) {
              board::BuildBoard(scene);
              engine::GameObject* ui = scene.CreateGameObject("Screen");
              scenes::MakeCanvas(*ui, 5);
              engine::GameObject* strip = scenes::UiChild(*ui, "OrderStrip", {0, 1}, {1, 1}, {0, -200}, {-40, 180});
              auto& row = strip->AddComponent<engine::ui::HorizontalLayoutGroup>();
              auto& view = ui->AddComponent<board::ui::GamePlayView>();
              view.gameOrderViews = strip;
              view.horizontalLayoutGroup = &row;
              view.orderEmptyView = engine::ui::CreateUIObject(strip, "OrderEmptyView");
              orders::OrderManager& manager = scenes::gameplay::BuildOrders(scene, view);
              manager.orderGenerators.clear();
              manager.orderGenerators.push_back(std::make_unique<ManyOrders>(orderCount));
          }}) {
        const auto& cells = Board().Cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (i >= WANTED.size() + 2 && !Fill(*cells[i], SOURCE)) Fill(*cells[i], FILLER);
        bench::AddLateGameProgress(frame::DataManager::PlayerData());
        Step(10);
        platform::FrameCommit::Run();
    }

    board::BoardManager& Board() { return board_.Board(); }
    void Step(int frames) { board_.Step(frames); }
    bool Fill(board::Cell& cell, ItemId id) { return board_.Fill(cell, id); }
    size_t OpenOrders() const { return orders::OrderManager::Instance()->Orders().size(); }

    // The wanted item lies in its cell and its order's card offers the serve.
    orders::ui::BaseOrderView* Ready(size_t which) {
        Fill(*Board().Cells()[which], WANTED[which]);
        Step(8);
        for (const auto& view : orders::OrderManager::Instance()->gameOrderViews.Get()->OrderViews()) {
            auto* card = view.Get();
            if (card && card->Order()->OrderData().orderItems.front() == WANTED[which] && card->Order()->IsReadyToServe() &&
                !card->Order()->IsServed())
                return card;
        }
        return nullptr;
    }

private:
    bench::SampleBoard board_;
};

void BM_ServeOnFullBoardWithEightOrders(benchmark::State& state) {
    OrdersBoard board;
    if (board.OpenOrders() != WANTED.size()) return state.SkipWithError("the eight orders did not open");
    size_t which = 0;
    for (auto _ : state) {
        state.PauseTiming();
        orders::ui::BaseOrderView* card = board.Ready(which);
        if (!card) {
            state.SkipWithError("no card offered the serve");
            break;
        }
        state.ResumeTiming();
        card->OnServeButtonClick();
        platform::FrameCommit::Run();  // the end of the frame
        state.PauseTiming();
        board.Step(150);  // the items land and the card shrinks away
        which = (which + 1) % WANTED.size();
        state.ResumeTiming();
    }
    if (board.OpenOrders() != WANTED.size()) state.SkipWithError("a served order was not replaced");
}

void BM_ReadyFlagSyncAfterAMerge(benchmark::State& state) {
    OrdersBoard board(static_cast<size_t>(state.range(0)));
    if (board.OpenOrders() != static_cast<size_t>(state.range(0))) return state.SkipWithError("the orders did not open");
    auto& registry = *orders::ServableItemHandler::Instance();
    const auto& cells = board.Board().Cells();
    // Two copies that merge into an item the fourth order wants, and that result.
    board.Fill(*cells[WANTED.size()], MERGED_FROM);
    board.Fill(*cells[WANTED.size() + 1], MERGED_FROM);
    board.Fill(*cells[3], WANTED[3]);
    board::BaseItem* a = cells[WANTED.size()]->baseItem();
    board::BaseItem* b = cells[WANTED.size() + 1]->baseItem();
    board::BaseItem* result = cells[3]->baseItem();
    board.Step(8);
    for (auto _ : state) {
        state.PauseTiming();
        board.Step(1);  // the frame after a merge: the cells' markers refresh, as in the game
        registry.RemoveFromServableItemList(*result);
        registry.AddToServableItemList(*a);
        registry.AddToServableItemList(*b);
        state.ResumeTiming();
        registry.RemoveFromServableItemList(*a);
        registry.RemoveFromServableItemList(*b);
        registry.AddToServableItemList(*result);
    }
    if (!orders::OrderManager::Instance()->IsItemInFullyCompletedOrder(WANTED[3])) state.SkipWithError("the order is not ready");
}

}  // namespace

BENCHMARK(BM_ServeOnFullBoardWithEightOrders)->Unit(benchmark::kMicrosecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadyFlagSyncAfterAMerge)->Arg(8)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
