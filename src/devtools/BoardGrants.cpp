/*
 * Puts conjured items into board cells for the developer tools and picks out the order cards those
 * tools work on. Both spawn functions take a cell and the factory from EmptyPlace, build the item,
 * then hand it to the cell. SpawnOrderItems repeats this for each wanted item. The cell is looked
 * up anew for each item, so one item must be in its cell before the next is placed.
 */
#include "devtools/BoardGrants.hpp"

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "engine/Transform.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/GameOrderViews.hpp"

namespace dunmere::devtools {

namespace {
struct Place {
    board::Cell* cell = nullptr;
    board::ItemFactory* factory = nullptr;
};
// With no board or no factory the place stays empty, so callers need to test only the cell.
Place EmptyPlace() {
    auto* boardManager = board::BoardManager::Instance();
    auto* factory = board::ItemFactory::Instance();
    if (!boardManager || !factory) return {};
    return {boardManager->TryToGetEmptyCell(), factory};
}
}  // namespace

bool SpawnItem(board::ItemId itemId, const engine::Transform& from) {
    const Place place = EmptyPlace();
    if (!place.cell) return false;
    board::BaseItem* item = place.factory->GenerateItemAtSpecificPosition(itemId, from);
    if (!item) return false;
    place.cell->SetItemData(*item);
    board::services::PlaySpawnFromSourceAnimation(*item);
    return true;
}

bool SpawnItemAs(board::ItemId itemId, board::ItemType form, const engine::Transform& from) {
    const Place place = EmptyPlace();
    if (!place.cell) return false;
    board::BaseItem* item = place.factory->GenerateItem(itemId, form);
    if (!item) return false;
    // The start position has to be set before the glide, which begins where the item stands.
    item->transform().SetPosition(from.position());
    place.cell->SetItem(*item, false);
    item->SetPositionWithLerp();
    return true;
}

int SpawnOrderItems(const orders::BaseOrder& order, const engine::Transform& from) {
    int spawned = 0;
    // A miss does not end the loop: with three wanted items and two empty cells, the first two
    // land and the answer is 2.
    for (const orders::OrderItem& wanted : order.OrderItems())
        if (SpawnItem(wanted.itemId, from)) ++spawned;
    return spawned;
}

const engine::Transform* SpawnOrigin() {
    if (auto* orderManager = orders::OrderManager::Instance()) return &orderManager->transform();
    auto* boardManager = board::BoardManager::Instance();
    if (!boardManager) return nullptr;
    if (auto* top = boardManager->boardTopTransform.Get()) return top;
    return &boardManager->transform();
}

std::vector<orders::ui::BaseOrderView*> OrderCards() {
    std::vector<orders::ui::BaseOrderView*> cards;
    auto* orderManager = orders::OrderManager::Instance();
    auto* strip = orderManager ? orderManager->gameOrderViews.Get() : nullptr;
    if (!strip) return cards;
    // Cards without an order or with a served one are left out, so callers may use Order()
    // untested. The pointers are raw and meant for use at once, not for keeping over a wait.
    for (const auto& ref : strip->OrderViews())
        if (auto* card = ref.Get(); card && card->Order() && !card->Order()->IsServed()) cards.push_back(card);
    return cards;
}

}  // namespace dunmere::devtools
