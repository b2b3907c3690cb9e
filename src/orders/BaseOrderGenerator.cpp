/*
 * Vets saved orders and hands usable ones to the order manager. Init comes first, because it
 * stores the manager pointer the other members work through and settles the lock once.
 * KeepAsideUnusable asks UnusableReason about each record and moves the failures to the save's
 * kept-aside list, while ShowOrder stamps key and rank on an order and passes it on. Before Init,
 * those two do nothing and IsCustomerFree answers yes.
 */
#include "orders/BaseOrderGenerator.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"
#include "frame/PlayerData.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

namespace {
std::string Named(board::ItemId id) { return std::to_string(id.categoryId) + "_" + std::to_string(id.tier); }
}  // namespace

void BaseOrderGenerator::Init(OrderManager& manager) {
    manager_ = &manager;
    // The level value is 0-based while unlockAt is the shown level: with unlockAt 5, a value of 3
    // (shown 4) locks and a value of 4 does not.
    isGeneratorLocked_ = IsLocked(services::PlayerLevelValue());
    if (!isGeneratorLocked_) OnInit();
}

std::string BaseOrderGenerator::UnusableReason(const OrderPlayerData& record, const OrderManager& manager) {
    if (record.orderItems.empty()) return "it wants no item";
    if (const auto* catalogue = board::ItemDataSOHandler::Instance()) {
        std::string unknown, outside;
        for (const board::ItemId& id : record.orderItems) {
            if (catalogue->GetBaseItemDataSO(id)) continue;
            // A known category means only the tier is wrong. If category 3 exists but has no tier
            // 20, "3_20" goes to the outside list; if category 3 is missing, it goes to the
            // unknown list.
            std::string& list = catalogue->GetCategoryDataSO(id.categoryId) ? outside : unknown;
            list += (list.empty() ? "" : ", ") + Named(id);
        }
        if (!unknown.empty()) return "the catalogue does not know the items " + unknown;
        if (!outside.empty()) return "the tiers are outside their chain: " + outside;
    }
    const auto& customers = manager.customerDataSO.customers;
    if (record.characterId != CharacterId::None && !customers.empty() &&
        std::none_of(customers.begin(), customers.end(), [&](const auto& row) { return row.customerType == record.characterId; }))
        return "the customer table does not know the customer " + std::to_string(int(record.characterId));
    return {};
}

int BaseOrderGenerator::KeepAsideUnusable(std::vector<OrderPlayerData>& records, const std::string& from) {
    if (!manager_) return 0;
    auto& keptAside = services::Gameplay().ordersPlayerData.keptAsideOrders;
    int moved = 0;
    // The predicate does the moving itself: returning true drops the record from the list, so it
    // must be copied to the kept-aside list first.
    std::erase_if(records, [&](const OrderPlayerData& record) {
        std::string reason = UnusableReason(record, *manager_);
        if (reason.empty()) return false;
        std::string items;
        for (const board::ItemId& id : record.orderItems) items += (items.empty() ? "" : ", ") + Named(id);
        spdlog::error("orders: {} keeps aside the saved order {} of customer {} (items [{}]): {}", from, record.orderKey,
                      int(record.characterId), items, reason);
        // The reason is moved from here, so the log line above has to come before this.
        keptAside.push_back({from, std::move(reason), record});
        ++moved;
        return true;
    });
    return moved;
}

void BaseOrderGenerator::ShowOrder(OrderPlayerData& record, OrderPtr order) {
    if (!manager_ || !order) return;
    // Zero or less means the record has no rank yet. NextStripOrder starts at 1, so a ranked
    // record never takes this branch again and keeps its place across visits.
    if (record.stripOrder <= 0) {
        record.stripOrder = manager_->NextStripOrder();
        services::SavePlayerData();
    }
    // Key and rank are set before AddOrder, which makes the card straight away.
    order->orderKey = record.orderKey;
    order->stripOrder = record.stripOrder;
    manager_->AddOrder(std::move(order));
}

bool BaseOrderGenerator::IsCustomerFree(CharacterId customer) const {
    return !manager_ || !manager_->HasOrderShowing(customer);
}

}  // namespace dunmere::orders
