/*
 * Gives a bot its moves on the merge board: tapping chests and sources, collecting items and
 * stacked rewards, merging pairs, and serving or filling orders. Each action works in two steps:
 * CanExecute searches for a target and stores it, and Execute checks that target again and acts on
 * it. Targets are kept as engine::Ref handles because the board may change between the two calls.
 * Execute gives up its stored target whether it acts or not, so a successful CanExecute has to
 * come before each Execute, whose result tells whether it acted.
 */
#include "devtools/AutoActions.hpp"

#include <algorithm>

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/items/TimedChestItem.hpp"
#include "board/sources/ISourceItem.hpp"
#include "board/ui/RewardStackView.hpp"
#include "data/BaseItemDataSO.hpp"
#include "devtools/BoardGrants.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "frame/DataManager.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/ui/BaseOrderView.hpp"

namespace dunmere::devtools {

namespace {

board::BoardItemHandler* Registry() { return board::BoardItemHandler::Instance(); }

bool BoardHasEmptyCell() {
    auto* boardManager = board::BoardManager::Instance();
    return boardManager && boardManager->TryToGetEmptyCell();
}

// An order card still on the strip with its order open.
orders::BaseOrder* OpenOrderOf(const engine::Ref<orders::ui::BaseOrderView>& card) {
    auto* view = card.Get();
    if (!view || !view->gameObject().activeInHierarchy() || !view->Order() || view->Order()->IsServed()) return nullptr;
    // An active view with an open order is not enough: the card must also be in the current list
    // of cards.
    const auto cards = OrderCards();
    if (std::find(cards.begin(), cards.end(), view) == cards.end()) return nullptr;
    return view->Order().get();
}

// Key of the orderItemStats tally. Both numbers count, so two tiers of one category are tallied
// apart.
std::pair<int, int> Key(board::ItemId id) { return {id.categoryId, id.tier}; }

// A source taps to no effect while it cools down or the player is out of energy, and so does a chest
// while its timer runs; the bot would tap it again and again, so it is passed over then.
bool CanActNow(board::BaseItem& item) {
    // The timer alone decides for a timed chest; the source and energy tests below are not
    // reached.
    if (auto* chest = dynamic_cast<board::items::TimedChestItem*>(&item)) return !chest->IsTimerRunning();
    auto* source = dynamic_cast<board::sources::ISourceItem*>(&item);
    if (!source) return true;
    if (!source->CanSpawn()) return false;
    auto* energy = frame::DataManager::Energy();
    // Only a SimpleSource needs energy, at least 1. Without an energy currency such a source is
    // passed over, while other sources go ahead.
    return item.itemType() != board::ItemType::SimpleSource || (energy && energy->Value() >= 1);
}

}  // namespace

bool IsOnBoard(const engine::Ref<board::BaseItem>& ref) {
    board::BaseItem* item = ref.Get();
    if (!item || !item->gameObject().activeInHierarchy() || !item->baseItemDataSO()) return false;
    board::Cell* cell = item->MyCell();
    // The cell has to name the item back: an item whose cell now holds another one, or nothing, is
    // not on the board.
    return cell && cell->baseItem() == item;
}

// --- ChestTapAction -------------------------------------------------------------------------------

bool ChestTapAction::CanExecute() {
    // Cleared before any return, so a failed search leaves no target of an earlier one behind.
    availableChest = {};
    auto* registry = Registry();
    if (!registry || !BoardHasEmptyCell()) return false;
    for (board::BaseItem* item : registry->GetBoardItems()) {
        // The first match in the registry's order wins; the order of itemIds gives no priority.
        if (std::find(itemIds.begin(), itemIds.end(), item->itemId()) == itemIds.end() || !CanActNow(*item)) continue;
        availableChest = engine::Ref<board::BaseItem>(item);
        return true;
    }
    return false;
}

bool ChestTapAction::Execute() {
    // IsOnBoard has to stay ahead of the tests that use the handle, since it is what rules out an
    // empty one. The rest repeats CanExecute's conditions, because the chest may have started its
    // timer or the board may have filled up since.
    const bool fits = IsOnBoard(availableChest) && BoardHasEmptyCell() &&
                      std::find(itemIds.begin(), itemIds.end(), availableChest->itemId()) != itemIds.end() &&
                      CanActNow(*availableChest);
    if (fits) availableChest->OnPointerSecondClick();
    availableChest = {};
    return fits;
}

// --- CollectableItemCollectAction -----------------------------------------------------------------

bool CollectableItemCollectAction::CanExecute() {
    itemsToCollect.clear();
    auto* registry = Registry();
    if (!registry) return false;
    for (board::BaseItem* item : registry->GetSpecificItems(board::ItemType::Collectible))
        itemsToCollect.emplace_back(item);
    return !itemsToCollect.empty();
}

bool CollectableItemCollectAction::Execute() {
    // Unlike the other taps, this one works through all its targets in one call. It reports true
    // if at least one was tapped: with 3 targets of which 2 are gone, the third is still
    // collected.
    bool acted = false;
    // Each tap may take an item off the board; the handles say which are still there.
    const auto targets = std::move(itemsToCollect);
    itemsToCollect.clear();
    for (const auto& target : targets) {
        if (!IsOnBoard(target) || target->itemType() != board::ItemType::Collectible) continue;
        target->OnPointerSecondClick();
        acted = true;
    }
    return acted;
}

// --- CollectRewardStackItemAction -----------------------------------------------------------------

bool CollectRewardStackItemAction::CanExecute() {
    rewardStackView = {};
    auto* world = engine::World::Current();
    auto* view = world && board::BoardManager::Instance() ? world->FindObjectOfType<board::ui::RewardStackView>() : nullptr;
    if (!view || !view->IsShown()) return false;
    rewardStackView = engine::Ref<board::ui::RewardStackView>(view);
    return true;
}

bool CollectRewardStackItemAction::Execute() {
    // The pointer is taken out first so that the handle can be cleared on every path, refusals
    // included.
    auto* view = rewardStackView.Get();
    rewardStackView = {};
    if (!view || !view->gameObject().activeInHierarchy() || !view->IsShown() || !board::BoardManager::Instance()) return false;
    view->OnRewardStackClick();
    return true;
}

// --- MaterialItemCollectAction --------------------------------------------------------------------

bool MaterialItemCollectAction::CanExecute() {
    itemToCollect = {};
    auto* registry = Registry();
    if (!registry) return false;
    for (board::BaseItem* item : registry->GetSpecificItems(board::ItemType::MaterialItem)) {
        // Only items marked isMaxItem are collected. FindPair passes over those same items as the
        // first of a pair, so collecting does not take what could still be merged.
        if (!item->baseItemDataSO() || !item->baseItemDataSO()->isMaxItem) continue;
        itemToCollect = engine::Ref<board::BaseItem>(item);
        return true;
    }
    return false;
}

bool MaterialItemCollectAction::Execute() {
    const bool fits = IsOnBoard(itemToCollect) && itemToCollect->itemType() == board::ItemType::MaterialItem;
    if (fits) itemToCollect->OnPointerSecondClick();
    itemToCollect = {};
    return fits;
}

// --- MergeItemsAction -----------------------------------------------------------------------------

bool MergeItemsAction::FindPair(const board::ItemFindMap& map) {
    // Used without a null test, because CanExecute makes sure of the registry before it calls this
    // method.
    auto* registry = Registry();
    auto* orderManager = orders::OrderManager::Instance();
    auto* servable = orders::ServableItemHandler::Instance();
    // Rebuilt on each call, since orders come and go. Each wanted entry on a card adds 1 to its
    // id, so two cards that each list an item once give it a count of 2.
    orderItemStats.clear();
    for (orders::ui::BaseOrderView* card : OrderCards())
        for (const orders::OrderItem& wanted : card->Order()->OrderItems()) ++orderItemStats[Key(wanted.itemId)];
    // Copies: a partner list of the same kind is the registry's own list.
    const std::vector<board::BaseItem*> firsts = registry->GetSpecificItems(map.firstItemType);
    const std::vector<board::BaseItem*> partners = registry->GetSpecificItems(map.secondItemType);
    for (board::BaseItem* first : firsts) {
        const data::BaseItemDataSO* asset = first->baseItemDataSO();
        // An item marked isMaxItem is not merged further. The partner needs no such test of its
        // own, as it must have the same id.
        if (!asset || asset->isMaxItem || !first->CanItemMerge()) continue;
        const board::ItemId id = first->itemId();
        // An id that no order wants is free to merge, and without an order manager every id is.
        bool usable = !orderManager || !orderManager->IsItemAvailableInOrder(id);
        if (!usable) {
            // An id that the order manager reports as wanted but that no card lists has no tally
            // and is not merged; the same holds when there is no servable handler.
            const auto stat = orderItemStats.find(Key(id));
            usable = stat != orderItemStats.end() && servable && stat->second < servable->GetItemQuantityById(id);
        }
        if (!usable) continue;
        for (board::BaseItem* partner : partners) {
            // When the map names the same type twice, both lists hold the same items, so an item
            // has to be kept from pairing with itself.
            if (partner == first || !(partner->itemId() == id) || !partner->CanItemMerge()) continue;
            firstItem = engine::Ref<board::BaseItem>(first);
            secondItem = engine::Ref<board::BaseItem>(partner);
            return true;
        }
    }
    return false;
}

bool MergeItemsAction::CanExecute() {
    firstItem = secondItem = {};
    if (!Registry()) return false;
    // The order of itemFindMaps is the priority: a later map is tried only if the earlier ones
    // gave no pair.
    for (const board::ItemFindMap& map : itemFindMaps)
        if (FindPair(map)) return true;
    firstItem = secondItem = {};
    return false;
}

bool MergeItemsAction::Execute() {
    board::BaseItem* first = firstItem.Get();
    board::BaseItem* second = secondItem.Get();
    firstItem = secondItem = {};
    auto* boardManager = board::BoardManager::Instance();
    auto* factory = board::ItemFactory::Instance();
    if (!boardManager || !factory || !IsOnBoard(engine::Ref<board::BaseItem>(first)) ||
        !IsOnBoard(engine::Ref<board::BaseItem>(second)) || first == second || !(first->itemId() == second->itemId()))
        return false;
    // Worked out while the first item still exists; it is not to be read after SelfDestroy.
    const board::ItemId next = first->itemId().Next();
    // This has to be settled before anything is destroyed, or both items would be lost with
    // nothing to put in their place.
    if (!factory->CanGenerateItem(next)) return false;
    first->SelfDestroy();
    second->SelfDestroy();
    // Two cells have just been freed, so there is one.
    board::Cell* cell = boardManager->TryToGetEmptyCell();
    if (cell) boardManager->SpawnItemOnMerge(next, *cell);
    return true;
}

// --- OrderServeAction -----------------------------------------------------------------------------

bool OrderServeAction::CanExecute() {
    readyOrderView = {};
    for (orders::ui::BaseOrderView* card : OrderCards()) {
        // The first ready card in strip order is taken; the others wait for a later round.
        if (!card->Order()->IsReadyToServe()) continue;
        readyOrderView = engine::Ref<orders::ui::BaseOrderView>(card);
        return true;
    }
    return false;
}

bool OrderServeAction::Execute() {
    orders::BaseOrder* order = OpenOrderOf(readyOrderView);
    // Needs no null test of its own: OpenOrderOf resolves the same handle and gives an order only
    // if the card is there. Both reads have to come before the handle is cleared.
    auto* card = readyOrderView.Get();
    readyOrderView = {};
    // Readiness is asked again because the items the order counts on may have been merged or used
    // since CanExecute.
    if (!order || !order->IsReadyToServe()) return false;
    card->OnServeButtonClick();
    return true;
}

// --- SpawnOrderItemsAction ------------------------------------------------------------------------

bool SpawnOrderItemsAction::CanExecute() {
    nonReadyOrderView = {};
    auto* orderManager = orders::OrderManager::Instance();
    if (!orderManager || orderManager->Orders().empty()) return false;
    for (orders::ui::BaseOrderView* card : OrderCards()) {
        // The counterpart of OrderServeAction: orders that are ready are left to be served, and
        // the first one that is not gets items.
        if (card->Order()->IsReadyToServe()) continue;
        nonReadyOrderView = engine::Ref<orders::ui::BaseOrderView>(card);
        return true;
    }
    return false;
}

bool SpawnOrderItemsAction::Execute() {
    orders::BaseOrder* order = OpenOrderOf(nonReadyOrderView);
    nonReadyOrderView = {};
    const engine::Transform* from = SpawnOrigin();
    // An order that became ready in the meantime gets nothing more, and without a place for the
    // items to start from nothing is spawned.
    if (!order || !from || order->IsReadyToServe()) return false;
    // Placing no item counts as not having acted, so the caller does not take an attempt without
    // effect for a move.
    return SpawnOrderItems(*order, *from) > 0;
}

}  // namespace dunmere::devtools
