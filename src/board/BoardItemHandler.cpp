/*
 * Lists the board's items by kind and holds at most one sold or deleted item that can still be
 * undone. That pending state is deletedItem_, pendingRecord_ (the cell's text before it was
 * cleared) and pendingPrice_, whose presence tells a sale from a deletion. TakeOffBoard fills it,
 * PutBackOnBoard returns the item to the lists and the save, and ClearDeletedItem or ReleaseBoard
 * sends it to the pool. A pending item is in none of the lists, though its cell still holds it.
 */
#include "board/BoardItemHandler.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemFactory.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "frame/data/BoardPlayerData.hpp"

namespace dunmere::board {
namespace {
// Static, so the reference that GetSpecificItems hands out stays valid after the call.
const std::vector<BaseItem*>& NoItems() {
    static const std::vector<BaseItem*> none;
    return none;
}
}  // namespace

// --- Registry ---------------------------------------------------------------------------------------

void BoardItemHandler::Notify() {
    if (onItemAddOrRemoveAction) onItemAddOrRemoveAction();
}

void BoardItemHandler::AddItemToDict(BaseItem& item) {
    const ItemType type = item.itemType();
    auto [it, made] = boardItems_.try_emplace(type);
    // Map entries are emptied but not erased, so each kind is pushed once, the at() in
    // GetBoardItems finds every kind listed here, and a kind that empties and fills again keeps
    // its place.
    if (made) kindOrder_.push_back(type);
    it->second.push_back(&item);
    Notify();
}

void BoardItemHandler::RemoveItemFromDict(BaseItem& item) {
    auto it = boardItems_.find(item.itemType());
    auto found = it == boardItems_.end() ? std::vector<BaseItem*>::iterator{} : std::find(it->second.begin(), it->second.end(), &item);
    // The kind is tested first: for an unknown kind `found` is a blank iterator that must not be
    // compared.
    if (it == boardItems_.end() || found == it->second.end()) {
        spdlog::warn("item registry: an item of kind {} was removed but is not registered", static_cast<int>(item.itemType()));
        return;
    }
    it->second.erase(found);
    Notify();
}

void BoardItemHandler::ForgetItem(const BaseItem* item) {
    for (auto& [type, items] : boardItems_) std::erase(items, item);
    // If the dying item was pending, neither undo does anything afterwards, since both need
    // deletedItem_.
    if (deletedItem_.IsSame(item)) deletedItem_.Reset();
}

BaseItem* BoardItemHandler::GetSpecialItem(ItemType itemType) const {
    const auto& items = GetSpecificItems(itemType);
    return items.empty() ? nullptr : items.front();
}

const std::vector<BaseItem*>& BoardItemHandler::GetSpecificItems(ItemType itemType) const {
    auto it = boardItems_.find(itemType);
    if (it == boardItems_.end() || it->second.empty()) return NoItems();
    return it->second;
}

std::vector<BaseItem*> BoardItemHandler::GetBoardItems() const {
    std::vector<BaseItem*> all;
    for (ItemType type : kindOrder_) {
        const auto& items = boardItems_.at(type);
        all.insert(all.end(), items.begin(), items.end());
    }
    return all;
}

std::vector<BaseItem*> BoardItemHandler::GetSourceItems() const {
    std::vector<BaseItem*> sources = GetSpecificItems(ItemType::SimpleSource);
    const auto& automatic = GetSpecificItems(ItemType::AutomaticSource);
    sources.insert(sources.end(), automatic.begin(), automatic.end());
    return sources;
}

bool BoardItemHandler::TryToGetTwoMergableItems(ItemFindMap itemFindMap, BaseItem*& firstItem, BaseItem*& secondItem) const {
    firstItem = secondItem = nullptr;
    const auto& firsts = GetSpecificItems(itemFindMap.firstItemType);
    const auto& seconds = GetSpecificItems(itemFindMap.secondItemType);
    if (firsts.empty() || seconds.empty()) return false;
    for (BaseItem* candidate : firsts) {
        const data::BaseItemDataSO* asset = candidate->baseItemDataSO();
        if ((asset && asset->isMaxItem) || services::IsItemAvailableInOrder(candidate->itemId())) continue;
        for (BaseItem* partner : seconds) {
            // When both kinds are the same, both loops walk one list, so the candidate meets
            // itself and must be passed over. With ids P, Q, P the first P skips itself and Q,
            // then pairs with the last P.
            if (partner == candidate || !(partner->itemId() == candidate->itemId())) continue;
            firstItem = candidate;
            secondItem = partner;
            return true;
        }
    }
    return false;
}

void BoardItemHandler::RemoveItems(ItemType itemType, ItemId itemId) {
    // SelfDestroy erases the item from the registry's own list, which would invalidate the
    // iterators of a loop over it.
    const std::vector<BaseItem*> items = GetSpecificItems(itemType);
    for (BaseItem* item : items)
        if (item->itemId() == itemId) item->SelfDestroy();
}

// --- Sale, deletion, undo, commit --------------------------------------------------------------------

void BoardItemHandler::TakeOffBoard(BaseItem& baseItem) {
    // There is room for one pending item, so the earlier one must leave its cell and reach its
    // pool before deletedItem_ is overwritten. This also empties pendingRecord_, which stays empty
    // if the new item has no cell data.
    ClearDeletedItem();
    services::OnSoldBoardItem(baseItem.itemId());
    deletedItem_ = engine::Ref<BaseItem>(&baseItem);
    baseItem.gameObject().SetActive(false);
    services::OnItemLeavesBoardForOrders(baseItem);
    RemoveItemFromDict(baseItem);
    Cell* cell = baseItem.MyCell();
    if (cell) {
        cell->SetOrderStateSprite(OrderItemState::None);
        // The save forgets the item at once; the cell keeps the item object until the commit.
        if (auto* record = cell->cellPlayerData()) {
            pendingRecord_ = record->itemData;
            record->itemData.clear();
        }
    }
}

void BoardItemHandler::SellItemFromBoard(BaseItem& baseItem, const engine::Transform* from) {
    TakeOffBoard(baseItem);
    auto* prices = GridItemCostManager::Instance();
    auto price = prices ? prices->GetSellingCostData(baseItem.itemId()) : std::nullopt;
    // Holds a value even when no price was found, so the item still counts as a pending sale and
    // not as a deletion.
    pendingPrice_ = price.value_or(economy::CurrencyRewardData{});
    if (price) {
        services::AddCurrency(*price);
        services::OnSellEvent(baseItem.itemId(), *price, false);
        services::PlayPriceAnimation(*price, from);
    }
    services::SavePlayerData();
    services::ResetSelectionFrame(false);
    services::StopMergeHintBlink();
    services::LightHaptic();
}

void BoardItemHandler::DeleteItemFromBoard(BaseItem& baseItem) {
    TakeOffBoard(baseItem);
    // No price marks a deletion: UndoSellItem then does nothing and UndoDeletedItem goes ahead.
    pendingPrice_.reset();
    services::SavePlayerData();
    services::ResetSelectionFrame(false);
    services::StopMergeHintBlink();
    services::LightHaptic();
}

void BoardItemHandler::PutBackOnBoard() {
    BaseItem* item = deletedItem_.Get();
    deletedItem_.Reset();
    pendingPrice_.reset();
    if (!item) return;
    services::OnUndoSoldBoardItem(item->itemId());
    item->gameObject().SetActive(true);
    // The item joins the end of its kind's list, not its old place. If A and B are registered and
    // A is sold and undone, the list reads B, A, and GetSpecialItem now answers B.
    AddItemToDict(*item);
    if (Cell* cell = item->MyCell(); cell && cell->cellPlayerData()) cell->cellPlayerData()->itemData = pendingRecord_;
    pendingRecord_.clear();
    item->SetOrderStateSprite();
    services::OnItemBackOnBoardForOrders(*item);
    services::SavePlayerData();
    services::ResetSelectionFrame(true);
}

void BoardItemHandler::UndoSellItem() {
    BaseItem* item = deletedItem_.Get();
    if (!item || !pendingPrice_) return;
    // Copied because the callback below needs the price, while PutBackOnBoard resets
    // pendingPrice_.
    const economy::CurrencyRewardData price = *pendingPrice_;
    // A price of 0 leaves nothing to take back, so the item returns at once, without a sell event.
    // A price of 25 goes through Subtract; if that fails, the pending state is untouched and the
    // undo can be tried again until the commit.
    if (price.quantity <= 0) return PutBackOnBoard();
    const ItemId id = item->itemId();
    // The item comes back only when the coins could be taken back (they may have been spent meanwhile).
    services::Subtract(
        price,
        [this, id, price] {
            services::OnSellEvent(id, price, true);
            PutBackOnBoard();
        },
        [] {});
}

void BoardItemHandler::UndoDeletedItem() {
    if (!deletedItem_.Get() || pendingPrice_) return;
    PutBackOnBoard();
}

// Does the work of SelfDestroy without LeaveBoard: TakeOffBoard has already removed the item from
// the registry, and a second removal would log a warning. With nothing pending it returns before
// the save.
void BoardItemHandler::ClearDeletedItem() {
    BaseItem* item = deletedItem_.Get();
    deletedItem_.Reset();
    pendingPrice_.reset();
    pendingRecord_.clear();
    if (!item) return;
    // Its record left the save when it was sold; now the cell lets go of the object too.
    item->ResetCell();
    item->ResetItemData();
    if (auto* factory = ItemFactory::Instance()) factory->ReturnItemToPool(*item);
    services::SavePlayerData();
}

void BoardItemHandler::ReleaseBoard() {
    BaseItem* pending = deletedItem_.Get();
    deletedItem_.Reset();
    pendingPrice_.reset();
    pendingRecord_.clear();
    std::vector<BaseItem*> items = GetBoardItems();
    // TakeOffBoard unlisted the pending item, so GetBoardItems misses it and it has to be added by
    // hand.
    if (pending) items.push_back(pending);
    // `items` is a separate copy, so the lists can be emptied before the loop. The listener is not
    // called for these removals.
    for (auto& [type, list] : boardItems_) list.clear();
    auto* factory = ItemFactory::Instance();
    for (BaseItem* item : items) {
        item->ReleaseFromBoard();
        if (factory) factory->ReturnItemToPool(*item);
    }
}

}  // namespace dunmere::board
