// Item kinds for the board's tests: a plain kind that keeps the base record, and one with members of
// its own, so that saving and loading can be checked without the game's kinds.
#pragma once

#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "data/BaseItemDataSO.hpp"

namespace dunmere::board::fakes {

template <ItemType Kind, typename Record = BaseItemPlayerData>
class TestItem : public BaseItem {
public:
    ItemType itemType() const override { return Kind; }
    ItemId itemId() const override { return asset_ ? asset_->itemId : ItemId{}; }
    bool CanItemMerge() const override { return asset_ && !asset_->isMaxItem; }
    BaseItemPlayerData* baseItemPlayerData() const override { return record_.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override { return asset_; }
    Record* record() const { return record_.get(); }
    void ResetItemData() override {
        asset_ = nullptr;
        record_.reset();
        ++resets;
    }
    int resets = 0;

protected:
    void OnInit(const data::BaseItemDataSO& asset) override {
        asset_ = &asset;
        record_ = std::make_unique<Record>();
        record_->itemId = asset.itemId;
        record_->itemtype = Kind;
        SetSprite();
    }
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override {
        record_ = std::make_unique<Record>();
        if (!record_->FromText(text)) return false;
        asset_ = &asset;
        SetSprite();
        return true;
    }

private:
    const data::BaseItemDataSO* asset_ = nullptr;
    std::unique_ptr<Record> record_;
};

using PlainItem = TestItem<ItemType::SimpleItem>;

}  // namespace dunmere::board::fakes
