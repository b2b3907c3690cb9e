// PlainItemKind is the shared shape of the item kinds that produce nothing: the kind's asset and record,
// a fresh record on Init, the record parsed from its saved text on LoadData, and both dropped when the
// item leaves the board. Each kind adds its own steps in AfterInit and AfterLoad.
#pragma once

#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::items {

template <ItemType Kind, typename Record = BaseItemPlayerData>
class PlainItemKind : public BaseItem {
public:
    ItemType itemType() const override { return Kind; }
    ItemId itemId() const override { return itemDataSO ? itemDataSO->itemId : ItemId{}; }
    // Plain kinds merge up to the last tier of their chain.
    bool CanItemMerge() const override { return itemDataSO && !itemDataSO->isMaxItem; }
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return itemDataSO; }
    Record* record() const { return itemPlayerData.get(); }

    // Kinds that hold timers or tweens drop them first (ResetItemState), then the references go.
    void ResetItemData() final {
        ResetItemState();
        itemDataSO = nullptr;
        itemPlayerData.reset();
    }

    const data::BaseItemDataSO* itemDataSO = nullptr;
    std::unique_ptr<Record> itemPlayerData;

protected:
    void OnInit(const data::BaseItemDataSO& asset) override {
        itemDataSO = &asset;
        itemPlayerData = std::make_unique<Record>();
        itemPlayerData->itemId = asset.itemId;
        itemPlayerData->itemtype = Kind;
        SetSprite();
        AfterInit();
    }
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override {
        auto loaded = std::make_unique<Record>();
        if (!loaded->FromText(text)) return false;
        itemPlayerData = std::move(loaded);
        itemDataSO = &asset;
        SetSprite();
        AfterLoad();
        return true;
    }

    virtual void AfterInit() {}
    virtual void AfterLoad() {}
    // The kind's timers, tweens and pending callbacks; runs whenever the item leaves the board.
    virtual void ResetItemState() {}
};

}  // namespace dunmere::board::items
