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
// The chest kinds with their templates and test chains; the board scene also holds the selection, which
// the chests' panel and removal consult.
fakes::BoardWorld::Options WithChests(fakes::BoardWorld::Options o) {
    // The kinds' asset classes must be known before the catalogues are read.
    RegisterChestKinds();
    o.templates[ItemType::StaticChestItem] = BuildStaticChestObject;
    o.templates[ItemType::DynamicChestItem] = BuildDynamicChestObject;
    o.templates[ItemType::HeroChestItem] = BuildHeroChestObject;
    o.templates[ItemType::ItemChestItem] = BuildItemChestObject;
    o.catalogues.insert(o.catalogues.begin(), CHEST_CATALOGUE);
    auto more = o.buildScene;
    o.buildScene = [more](engine::Scene& scene) {
        scene.CreateGameObject("ItemSelectionHandler")->AddComponent<input::ItemSelectionHandler>();
        if (more) more(scene);
    };
    return o;
}
}  // namespace

ChestWorld::ChestWorld(Options o) : SourceWorld(WithChests(std::move(o))) {
    auto limits = std::make_shared<data::AdLimitConfigsData>();
    limits->adLimitConfigDatas[economy::AdPlacement::ChestTimerSkip] = {1, 1440};
    AddManager<economy::ads::AdLimitManager>("AdLimitManager", frame::LoadingType::Auto, limits);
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

}  // namespace dunmere::board::items::testing
