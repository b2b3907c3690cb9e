/*
 * Builds the main scene: the cameras, the town's canvas with its views, the tutorials, the nudges
 * and the analytics collector. The cameras come first because the canvas is drawn by the board
 * camera that BuildCameras returns. BuildTownViews puts one MainUIManager on the canvas object and
 * passes it to the view builders, which register their views there; the canvas object then goes on
 * to the nudges.
 */
#include "scenes/MainScene.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"

#include "engine/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/main/BuildDiscovery.hpp"
#include "scenes/main/BuildHeroes.hpp"
#include "scenes/main/BuildNudges.hpp"
#include "scenes/main/BuildStory.hpp"
#include "scenes/main/BuildTaskFeedback.hpp"
#include "scenes/main/BuildTown.hpp"
#include "scenes/main/EconomyViews.hpp"
#include "scenes/main/HomeScreen.hpp"
#include "scenes/main/HotSaleSection.hpp"
#include "scenes/main/SettingsScreen.hpp"
#include "scenes/main/ShopScreen.hpp"
#include "scenes/main/StorageScreen.hpp"
#include "scenes/main/TutorialLayer.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "town/CameraManager.hpp"
#include "tutorial/BoardStepData.hpp"
#include "tutorial/TutorialContent.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::scenes {

namespace {
// More toast plates than fit on the screen at once would never be seen.
constexpr int MAX_TOAST_OBJECTS = 20;

// Makes two cameras that draw into the same picture, the town's at depth 0 and the board's at
// depth 1, and links both to the holder. The caller gets the board camera back because the canvas
// needs it.
engine::Camera& BuildCameras(engine::Scene& scene) {
    engine::GameObject* holderObject = scene.CreateGameObject("CameraRefHolder");
    // The cameras go in before the holder, which fits the board camera when it starts.
    engine::GameObject* townObject = holderObject->CreateChild("MetaCamera");
    auto& town = townObject->AddComponent<engine::Camera>();
    // The mask has one bit per layer: layer 3 would give 1u << 3 = 8. This camera draws the town's
    // layer and no other.
    town.cullingMask = 1u << TOWN_LAYER;
    town.depth = 0;
    town.backgroundColor = engine::Color::FromHex("#7FB36A");
    townObject->AddComponent<town::CameraManager>();

    // The board camera also draws the interface, so toasts and flights can be placed by world position.
    engine::GameObject* boardObject = holderObject->CreateChild("GameCamera");
    boardObject->tag = "MainCamera";
    auto& board = boardObject->AddComponent<engine::Camera>();
    // Cells a tutorial lifts for its drag are board all the same.
    board.cullingMask = (1u << BOARD_LAYER) | (1u << tutorial::TUTORIAL_DRAG_LAYER) | (1u << tutorial::TUTORIAL_DROP_LAYER);
    board.depth = 1;
    // The board camera draws after the town camera; clearing here would wipe out the town that is
    // already in the picture.
    board.clearBackground = false;
    auto& viewPort = boardObject->AddComponent<frame::ui::CameraViewPort>();
    viewPort.myCamera = &board;

    auto& holder = holderObject->AddComponent<frame::CameraRefHolder>();
    holder.metaCamera = &town;
    holder.gameCamera = &board;
    holder.gameCameraViewPort = &viewPort;
    return board;
}

// Fills the toast view from its content file: the counts and curves, then one template object per
// style. When the file can't be read, it returns before making anything, so textStylePair gets no
// entries and startTransform is not set.
void BuildToasts(frame::ui::ToastMessageView& view) {
    const auto file = data::ContentReader::Open(TOAST_STYLES, "toasts are not shown");
    if (!file.Ok()) return;
    const data::ContentValue json = file.Root();
    json.ReadBounded("initObjects", view.initObjects, 1, MAX_TOAST_OBJECTS);
    data::ReadCurve(json["moveCurve"], view.moveCurve);
    data::ReadCurve(json["scaleCurve"], view.scaleCurve);
    engine::Vec2 plate{620, 96};
    // A missing plateSize quietly keeps 620 by 96. One that is there but is not a list of two,
    // such as [500], keeps it too, with an error line.
    if (const data::ContentValue size = json["plateSize"]; size.Exists()) {
        if (size.IsArray() && size.Elements().size() == 2) {
            size[0].Read(plate.x);
            size[1].Read(plate.y);
        } else {
            size.Error("expected [width, height]; the default is kept");
        }
    }
    float fontSize = 44.f;
    json.ReadMember("fontSize", fontSize);
    engine::GameObject* templates = engine::ui::CreateUIObject(&view.gameObject(), "Templates");
    // The templates are only patterns, found through textStylePair; their switched-off parent
    // keeps them from showing up as toasts themselves.
    templates->SetActive(false);
    for (const auto& [name, style] : json["styles"].Members()) {
        const frame::ui::StyleType type = frame::ui::StyleTypeFromName(name);
        if (type == frame::ui::StyleType::None || !style.IsObject()) {
            style.Error("an unknown style or not an object; left out");
            continue;
        }
        // Set anew for each style, so a style without "text" gets white and not the colour of the
        // style before it.
        std::string plateColour = "#333A40", textColour = "#FFFFFF";
        style.ReadMember("plate", plateColour);
        style.ReadMember("text", textColour);
        engine::GameObject* object = UiChild(*templates, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, plate);
        // The plate takes no part in hit tests, so it does not catch taps meant for what lies
        // under it.
        AddImage(*object, plateColour).raycastTarget = false;
        AddLabel(*object, "", fontSize, textColour).bold = true;
        view.textStylePair[type] = object;
    }
    // A bare marker in the middle of the view, without image or label; only its transform is used.
    view.startTransform = engine::ui::RectTransform::Of(*UiChild(view.gameObject(), "Start", {0.5f, 0.5f},
                                                                  {0.5f, 0.5f}, {0, 0}, {10, 10}));
}

// The order of the calls matters. Later children of the canvas draw over earlier ones, and
// BuildShop takes the home view, so that has to be made before it.
engine::GameObject& BuildTownViews(engine::Scene& scene, engine::Camera& camera) {
    engine::GameObject* g = scene.CreateGameObject("MainUIManager");
    MakeCanvas(*g, MAIN_CANVAS_ORDER, &camera);
    auto& registry = g->AddComponent<frame::ui::MainUIManager>();
    registry.viewParent = g;
    auto& home = AddView<frame::ui::HomeView>(*g, registry, "HomeView", true);
    main::BuildHome(home);
    main::BuildStorage(scene, *g, registry);
    main::BuildTown(scene, *g, registry);
    main::BuildDiscovery(*g, registry);
    main::BuildHeroViews(*g, registry);
    main::BuildStory(*g, registry);
    // The task cards and the weekly toast draw under the top bar and its flights.
    main::BuildTaskFeedback(*g);
    main::BuildEconomyViews(scene, *g, registry);
    main::BuildSettings(*g, registry);
    // The hot sale section is added to what BuildShop returns, so the shop is complete before the
    // section goes in.
    main::AddHotSaleSection(main::BuildShop(scene, *g, registry, home));
    BuildToasts(AddView<frame::ui::ToastMessageView>(*g, registry, "ToastMessageView", false));
    // Covers the views registered so far. The tutorial layer is built after this loop, so a
    // sorting order it gives its own views is not overwritten; other new views belong above the
    // loop.
    for (auto& view : registry.views) view->sortingOrder = MAIN_CANVAS_ORDER;
    main::BuildTutorialLayer(*g, registry);
    return *g;
}
}  // namespace

void BuildMainScene(engine::Scene& scene) {
    engine::Camera& boardCamera = BuildCameras(scene);
    engine::GameObject& townViews = BuildTownViews(scene, boardCamera);
    scene.CreateGameObject("TutorialManager")->AddComponent<tutorial::TutorialManager>();
    tutorial::BuildTutorials(scene, tutorial::TOWN_TUTORIALS);
    // Needs the finished canvas object, so it can't move ahead of BuildTownViews.
    main::BuildNudges(scene, townViews);
    scene.CreateGameObject("PruxaGameplayAnalyticsCollector")->AddComponent<services::PruxaGameplayAnalyticsCollector>();
}

}  // namespace dunmere::scenes
