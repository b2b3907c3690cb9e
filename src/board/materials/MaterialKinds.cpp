/*
 * Ties each material item type to two things under the same ItemType key: the asset class its
 * content is read into and the function that builds its board object. A new material kind needs
 * both entries here.
 */
#include "board/materials/MaterialKinds.hpp"

#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/materials/MaterialChestItem.hpp"
#include "board/materials/MaterialItem.hpp"
#include "board/materials/MaterialItemDataSOs.hpp"
#include "data/ItemDataSOKinds.hpp"

namespace dunmere::board::materials {

void RegisterMaterialKinds() {
    data::ItemDataSOKinds::Register<MaterialItemDataSO>(ItemType::MaterialItem);
    data::ItemDataSOKinds::Register<MaterialChestDataSO>(ItemType::MaterialChest);
    ItemFactory::RegisterTemplate(ItemType::MaterialItem, BuildItemObject<MaterialItem>);
    ItemFactory::RegisterTemplate(ItemType::MaterialChest, BuildItemObject<MaterialChestItem>);
}

}  // namespace dunmere::board::materials
