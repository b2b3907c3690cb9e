#include "scenes/MainScene.hpp"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "economy/ui/TopbarView.hpp"
#include "engine/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "scenes/Backdrop.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "town/CameraManager.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::scenes {

namespace {
engine::Camera& BuildCameras(engine::Scene& scene) {
    engine::GameObject* holderObject = scene.CreateGameObject("CameraRefHolder");
    // The cameras go in before the holder, which fits the board camera when it starts.
    engine::GameObject* townObject = holderObject->CreateChild("MetaCamera");
    auto& town = townObject->AddComponent<engine::Camera>();
    town.cullingMask = 1u << TOWN_LAYER;
    town.depth = 0;
    town.backgroundColor = engine::Color::FromHex("#7FB36A");
    townObject->AddComponent<town::CameraManager>();

    // The board camera also draws the interface, so toasts and flights can be placed by world position.
    engine::GameObject* boardObject = holderObject->CreateChild("GameCamera");
    boardObject->tag = "MainCamera";
    auto& board = boardObject->AddComponent<engine::Camera>();
    board.cullingMask = 1u << BOARD_LAYER;
    board.depth = 1;
    board.clearBackground = false;
    auto& viewPort = boardObject->AddComponent<frame::ui::CameraViewPort>();
    viewPort.myCamera = &board;

    auto& holder = holderObject->AddComponent<frame::CameraRefHolder>();
    holder.metaCamera = &town;
    holder.gameCamera = &board;
    holder.gameCameraViewPort = &viewPort;
    return board;
}

engine::motion::AnimationCurve ReadCurve(const nlohmann::json& j, const engine::motion::AnimationCurve& fallback) {
    if (!j.is_array()) return fallback;
    std::vector<engine::motion::Keyframe> keys;
    for (const auto& k : j)
        if (k.is_array() && k.size() == 4)
            keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
    return keys.empty() ? fallback : engine::motion::AnimationCurve(keys);
}

void BuildToasts(frame::ui::ToastMessageView& view) {
    std::ifstream in(ContentFile(TOAST_STYLES));
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object()) {
        spdlog::error("Toast styles '{}' couldn't be read; toasts are not shown", TOAST_STYLES);
        return;
    }
    view.initObjects = json.value("initObjects", 3);
    view.moveCurve = ReadCurve(json.value("moveCurve", nlohmann::json()), view.moveCurve);
    view.scaleCurve = ReadCurve(json.value("scaleCurve", nlohmann::json()), view.scaleCurve);
    const auto size = json.value("plateSize", std::vector<float>{620, 96});
    const float fontSize = json.value("fontSize", 44.f);
    engine::GameObject* templates = engine::ui::CreateUIObject(&view.gameObject(), "Templates");
    templates->SetActive(false);
    const nlohmann::json styles = json.value("styles", nlohmann::json::object());
    for (const auto& [name, style] : styles.items()) {
        const frame::ui::StyleType type = frame::ui::StyleTypeFromName(name);
        if (type == frame::ui::StyleType::None || !style.is_object()) {
            spdlog::error("Toast style '{}' is unknown; left out", name);
            continue;
        }
        engine::GameObject* plate = UiChild(*templates, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                            {size.size() > 0 ? size[0] : 620.f, size.size() > 1 ? size[1] : 96.f});
        AddImage(*plate, style.value("plate", std::string("#333A40"))).raycastTarget = false;
        AddLabel(*plate, "", fontSize, style.value("text", std::string("#FFFFFF"))).bold = true;
        view.textStylePair[type] = plate;
    }
    view.startTransform = engine::ui::RectTransform::Of(*UiChild(view.gameObject(), "Start", {0.5f, 0.5f},
                                                                  {0.5f, 0.5f}, {0, 0}, {10, 10}));
}

void BuildHome(frame::ui::HomeView& view) {
    engine::Ref<frame::ui::HomeView> self(&view);
    AddButton(view.gameObject(), "Play", "Play", {0.5f, 0}, {0, 260}, {480, 170}, "#E8A33D", [self] {
        if (auto* v = self.Get()) v->OnPlayButtonClick();
    });
}

void BuildTownViews(engine::Scene& scene, engine::Camera& camera) {
    engine::GameObject* g = scene.CreateGameObject("MainUIManager");
    MakeCanvas(*g, MAIN_CANVAS_ORDER, &camera);
    auto& registry = g->AddComponent<frame::ui::MainUIManager>();
    registry.viewParent = g;
    BuildHome(AddView<frame::ui::HomeView>(*g, registry, "HomeView", true));
    AddView<economy::ui::TopbarView>(*g, registry, "TopbarView", false);
    BuildToasts(AddView<frame::ui::ToastMessageView>(*g, registry, "ToastMessageView", false));
    for (auto& view : registry.views) view->sortingOrder = MAIN_CANVAS_ORDER;
}
}  // namespace

void BuildMainScene(engine::Scene& scene) {
    engine::Camera& boardCamera = BuildCameras(scene);
    BuildBackdrop(scene, ContentFile("scenes/main.json"), TOWN_LAYER);
    BuildTownViews(scene, boardCamera);
    scene.CreateGameObject("TutorialManager")->AddComponent<tutorial::TutorialManager>();
    scene.CreateGameObject("NudgeManager")->AddComponent<tutorial::NudgeManager>();
    scene.CreateGameObject("PruxaGameplayAnalyticsCollector")->AddComponent<services::PruxaGameplayAnalyticsCollector>();
}

}  // namespace dunmere::scenes
