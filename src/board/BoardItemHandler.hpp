// BoardItemHandler is the registry of the items on the board by kind: it answers queries, finds pairs
// of equal items for the merge hint, and carries out selling and deleting an item with a one-step undo
// that is committed at the next press on the board or when the board unloads.
//
// A sold or deleted item is written as an empty cell in the save at once (the coins of a sale are saved
// under their own key at the same moment), so closing the game with a sale pending never keeps both the
// coins and the item. Until the commit the item stays the cell's item, switched off, so nothing else can
// take the cell; an undo writes its record back. A committed item goes back to its pool.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/Manager.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board {

// A pair of item kinds that may be merged into one another (the merge hint).
struct ItemFindMap {
    ItemType firstItemType = ItemType::None;
    ItemType secondItemType = ItemType::None;
};

class BoardItemHandler : public frame::Manager<BoardItemHandler> {
public:
    // --- Registry --------------------------------------------------------------------------------
    // Appends the item to its kind's list (made on first use; no check for a second registration),
    // then calls the listener.
    void AddItemToDict(BaseItem& item);
    // Removes the item from its kind's list, then calls the listener. An item that is not listed is
    // logged and left alone.
    void RemoveItemFromDict(BaseItem& item);
    // The first registered item of the kind, or none.
    BaseItem* GetSpecialItem(ItemType itemType) const;
    // The registry's own list of the kind when it holds an item, otherwise an empty list that is not the
    // registry's. Read it only; copy it before destroying items while walking.
    const std::vector<BaseItem*>& GetSpecificItems(ItemType itemType) const;
    // Every item: kinds in the order of their first registration, items in registration order.
    std::vector<BaseItem*> GetBoardItems() const;
    // Energy-spending sources first, then automatic ones.
    std::vector<BaseItem*> GetSourceItems() const;
    // A pair of different items with equal ids for the merge hint: the first list skips last tiers and
    // items an open order wants; the first pair in registration order wins.
    bool TryToGetTwoMergableItems(ItemFindMap itemFindMap, BaseItem*& firstItem, BaseItem*& secondItem) const;
    // Destroys every item of the kind with that id (SelfDestroy over a copy). Does not save.
    void RemoveItems(ItemType itemType, ItemId itemId);
    // Drops a dying object from every list without calling the listener.
    void ForgetItem(const BaseItem* item);
    // The one add/remove listener; a new one replaces the old.
    void RegisterOnItemAddOrRemove(std::function<void()> callback) { onItemAddOrRemoveAction = std::move(callback); }
    void DeregisterOnItemAddOrRemove() { onItemAddOrRemoveAction = nullptr; }
    std::function<void()> onItemAddOrRemoveAction;

    // --- Sale, deletion, undo, commit ------------------------------------------------------------
    // A second sale or deletion while one is pending commits the first.
    // The price is added, the cell saved empty; `from` is where the coins fly from (may be none).
    void SellItemFromBoard(BaseItem& baseItem, const engine::Transform* from);
    // Takes the price back; only when that succeeds is the item put back (and its record saved).
    void UndoSellItem();
    void DeleteItemFromBoard(BaseItem& baseItem);
    void UndoDeletedItem();
    // The pending item leaves its cell for good and goes back to its pool; nothing pending: nothing.
    void ClearDeletedItem();
    BaseItem* deletedItem() const { return deletedItem_.Get(); }
    bool HasPendingSale() const { return deletedItem_.Get() && pendingPrice_.has_value(); }

    // The board scene is unloading: the pending item is committed and every registered item goes back to
    // its pool without touching the (dying) cells or the saved board.
    void ReleaseBoard();

protected:
    void OnManagerDestroy() override { ReleaseBoard(); }
    bool WantsUpdate() const override { return false; }

private:
    void Notify();
    // The shared first steps of a sale and a deletion.
    void TakeOffBoard(BaseItem& baseItem);
    // The shared steps of both undos.
    void PutBackOnBoard();

    std::map<ItemType, std::vector<BaseItem*>> boardItems_;
    std::vector<ItemType> kindOrder_;
    engine::Ref<BaseItem> deletedItem_;
    std::optional<economy::CurrencyRewardData> pendingPrice_;
    std::string pendingRecord_;
};

}  // namespace dunmere::board
