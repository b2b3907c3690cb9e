/*
 * Counts watched items as they arrive and opens one saved order per category once enough are
 * there. An arrival goes from OnMaxItemSpawn through CheckForOrderGenerate to GenerateNewOrder,
 * which writes the record and shows it; a serve comes back through OnOrderServe, which drops the
 * record and checks again. The counts live in memory, while the orders are in the player data.
 * Order keys link a shown order to its record and are handed out across all categories.
 */
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "frame/PlayerData.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"

namespace dunmere::orders {

namespace {
// Searches in list order and returns the end iterator when the item is absent; it serves both the
// watch list and the counts.
template <typename List> auto Find(List& list, board::ItemId id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == id; });
}

AutoMaxItemOrdersPlayerData& Saved() { return services::Gameplay().ordersPlayerData.autoOrdersPlayerData; }
}  // namespace

void AutoMaxItemOrderGenerator::OnInit() {
    for (const OrderSpawnData& row : orderSpawnDatas) {
        if (Find(orderItemSpawnDatas, row.itemId) != orderItemSpawnDatas.end()) {
            spdlog::error("orders: automatic orders watch {}_{} twice; the first row counts", row.itemId.categoryId, row.itemId.tier);
            continue;
        }
        orderItemSpawnDatas.emplace_back(row.itemId, row.quantity);
    }
    std::vector<std::vector<OrderPlayerData>*> lists;
    // All categories are passed together, so that keys are assigned over the whole generator and
    // not per category.
    for (auto& [category, records] : Saved().orderDatas) lists.push_back(&records);
    bool changed = AssignOrderKeys(lists, "the automatic orders");
    for (auto& [category, records] : Saved().orderDatas)
        changed = KeepAsideUnusable(records, "automatic orders of category " + std::to_string(category)) > 0 || changed;
    if (changed) SaveData();
}

int AutoMaxItemOrderGenerator::NextKey() {
    std::vector<const std::vector<OrderPlayerData>*> lists;
    for (const auto& [category, records] : Saved().orderDatas) lists.push_back(&records);
    return NextOrderKey(lists);
}

void AutoMaxItemOrderGenerator::LoadOrders() {
    if (IsGeneratorLocked() || !manager_) return;
    // Two watched items of one category share its saved orders: they are shown once.
    std::vector<int> shown;
    for (const auto& [itemId, quantity] : orderItemSpawnDatas) {
        if (std::find(shown.begin(), shown.end(), itemId.categoryId) != shown.end()) continue;
        shown.push_back(itemId.categoryId);
        auto list = Saved().orderDatas.find(itemId.categoryId);
        if (list == Saved().orderDatas.end()) continue;
        for (OrderPlayerData& record : list->second) {
            // The customer of a saved order is taken out of the free ones first, so that a new
            // order does not pick the same one.
            manager_->RemoveCustomer(record.characterId);
            AddOrderToView(record);
        }
    }
}

const int* AutoMaxItemOrderGenerator::WatchedQuantity(board::ItemId itemId) const {
    // Null means the item is not watched. The pointer leads into the list and must not be kept
    // across an insertion.
    auto it = Find(orderItemSpawnDatas, itemId);
    return it == orderItemSpawnDatas.end() ? nullptr : &it->second;
}

const int* AutoMaxItemOrderGenerator::CountOf(board::ItemId itemId) const {
    auto it = Find(itemQuantityDatas, itemId);
    return it == itemQuantityDatas.end() ? nullptr : &it->second;
}

void AutoMaxItemOrderGenerator::OnMaxItemSpawn(board::ItemId itemId) {
    if (IsGeneratorLocked() || !manager_ || !WatchedQuantity(itemId)) return;
    auto it = Find(itemQuantityDatas, itemId);
    if (it == itemQuantityDatas.end()) it = itemQuantityDatas.insert(itemQuantityDatas.end(), {itemId, 0});
    // With a watched quantity of 3, the first two arrivals just count and the third makes an order
    // possible.
    ++it->second;
    CheckForOrderGenerate(itemId);
}

