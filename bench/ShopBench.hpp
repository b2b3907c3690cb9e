// The town's view registry with the shop built into it, as the game builds it, for the shop benchmarks:
// the player data, the server clock and the store manager beside it, over an in-memory store.
#pragma once

#include <memory>

#include "BoardBootManagers.hpp"
#include "economy/IAPManager.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/ShopView.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"
#include "platform/store/LocalStore.hpp"
#include "data/ContentFile.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/ShopScreen.hpp"

namespace dunmere::bench {

constexpr double SHOP_FRAME = 1.0 / 60.0;

struct ShopWorld {
    ShopWorld() {
        FreshPlatform();
        frame::ui::BaseView::ResetViewLists();
        engine::Screen::SetSize(540, 960);
        platform::store::Store::Set(std::make_shared<platform::store::LocalStore>(
            platform::store::StoreSettings{},
            platform::store::ProductCatalogue::FromFile(data::ContentPath("store/products.json"))));
        world = std::make_unique<engine::World>();
        screens = &platform::screens::OutsideServiceScreens::Attach(*world);
        engine::Scene& scene = world->PersistentScene();
        Manager<frame::TimeManager>(scene, "TimeManager");
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        BuildBoardBootManagers(scene);
        Manager<economy::IAPManager>(scene, "IAPManager", frame::LoadingType::Manual);
        engine::GameObject* views = scene.CreateGameObject("MainUIManager");
        scenes::MakeCanvas(*views, 10);
        // Switched on once its views are in: the registry maps them when it wakes.
        views->SetActive(false);
        auto& registry = views->AddComponent<frame::ui::MainUIManager>();
        registry.viewParent = views;
        auto& home = scenes::AddView<frame::ui::HomeView>(*views, registry, "HomeView", false);
        shop = &scenes::main::BuildShop(scene, *views, registry, home);
        views->SetActive(true);
        world->StepFrames(3);
    }
    ~ShopWorld() {
        world.reset();
        frame::ui::BaseView::ResetViewLists();
        platform::store::Store::Reset();
        frame::TimeManager::ResetClockForTests();
        EndPlatform();
    }

    std::unique_ptr<engine::World> world;
    engine::GameObject* screens = nullptr;
    liveops::ui::ShopView* shop = nullptr;
    engine::DrawList list;
};

}  // namespace dunmere::bench
