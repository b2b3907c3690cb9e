// The chain popup: an item's whole merge chain, a lock in place of each tier not yet discovered, and
// either the producers that make the item or what a producer or chest gives. Categories fill the slots
// they were built with; a list longer than the slots shows its first entries (logged).
#pragma once

#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::board::ui {

struct ItemInfoData;
struct SourceInfoData;

// One slot of a category.
class InfoSimpleItemView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::GameObject> selectedBG;
    engine::Ref<engine::GameObject> selectedBGArrow;
    engine::Ref<engine::GameObject> lockedGO;
    engine::Ref<engine::GameObject> arrow;
    bool arrowState = false;

    // The id as a discovered item shows it, or a lock; the arrow to the next slot per arrowState.
    virtual void SetView(ItemId itemId, bool arrowState);
    // The item's picture, the lock hidden.
    void SetData(ItemId itemId);
    // Shown whether discovered or not, on the selected background.
    void SetForceFully(ItemId itemId);
    ItemId itemId() const { return itemId_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    ItemId itemId_;
};

class InfoSourceItemView : public InfoSimpleItemView {};
class InfoDiscoveryItemView : public InfoSimpleItemView {};

class BaseInfoCategory : public engine::Component {
public:
    // --- Scene data ---
    std::vector<engine::Ref<InfoSimpleItemView>> chainItemViews;
    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;

    // An empty list leaves the category as it is; otherwise it is switched on and slot i shows id i.
    void SetItems(const std::vector<ItemId>& ids);
    // The category and all its slots off.
    void ResetCategory();

protected:
    // The ids that fit the slots (logged when some do not).
    std::vector<ItemId> FittingIds(const std::vector<ItemId>& ids) const;
    // One slot: as a discovered item shows, or a lock.
    virtual void ShowSlot(InfoSimpleItemView& slot, ItemId id, bool arrowState);
    void RebuildLayout();
    bool WantsUpdate() const override { return false; }
};

// The chain, with the picture and tier of the item asked about above it.
class InfoChainCategory : public BaseInfoCategory {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> itemTierText;
    ItemId itemId;
    int currentItemLevel = 0;

    // The header shows the item; its own tier's slot is highlighted and shows it even undiscovered.
    void SetItemSprite(ItemId id);
};

// The producers of a plain item: each shown, discovered or not.
class InfoGenerateByCategory : public BaseInfoCategory {
protected:
    void ShowSlot(InfoSimpleItemView& slot, ItemId id, bool arrowState) override;
};

// What a producer or chest gives.
class InfoGeneratesCategory : public BaseInfoCategory {};

class MainItemInfoVIew : public frame::ui::BaseView {
public:
    static constexpr double LAYOUT_REBUILD_DELAY = 0.1;

    MainItemInfoVIew() { blockRayCast = true; }

    // --- Scene data ---
    engine::Ref<engine::ui::Text> _itemName;
    engine::Ref<InfoChainCategory> infoChainCategory;
    engine::Ref<InfoGenerateByCategory> infoGenerateByCategory;
    engine::Ref<InfoGeneratesCategory> infoGeneratesCategory;
    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;
    // The categories filled this time.
    std::vector<engine::Ref<BaseInfoCategory>> baseInfoCategories;

    void ShowInfo(const ItemInfoData& data);
    void ShowInfo(const SourceInfoData& data);
    // Bound to the close button.
    void OnCloseClick() { Hide(); }

protected:
    void OnShowStart() override { RebuildLayout(); }
    // Every category filled this time goes off with its slots.
    void OnViewHideDone() override;

private:
    void Fill(ItemId itemId, const std::string& itemName, const std::vector<ItemId>& chainIds, BaseInfoCategory* listCategory,
              const std::vector<ItemId>& listIds);
    void Filled(BaseInfoCategory* category);
    void RebuildLayout();
};

}  // namespace dunmere::board::ui
