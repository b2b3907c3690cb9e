/*
 * Turns an item id into the data of a chain popup and shows it in a free popup. ShowInfo reads the
 * item's asset and category from the catalogue and chooses between two forms, one listing
 * producers and one listing what the item gives. Both forms take their view from
 * GetMainItemInfoView, and when every popup is open the request is dropped.
 */
#include "board/ui/InfoHandler.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/materials/MaterialItemDataSOs.hpp"
#include "data/CategoryDataSO.hpp"

namespace dunmere::board::ui {

void InfoHandler::OnManagerAwake() {
    for (const auto& ref : mainItemInfoViews)
        if (auto* view = ref.Get()) view->Init();
}

MainItemInfoVIew* InfoHandler::GetMainItemInfoView() const {
    for (const auto& ref : mainItemInfoViews)
        if (auto* view = ref.Get(); view && !view->IsActive()) return view;
    return nullptr;
}

std::vector<ItemId> InfoHandler::GeneratedByIds(const std::vector<ItemId>& generateByIds) {
    std::vector<ItemId> shown;
    auto* catalogue = ItemDataSOHandler::Instance();
    for (const ItemId id : generateByIds) {
        if (!items::services::IsItemDiscovered(id)) {
            shown.push_back(id);
            continue;
        }
        // For a discovered producer of tier 3 whose chain is discovered up to tier 5, the list
        // gets tier 5 instead of 3.
        const auto tier = items::services::TryToGetLastDiscoveredItemTier(id.categoryId);
        if (!tier || *tier == 0) continue;
        const ItemId last{id.categoryId, *tier};
        const auto* asset = catalogue ? catalogue->GetBaseItemDataSO(last) : nullptr;
        // A last tier without an asset in the catalogue is left out as well, since its type cannot
        // be checked.
        if (!asset || asset->Itemtype == ItemType::SimpleItem) continue;
        shown.push_back(last);
    }
    return shown;
}

void InfoHandler::ShowInfo(ItemId itemId) {
    auto* catalogue = ItemDataSOHandler::Instance();
    const auto* asset = catalogue ? catalogue->GetBaseItemDataSO(itemId) : nullptr;
    const auto* category = catalogue ? catalogue->GetCategoryDataSO(itemId) : nullptr;
    if (!asset || !category) {
        spdlog::error("chain popup: no item {}_{} in the catalogue; nothing is shown", itemId.categoryId, itemId.tier);
        return;
    }
    const ItemType type = asset->Itemtype;
    // These three kinds are shown with an empty chain, and they take the source form even when
    // their list of contents is empty.
    const bool noChain = type == ItemType::MaterialChest || type == ItemType::HeroChestItem || type == ItemType::ItemChestItem;
    std::vector<ItemId> spawns = asset->GetSpwanItemList();
    // A material chest decides its items only when it is opened: the popup lists what it may give.
    if (const auto* chest = dynamic_cast<const materials::MaterialChestDataSO*>(asset))
        if (const auto* balance = materials::MaterialBalanceManager::Instance())
            spawns = balance->GetMaterialChestChoices(chest->priorityWiseTiers);
    // An empty list means the item gives nothing, so its producers are shown instead. This has to
    // come after the material chest's choices have replaced the asset's own list.
    if (spawns.empty() && !noChain)
        return ShowSimpleItemInfo({itemId, asset->itemName, category->GetChainIds(), GeneratedByIds(category->generateByIds)});
    ShowSourceInfo({itemId, asset->itemName, noChain ? std::vector<ItemId>{} : category->GetChainIds(), spawns});
}

void InfoHandler::ShowSimpleItemInfo(const ItemInfoData& data) {
    if (auto* view = GetMainItemInfoView()) view->ShowInfo(data);
}

void InfoHandler::ShowSourceInfo(const SourceInfoData& data) {
    if (auto* view = GetMainItemInfoView()) view->ShowInfo(data);
}

}  // namespace dunmere::board::ui