void AutoMaxItemOrderGenerator::RemoveQuantity(board::ItemId itemId) {
    if (IsGeneratorLocked()) return;
    // An item that was not counted is left alone. A lower count cannot make an order possible, so
    // no check follows.
    if (auto it = Find(itemQuantityDatas, itemId); it != itemQuantityDatas.end()) --it->second;
}

bool AutoMaxItemOrderGenerator::CanGenerateOrder(board::ItemId itemId) const {
    // manager_ is used unchecked here: OnMaxItemSpawn tests it before it gets this far, and a
    // serve comes from an order shown through it.
    if (manager_->IsItemAvailableInOrder(itemId)) return false;
    const int* count = CountOf(itemId);
    const int* wanted = WatchedQuantity(itemId);
    // The count may pass the wanted number while another order blocks this one, hence >= and not
    // an exact match.
    return count && wanted && *count >= *wanted;
}

void AutoMaxItemOrderGenerator::CheckForOrderGenerate(board::ItemId itemId) {
    if (!CanGenerateOrder(itemId)) return;
    GenerateNewOrder(itemId, *WatchedQuantity(itemId));
}

void AutoMaxItemOrderGenerator::GenerateNewOrder(board::ItemId itemId, int quantity) {
    auto& lists = Saved().orderDatas;
    // Checked before a customer is picked, so that none is taken for an order that will not open.
    if (auto list = lists.find(itemId.categoryId); list != lists.end() && !list->second.empty()) return;
    CharacterId customer = CharacterId::None;
    // Without a free customer nothing is saved and the count stays, so the next arrival tries
    // again.
    if (!manager_->TryToPickCustomer(customer)) return;
    // A negative quantity would become a huge size after the cast, so it is raised to 0 first.
    OrderPlayerData record(customer, std::vector<board::ItemId>(size_t(std::max(quantity, 0)), itemId), {});
    record.orderKey = NextKey();
    auto& list = lists[itemId.categoryId];
    list.push_back(record);
    SaveData();
    // The stored element is passed, not the local copy, because showing takes the record by
    // reference and may change it; the save after it keeps such changes.
    AddOrderToView(list.back());
    SaveData();
    manager_->ArrangeOrders(false);
}

void AutoMaxItemOrderGenerator::AddOrderToView(OrderPlayerData& record) {
    auto definition = std::make_shared<AutoOrderData>();
    definition->characterId = record.characterId;
    definition->orderItems = record.orderItems;
    // The callback captures this, so the generator must outlive the orders it shows.
    ShowOrder(record, std::make_shared<AutoOrder>(std::move(definition), [this](const BaseOrder& served) { OnOrderServe(served); }));
}

void AutoMaxItemOrderGenerator::OnOrderServe(const BaseOrder& order) {
    // These items belong to the order's own definition, which AddOrderToView filled with a copy,
    // so they stay valid when the record is erased below.
    const auto& items = order.OrderData().orderItems;
    if (items.empty()) {
        spdlog::error("orders: a served automatic order {} wanted no item; nothing else changes", order.orderKey);
        return;
    }
    auto list = Saved().orderDatas.find(items.front().categoryId);
    if (list == Saved().orderDatas.end()) {
        spdlog::error("orders: no automatic orders are saved for category {}; nothing else changes", items.front().categoryId);
        return;
    }
    auto record = std::find_if(list->second.begin(), list->second.end(), [&](const OrderPlayerData& r) { return r.orderKey == order.orderKey; });
    if (record == list->second.end()) {
        spdlog::error("orders: no automatic order record of the served order {}; nothing else changes", order.orderKey);
        return;
    }
    // The item and the customer are copied out because the erase destroys the record.
    const board::ItemId first = record->orderItems.empty() ? items.front() : record->orderItems.front();
    const CharacterId customer = record->characterId;
    list->second.erase(record);
    manager_->AddCustomer(customer);
    SaveData();
    // Comes last: GenerateNewOrder refuses while the category still has a record, and the customer
    // just given back can be picked again. If enough copies remain counted, the next order opens
    // at once.
    CheckForOrderGenerate(first);
}

void AutoMaxItemOrderGenerator::SaveData() { services::SavePlayerData(); }

}  // namespace dunmere::orders
