/*
 * Keeps a list of board items and searches it for one that can produce a wanted item. Start fills
 * the list from the whole board, and each add or remove notice replaces it with the handler's
 * source items. The search walks the list in order and returns the first usable match, so the
 * handler's ordering decides which source wins.
 */
#include "orders/ItemSourceFinderManager.hpp"

#include <algorithm>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "data/CategoryDataSO.hpp"
#include "engine/GameObject.hpp"

namespace dunmere::orders {

namespace {
std::vector<engine::Ref<board::BaseItem>> Refs(const std::vector<board::BaseItem*>& items) {
    return {items.begin(), items.end()};
}
}  // namespace

void ItemSourceFinderManager::Start() {
    if (auto* items = board::BoardItemHandler::Instance()) boarditems = Refs(items->GetBoardItems());
}

void ItemSourceFinderManager::OnEnable() {
    if (auto* items = board::BoardItemHandler::Instance()) {
        // The callback holds a Ref and tests it, so a notice arriving after the finder is gone
        // does nothing.
        engine::Ref<ItemSourceFinderManager> self(this);
        items->RegisterOnItemAddOrRemove([self] {
            if (auto* finder = self.Get()) finder->OnItemAddOrRemove();
        });
    }
}

void ItemSourceFinderManager::OnDisable() {
    if (auto* items = board::BoardItemHandler::Instance()) items->DeregisterOnItemAddOrRemove();
}

void ItemSourceFinderManager::OnItemAddOrRemove() {
    if (auto* items = board::BoardItemHandler::Instance()) boarditems = Refs(items->GetSourceItems());
}

engine::Transform* ItemSourceFinderManager::TryToFindSourceTransform(board::ItemId itemId) {
    auto* catalogue = board::ItemDataSOHandler::Instance();
    // Overwritten at each search; nothing carries over from the previous one.
    categoryData = catalogue ? catalogue->GetCategoryDataSO(itemId) : nullptr;
    if (!categoryData || categoryData->generateByIds.empty()) return nullptr;
    // The list may be the whole board (before the first change): only the chain's producers count.
    const auto& producers = categoryData->generateByIds;
    for (const auto& ref : boarditems) {
        board::BaseItem* item = ref.Get();
        // Listed items may have been destroyed, hidden or taken off their cell since the last
        // notice, so each is checked again before it can match.
        if (!item || !item->gameObject().activeInHierarchy() || !item->MyCell()) continue;
        if (std::find(producers.begin(), producers.end(), item->itemId()) != producers.end()) return &item->transform();
    }
    return nullptr;
}

}  // namespace dunmere::orders
