#include "scenes/MainScene.hpp"

#include "economy/ui/TopbarView.hpp"
#include "engine/Camera.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "scenes/SceneBuilding.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "town/CameraManager.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::scenes {

namespace {
void BuildCameras(engine::Scene& scene) {
    engine::GameObject* holderObject = scene.CreateGameObject("CameraRefHolder");
    // The cameras go in before the holder, which fits the board camera when it starts.
    engine::GameObject* townObject = holderObject->CreateChild("MetaCamera");
    auto& town = townObject->AddComponent<engine::Camera>();
    town.cullingMask = 1u << TOWN_LAYER;
    town.depth = 0;
    town.backgroundColor = engine::Color::FromHex("#7FB36A");
    townObject->AddComponent<town::CameraManager>();

    engine::GameObject* boardObject = holderObject->CreateChild("GameCamera");
    auto& board = boardObject->AddComponent<engine::Camera>();
    board.cullingMask = 1u << BOARD_LAYER;
    board.depth = 1;
    board.clearBackground = false;
    boardObject->tag = "MainCamera";
    auto& viewPort = boardObject->AddComponent<frame::ui::CameraViewPort>();
    viewPort.myCamera = &board;

    auto& holder = holderObject->AddComponent<frame::CameraRefHolder>();
    holder.metaCamera = &town;
    holder.gameCamera = &board;
    holder.gameCameraViewPort = &viewPort;
}

void BuildTownViews(engine::Scene& scene) {
    engine::GameObject* g = scene.CreateGameObject("MainUIManager");
    auto& registry = g->AddComponent<frame::ui::MainUIManager>();
    registry.viewParent = g;
    AddView<frame::ui::HomeView>(*g, registry, "HomeView", true);
    AddView<economy::ui::TopbarView>(*g, registry, "TopbarView", false);
}
}  // namespace

void BuildMainScene(engine::Scene& scene) {
    BuildCameras(scene);
    BuildTownViews(scene);
    scene.CreateGameObject("TutorialManager")->AddComponent<tutorial::TutorialManager>();
    scene.CreateGameObject("NudgeManager")->AddComponent<tutorial::NudgeManager>();
    scene.CreateGameObject("PruxaGameplayAnalyticsCollector")->AddComponent<services::PruxaGameplayAnalyticsCollector>();
}

}  // namespace dunmere::scenes
