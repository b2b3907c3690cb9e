// MaterialChestItem is a chest that orders pay as a reward: each tap on the selected chest gives one
// material item into the nearest empty cell. What it gives is decided at the first tap from what the
// town needs then (MaterialBalanceManager) and kept in its record; after the last item it leaves.
#pragma once

#include <memory>
#include <optional>

#include "board/BaseItem.hpp"
#include "board/BaseItemPlayerData.hpp"
#include "board/spawners/MaterialChestSpawner.hpp"
#include "data/SpawnerDatas.hpp"

namespace dunmere::board::materials {

class MaterialChestDataSO;

struct MaterialChestPlayerData : BaseItemPlayerData, data::MaterialChestPlayerData {
    MaterialChestPlayerData() { itemtype = ItemType::MaterialChest; }

protected:
    void WriteMembers(nlohmann::ordered_json& j) const override { j["remaningToSpawn"] = remaningToSpawn; }
    void ReadMembers(const nlohmann::ordered_json& j) override {
        ReadRecordMember(j, "remaningToSpawn", remaningToSpawn);
    }
};

class MaterialChestItem final : public BaseItem {
public:
    ItemType itemType() const override { return ItemType::MaterialChest; }
    ItemId itemId() const override;
    bool CanItemMerge() const override;
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override;
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    MaterialChestPlayerData* record() const { return itemPlayerData.get(); }

protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) override;

private:
    void Keep(const data::BaseItemDataSO& asset);

    std::unique_ptr<spawners::MaterialChestSpawner> itemSpawnAI;
    std::unique_ptr<MaterialChestPlayerData> itemPlayerData;
    const MaterialChestDataSO* itemDataSO = nullptr;
    std::unique_ptr<MaterialChestDataSO> ownAsset_;
};

}  // namespace dunmere::board::materials
