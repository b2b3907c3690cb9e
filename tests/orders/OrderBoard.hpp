// What order tests read off a booted game: the open orders, their cards, the balances and the saved orders.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardProbe.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "platform/FrameCommit.hpp"

namespace dunmere::orders::probe {

// The sample board's two wheat, and the flour that the first customer wants.
inline const board::CellId FROM{5, 1}, TO{5, 5};
inline constexpr board::ItemId FLOUR{16, 2};

inline engine::Vec2 CellPoint(board::CellId id) {
    return board::probe::ScreenPointOf(*board::BoardManager::Instance()->GetCell(id));
}

// The first finger drags from a to b and lifts; the orders have heard of the drop when it returns.
inline void Drag(support::GameHarness& game, engine::Vec2 a, engine::Vec2 b) {
    board::probe::DragTo(game, a, b);
    engine::Input::FeedPointerUp(0, b);
    game.Step(20);
}

inline OrderManager& Orders() { return *OrderManager::Instance(); }

// An order as "customer:category_tier,...", for comparing lists of orders.
inline std::string Describe(CharacterId customer, const std::vector<board::ItemId>& items) {
    std::string text = std::to_string(int(customer)) + ":";
    for (const auto& item : items) text += std::to_string(item.categoryId) + "_" + std::to_string(item.tier) + ",";
    return text;
}

using OrderList = std::vector<std::string>;

inline OrderList Sorted(OrderList list) {
    std::sort(list.begin(), list.end());
    return list;
}

// The open orders as the strip shows them, in the manager's order.
inline OrderList Shown() {
    OrderList shown;
    for (const auto& order : Orders().Orders()) shown.push_back(Describe(order->OrderData().characterId, order->OrderData().orderItems));
    return shown;
}

// The card of the first open order (of the kind, when one is given) that wants exactly these items.
inline ui::BaseOrderView* CardWanting(const std::vector<board::ItemId>& items, OrderType kind = OrderType::None) {
    for (const auto& view : Orders().gameOrderViews.Get()->OrderViews()) {
        auto* card = view.Get();
        if (!card || !card->Order() || card->Order()->OrderData().orderItems != items) continue;
        if (kind == OrderType::None || card->Order()->OrderType() == kind) return card;
    }
    return nullptr;
}

inline int Coins() { return frame::DataManager::Coin()->Value(); }
inline int TotalXp() { return frame::DataManager::TotalEarnedXP(); }

// The player data as the store holds it at the end of this frame.
inline frame::PlayerData Saved(support::GameHarness& game) {
    platform::FrameCommit::Run();
    return frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData)).value_or(frame::PlayerData{});
}

// Every open order record the save holds, as (customer, items), generator by generator.
inline OrderList SavedOrders(const frame::PlayerData& data) {
    OrderList saved;
    frame::GameplayData gameplay = data.gameplayData;
    ForEachOpenOrderRecord(gameplay, [&](const OrderPlayerData& r) { saved.push_back(Describe(r.characterId, r.orderItems)); });
    return saved;
}

}  // namespace dunmere::orders::probe
