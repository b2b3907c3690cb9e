#include "ChestWorld.hpp"

#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/ChestKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::items::testing {

namespace {
// The board scene also holds the selection, which the chests' panel and removal consult.
fakes::BoardWorld::Options WithSelection(fakes::BoardWorld::Options o) {
    auto more = o.buildScene;
    o.buildScene = [more](engine::Scene& scene) {
        scene.CreateGameObject("ItemSelectionHandler")->AddComponent<input::ItemSelectionHandler>();
        if (more) more(scene);
    };
    return o;
}
}  // namespace

ChestWorld::ChestWorld(Options o) : SourceWorld(WithSelection(std::move(o))) {
    RegisterChestKinds();
    auto& catalogue = *ItemDataSOHandler::Instance();
    catalogue.itemDataContainerSOs.insert(catalogue.itemDataContainerSOs.begin(),
                                          ItemDataSOHandler::ParseContainer(CHEST_CATALOGUE));
    const std::pair<ItemType, ItemTemplate> kinds[] = {{ItemType::StaticChestItem, BuildStaticChestObject},
                                                       {ItemType::DynamicChestItem, BuildDynamicChestObject},
                                                       {ItemType::HeroChestItem, BuildHeroChestObject},
                                                       {ItemType::ItemChestItem, BuildItemChestObject}};
    for (const auto& [type, prefab] : kinds) {
        ItemPool& pool = factory()._itemPools[type];
        pool._itemPrefab = prefab;
        pool.InitializeItemPool(factory().transform());
    }
    auto limits = std::make_shared<data::AdLimitConfigsData>();
    limits->adLimitConfigDatas[economy::AdPlacement::ChestTimerSkip] = {1, 1440};
    engine::GameObject* object = world().PersistentScene().CreateGameObject("AdLimitManager");
    object->SetActive(false);
    object->AddComponent<frame::ManagerInstanceLoader>(frame::LoadingType::Auto);
    object->AddComponent<economy::ads::AdLimitManager>(limits);
    object->SetActive(true);
    world().StepFrames(1);
    SetGems(100);
}

int ChestWorld::Given() {
    int n = 0;
    for (BaseItem* item : registry().GetBoardItems())
        if (item->itemId().categoryId == BOLT.categoryId) ++n;
    return n;
}

int ChestWorld::Gems() const { return frame::DataManager::Instance()->CurrencyById(frame::CurrencyConstants::GEMS_ID)->Value(); }

void ChestWorld::SetGems(int gems) {
    frame::DataManager::Instance()->CurrencyById(frame::CurrencyConstants::GEMS_ID)->SetValue(gems);
}

std::string ChestWorld::SavedCell(int row, int column) const { return SavedCells()[size_t(row * grid.column + column)]; }

}  // namespace dunmere::board::items::testing
