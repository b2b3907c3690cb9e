/*
 * Fills the popup for one item and empties it again after hiding. Both ShowInfo overloads lead to
 * Fill, which differs between them only in the second category and its list. Fill hands the ids to
 * the categories, records those it filled, highlights the item in its chain and then has the
 * layout rebuilt. The categories pass each id to a slot through ShowSlot, and OnViewHideDone
 * resets the recorded categories so that the next item starts from empty ones.
 */
#include "board/ui/ChainInfoPopup.hpp"

#include <spdlog/spdlog.h>

#include "board/SpriteManager.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/ui/InfoHandler.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::board::ui {

namespace {

// An unset reference is skipped, so a slot can be built without some of these parts.
void SetOn(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

std::string SpriteOf(ItemId itemId) {
    auto* sprites = SpriteManager::Instance();
    return sprites ? sprites->GetItemSprite(itemId) : std::string();
}

void ShowImage(const engine::Ref<engine::ui::Image>& image, ItemId itemId) {
    auto* i = image.Get();
    if (!i) return;
    i->SetSprite(SpriteOf(itemId));
    i->gameObject().SetActive(true);
}

void Rebuild(engine::GameObject& object) {
    if (auto* rect = engine::ui::RectTransform::Of(object)) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

// --- Slots --------------------------------------------------------------------------------------------

void InfoSimpleItemView::SetView(ItemId itemId, bool showArrow) {
    itemId_ = itemId;
    // Kept for SetForceFully, which may follow on the same slot and needs it to choose the
    // highlighted arrow.
    arrowState = showArrow;
    // Slots are reused, so a highlight left by an earlier item is cleared first.
    SetOn(selectedBG, false);
    SetOn(selectedBGArrow, false);
    SetOn(arrow, showArrow);
    if (items::services::IsItemDiscovered(itemId)) return SetData(itemId);
    if (auto* image = itemImage.Get()) image->gameObject().SetActive(false);
    SetOn(lockedGO, true);
}

void InfoSimpleItemView::SetData(ItemId itemId) {
    itemId_ = itemId;
    SetOn(lockedGO, false);
    ShowImage(itemImage, itemId);
}

// The highlighted arrow replaces the plain one. A slot whose arrowState is false, such as the last
// of a list, shows neither.
void InfoSimpleItemView::SetForceFully(ItemId itemId) {
    SetData(itemId);
    SetOn(selectedBG, true);
    SetOn(arrow, false);
    SetOn(selectedBGArrow, arrowState);
}

// --- Categories -------------------------------------------------------------------------------------------

std::vector<ItemId> BaseInfoCategory::FittingIds(const std::vector<ItemId>& ids) const {
    if (ids.size() <= chainItemViews.size()) return ids;
    spdlog::error("chain popup: {} holds {} slots but {} items were given; the first {} are shown", gameObject().name(),
                  chainItemViews.size(), ids.size(), chainItemViews.size());
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(chainItemViews.size())};
}

void BaseInfoCategory::SetItems(const std::vector<ItemId>& ids) {
    if (ids.empty()) return;
    gameObject().SetActive(true);
    const std::vector<ItemId> shown = FittingIds(ids);
    // The arrow depends on the shown ids, not the given ones: 12 ids cut to 10 slots leave the
    // tenth without an arrow. An unset slot is skipped along with its id, and the others keep
    // their places.
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* slot = chainItemViews[i].Get();
        if (!slot) continue;
        slot->gameObject().SetActive(true);
        ShowSlot(*slot, shown[i], i + 1 < shown.size());
    }
    RebuildLayout();
}

void BaseInfoCategory::ShowSlot(InfoSimpleItemView& slot, ItemId id, bool arrowState) { slot.SetView(id, arrowState); }

void BaseInfoCategory::RebuildLayout() {
    if (auto* layout = _layoutGroup.Get()) {
        layout->SetEnabled(true);
        Rebuild(layout->gameObject());
    }
}

// SetItems only switches slots on, so without this a shorter list would leave the extra slots of a
// longer one showing.
void BaseInfoCategory::ResetCategory() {
    gameObject().SetActive(false);
    for (const auto& ref : chainItemViews)
        if (auto* slot = ref.Get()) slot->gameObject().SetActive(false);
}

void InfoChainCategory::SetItemSprite(ItemId id) {
    itemId = id;
    currentItemLevel = id.tier;
    ShowImage(itemImage, id);
    // Tiers count from 1 and slots from 0, so tier 3 is slot 2. This relies on the chain being
    // listed in tier order from tier 1.
    const int index = id.tier - 1;
    if (index < 0 || index >= static_cast<int>(chainItemViews.size())) return;
    // An inactive slot was not filled by SetItems, so it stays off and only the header shows the
    // item.
    if (auto* slot = chainItemViews[static_cast<size_t>(index)].Get(); slot && slot->gameObject().activeSelf())
        slot->SetForceFully(id);
}

void InfoGenerateByCategory::ShowSlot(InfoSimpleItemView& slot, ItemId id, bool arrowState) {
    // SetView is not called here, so arrowState must be set before SetForceFully reads it.
    slot.arrowState = arrowState;
    slot.SetForceFully(id);
}

// --- The popup ----------------------------------------------------------------------------------------------

void MainItemInfoVIew::ShowInfo(const ItemInfoData& data) {
    Fill(data.itemId, data.itemName, data.chainIds, infoGenerateByCategory.Get(), data.generatesByIds);
}

void MainItemInfoVIew::ShowInfo(const SourceInfoData& data) {
    Fill(data.itemId, data.itemName, data.chainIds, infoGeneratesCategory.Get(), data.generatesIds);
}

void MainItemInfoVIew::Fill(ItemId itemId, const std::string& itemName, const std::vector<ItemId>& chainIds,
                            BaseInfoCategory* listCategory, const std::vector<ItemId>& listIds) {
    Show();
    if (auto* name = _itemName.Get()) name->SetText(itemName);
    auto* chain = infoChainCategory.Get();
    // An empty list leaves its category off and unrecorded.
    if (chain && !chainIds.empty()) {
        chain->SetItems(chainIds);
        Filled(chain);
    }
    if (listCategory && !listIds.empty()) {
        listCategory->SetItems(listIds);
        Filled(listCategory);
    }
    if (chain) {
        // Must come after SetItems: the highlight needs an active slot, and SetView would clear it
        // again.
        chain->SetItemSprite(itemId);
        if (auto* tier = chain->itemTierText.Get()) {
            tier->SetText("Level " + std::to_string(itemId.tier));
            tier->gameObject().SetActive(!chainIds.empty());
        }
    }
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) return RebuildLayout();
    // The slots take their sizes in the frame after they were switched on.
    runner->Wait(LAYOUT_REBUILD_DELAY, [self = engine::Ref<MainItemInfoVIew>(this)] {
        // The popup may be gone when the delay ends, so the callback holds a Ref and checks it
        // instead of keeping a bare pointer.
        if (auto* view = self.Get()) view->RebuildLayout();
    });
}

void MainItemInfoVIew::Filled(BaseInfoCategory* category) { baseInfoCategories.emplace_back(category); }

void MainItemInfoVIew::RebuildLayout() {
    if (auto* layout = _layoutGroup.Get()) Rebuild(layout->gameObject());
}

void MainItemInfoVIew::OnViewHideDone() {
    BaseView::OnViewHideDone();
    if (auto* layout = _layoutGroup.Get()) layout->SetEnabled(false);
    for (const auto& ref : baseInfoCategories)
        if (auto* category = ref.Get()) category->ResetCategory();
    // Emptied so that the next hide resets just the categories filled for that showing.
    baseInfoCategories.clear();
}

}  // namespace dunmere::board::ui
