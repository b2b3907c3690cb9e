/*
 * Routes an item to one view of the info panel. OnManagerAwake fills the map that GetView
 * searches, so it has to run before a view can be found. After that ShowItemInfo picks a view
 * class from the item type, SetCurrentView swaps the current view, and ShowCurrentView fills it
 * and switches it on. HideView keeps the current reference, so the same view can be shown again
 * without a swap.
 */
#include "board/ui/InfoViews.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::board::ui {

void InfoViews::OnManagerAwake() {
    for (const auto& ref : views) {
        BaseInfoView* view = ref.Get();
        // typeid on a dereferenced null pointer throws std::bad_typeid, so empty references are
        // skipped first.
        if (!view) continue;
        // The key is the exact runtime class: GetView<T> does not find a view whose class merely
        // derives from T.
        mapInfoViews.try_emplace(std::type_index(typeid(*view)), ref);
    }
    // Nothing is selected yet.
    SetActiveViewToDefaultInfo();
}

bool InfoViews::SetCurrentView(BaseInfoView* view, const char* kind) {
    if (!view) {
        spdlog::error("info panel: no {} is registered; nothing is shown", kind);
        return false;
    }
    if (currentActiveInfoView_.Get() == view) return true;
    HideView();
    currentActiveInfoView_ = engine::Ref<BaseInfoView>(view);
    return true;
}

void InfoViews::ShowCurrentView(BaseItem* item, bool isLevelTextRequired) {
    currentActiveInfoView_.Get()->SetInfo(item, isLevelTextRequired);
    currentActiveInfoView_.Get()->gameObject().SetActive(true);
}

void InfoViews::HideView() {
    if (auto* current = currentActiveInfoView_.Get()) current->Hide();
}

void InfoViews::SetActiveViewToDefaultInfo() {
    // Needed when the description view is already current, because SetCurrentView then returns
    // early without hiding it.
    HideView();
    ShowView<DescriptionInfoView>(nullptr);
}

void InfoViews::ShowItemInfo(BaseItem& item) {
    switch (item.itemType()) {
        case ItemType::SimpleItem:
        case ItemType::MaterialItem:
        case ItemType::ServableItem:
            return ShowView<SimpleItemInfoView>(&item);
        // A booster says what it is dropped on; it is neither sold nor removed from the panel.
        case ItemType::TimerSkipBooster:
        case ItemType::TapPlusBooster:
        case ItemType::Wrapped:
        case ItemType::Collectible:
        case ItemType::Balloon:
        case ItemType::BreakableSource:
        case ItemType::FixBreakableSource:
            return ShowView<DefaultInfoView>(&item);
        case ItemType::MaterialChest:
        case ItemType::RewardSelection:
            return ShowView<DefaultInfoView>(&item, false);
        case ItemType::BoxItem:
            return ShowView<BoxInfoView>(&item);
        case ItemType::SimpleSource:
        case ItemType::AutomaticSource:
            return ShowView<SourceInfoView>(&item);
        case ItemType::Bubble:
            return ShowView<BubbleInfoView>(&item);
        case ItemType::StaticChestItem:
        case ItemType::DynamicChestItem:
            return ShowView<SpecialChestItemInfoView>(&item);
        case ItemType::HeroChestItem:
            return ShowView<SpecialChestItemInfoView>(&item, false);
        case ItemType::ItemChestItem:
            return ShowView<ItemChestInfoView>(&item, false);
        // Item types without a case come here with the item itself; a cleared selection uses the
        // same view with a null item.
        default:
            return ShowView<DescriptionInfoView>(&item);
    }
}

}  // namespace dunmere::board::ui
