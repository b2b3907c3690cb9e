// AutoMaxItemOrderGenerator turns stock on the board into orders: designers watch last-tier items with a
// number N; the generator counts the copies that reach the board during the visit, and when N are counted,
// no open order wants the item and its category has no open automatic order, it opens an order for N
// copies, priced by the board's cost table at every call. Serves and sales lower the count again.
#pragma once

#include <utility>
#include <vector>

#include "board/BoardIds.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/BaseOrderGenerator.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

class AutoMaxItemOrderGenerator : public BaseOrderGenerator {
public:
    struct OrderSpawnData {
        board::ItemId itemId;
        int quantity = 1;
    };

    std::vector<OrderSpawnData> orderSpawnDatas;

    void LoadOrders() override;
    // A copy of a last-tier item arrived on the board.
    void OnMaxItemSpawn(board::ItemId itemId);
    // A copy left (sold, deleted or served).
    void RemoveQuantity(board::ItemId itemId);
    // The copies counted this visit; none for an item not counted.
    const int* CountOf(board::ItemId itemId) const;

protected:
    void OnInit() override;

private:
    void CheckForOrderGenerate(board::ItemId itemId);
    bool CanGenerateOrder(board::ItemId itemId) const;
    void GenerateNewOrder(board::ItemId itemId, int quantity);
    void AddOrderToView(OrderPlayerData& record);
    int NextKey();
    void OnOrderServe(const BaseOrder& order);
    const int* WatchedQuantity(board::ItemId itemId) const;
    void SaveData();

    std::vector<std::pair<board::ItemId, int>> orderItemSpawnDatas;
    std::vector<std::pair<board::ItemId, int>> itemQuantityDatas;
};

DUNMERE_RECORD(AutoMaxItemOrderGenerator::OrderSpawnData, itemId, quantity)

}  // namespace dunmere::orders
