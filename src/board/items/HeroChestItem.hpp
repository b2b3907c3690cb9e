// HeroChestItem is a static chest that belongs to one story character: its appearance enters the
// character into the hero collection, each item it gives shows its tier toast, and its panel title has
// no tier.
#pragma once

#include "board/items/QuantityChestItem.hpp"

namespace dunmere::board::items {

class HeroChestItem final : public QuantityChestItem<ItemType::HeroChestItem, HeroChestDataSO, HeroChestPlayerData> {
protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool TitleHasTier() const override { return false; }
    void OnItemPlaced(Cell& cell, ItemId spawnedId) override;
    // The hero chest's skip reports the purchase but no resource sink.
    void ReportGemsSink(int /*gems*/) override {}
};

}  // namespace dunmere::board::items
