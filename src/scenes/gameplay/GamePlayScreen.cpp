#include "scenes/gameplay/GamePlayScreen.hpp"

#include <algorithm>
#include <cmath>

#include "board/ui/BoardIconPanel.hpp"
#include "board/ui/CameraSizeHandler.hpp"
#include "board/ui/GamePlayUIPositionController.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "data/ContentReader.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::gameplay {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

constexpr float PI = 3.14159265f;
constexpr const char* HIGHLIGHT_STATE = "Highlight";
constexpr const char* IDLE_STATE = "Idle";

struct Area {
    Vec2 centre{0, 0};
    Vec2 size{1, 1};
};

// The scene values of the camera and the screen; defaults are the sample board's.
struct ScreenLayout {
    float cameraSize = 5;
    Area required{{0, 0}, {5.4f, 10}};
    Area maximum{{0, 0}, {24, 14}};
    Vec2 gameplayBottomPoint{0, -5};
    Vec2 topPartSize{1080, 200};
    Vec2 bottomPartSize{1080, 210};
    float buttonSize = 190;
    float rightPanelWidth = 150;
    std::string orderEmptyText = "No customers waiting. Keep merging!";
};

// [x, y]; a value that is not a pair of numbers (of positive ones for a size) keeps the default, with an
// error line naming it.
void ReadVec2(const data::ContentValue& j, Vec2& field, bool positive) {
    if (!j.Exists()) return;
    Vec2 read = field;
    if (!j.IsArray() || j.Elements().size() != 2 || !j[0].Read(read.x) || !j[1].Read(read.y)) {
        j.Error("expected [x, y]; the default is kept");
        return;
    }
    if (positive && (read.x <= 0 || read.y <= 0)) {
        j.Error("a size must be above 0 on both axes; the default is kept");
        return;
    }
    field = read;
}

void ReadPositive(const data::ContentValue& j, float& field) {
    float read = field;
    if (!j.Read(read)) return;
    if (!(read > 0) || !std::isfinite(read)) {
        j.Error("must be above 0; the default is kept");
        return;
    }
    field = read;
}

void ReadArea(const data::ContentValue& j, Area& area) {
    ReadVec2(j["centre"], area.centre, false);
    ReadVec2(j["size"], area.size, true);
}

ScreenLayout ReadScreenLayout() {
    ScreenLayout layout;
    const auto file = data::ContentReader::Open(GAMEPLAY_SCENE_FILE, "the built-in board screen is used");
    const data::ContentValue camera = file.Root()["camera"];
    ReadPositive(camera["orthographicSize"], layout.cameraSize);
    ReadArea(camera["requiredArea"], layout.required);
    ReadArea(camera["maximumArea"], layout.maximum);
    const data::ContentValue screen = file.Root()["screen"];
    ReadVec2(screen["gameplayBottomPoint"], layout.gameplayBottomPoint, false);
    ReadVec2(screen["topPartSize"], layout.topPartSize, true);
    ReadVec2(screen["bottomPartSize"], layout.bottomPartSize, true);
    ReadPositive(screen["buttonSize"], layout.buttonSize);
    ReadPositive(screen["rightPanelWidth"], layout.rightPanelWidth);
    screen.ReadMember("orderEmptyText", layout.orderEmptyText);
    return layout;
}

engine::Transform& AreaMarker(engine::GameObject& parent, const std::string& name, const Area& area) {
    engine::GameObject* marker = parent.CreateChild(name);
    marker->transform().localPosition = {area.centre.x, area.centre.y, 0};
    marker->transform().localScale = {area.size.x, area.size.y, 1};
    return marker->transform();
}

// Built before the screen's registry: the camera is fitted on the first frame before the screen is laid
// out against it, because components start in the order their objects were made.
void BuildCameraFit(engine::Scene& scene, const ScreenLayout& layout) {
    engine::GameObject* g = scene.CreateGameObject("CameraSizeHandler");
    auto& handler = g->AddComponent<board::ui::CameraSizeHandler>();
    auto* holder = frame::CameraRefHolder::Instance();
    handler.myCamera = holder ? holder->GameCamera() : nullptr;
    handler.orthographicSize = layout.cameraSize;
    handler.requiredGameplayBounds = &AreaMarker(*g, "RequiredGameplayBounds", layout.required);
    handler.maximumGameplayBounds = &AreaMarker(*g, "MaximumGameplayBounds", layout.maximum);
}

// The light plate the screen's strips sit on.
void AddPlate(engine::GameObject& g) { AddArt(g, "#FFF8ECE6", look::PANEL); }

RectTransform& Part(engine::GameObject& screen, const std::string& name, Vec2 size, Vec2 pivot) {
    // Anchored at the centre so the part keeps its place against the board when the canvas is resized.
    engine::GameObject* g = UiChild(screen, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    RectTransform& rect = *RectTransform::Of(*g);
    rect.SetPivot(pivot);
    return rect;
}

void BuildTopPart(board::ui::GamePlayView& view, RectTransform& top, const ScreenLayout& layout) {
    engine::GameObject& part = top.gameObject();
    engine::GameObject* strip = FullScreen(part, "OrderStrip");
    RectTransform::Of(*strip)->SetOffsetMax({-layout.rightPanelWidth - 16, -10});
    RectTransform::Of(*strip)->SetOffsetMin({20, 10});
    auto& row = strip->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = engine::ui::TextAnchor::MiddleLeft;
    view.gameOrderViews = strip;
    view.horizontalLayoutGroup = &row;

    engine::GameObject* empty = engine::ui::CreateUIObject(strip, "OrderEmptyView");
    AddPlate(*empty);
    AddLabel(*empty, layout.orderEmptyText, 44, "#6B4A2B");
    view.orderEmptyView = empty;

    // Laid out again by the panel as icons come and go, once the part has its size.
    engine::GameObject* icons = UiChild(part, "RightPanel", {1, 0}, {1, 1}, {-10, 0}, {0, -20});
    auto& grid = icons->AddComponent<engine::ui::GridLayoutGroup>();
    auto& panel = icons->AddComponent<board::ui::BoardIconPanel>();
    panel.tile.x = layout.rightPanelWidth;
    panel.grid = &grid;
    panel.orderStrip = RectTransform::Of(*strip);
    panel.Arrange();
    view.rightPanelParent = icons;
}

// The ring's rectangle is its largest breath, so keeping the rectangle inside the screen keeps the ring.
constexpr float HIGHLIGHT_RING = 1.2f;

engine::motion::Animator& BuildHighlight(engine::GameObject& backButton, float size) {
    const float ring = size * HIGHLIGHT_RING;
    engine::GameObject* highlight = UiChild(backButton, "Highlight", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ring, ring});
    auto& glow = AddArt(*highlight, "#FFD34D00", look::GLOW);
    glow.raycastTarget = false;
    auto& animator = backButton.AddComponent<engine::motion::Animator>();
    engine::Ref<engine::ui::Image> image(&glow);
    animator.AddState({.name = IDLE_STATE, .length = 1, .loop = true, .onEnter = [image] {
                           if (auto* g = image.Get()) g->color.a = 0;
                       }});
    // A town task waits: the ring breathes around the button until the player goes.
    animator.AddState({.name = HIGHLIGHT_STATE, .length = 1.2f, .loop = true, .onPose = [image](float t) {
                           auto* g = image.Get();
                           if (!g) return;
                           const float wave = 0.5f - 0.5f * std::cos(2 * PI * t);
                           g->color.a = 0.35f + 0.55f * wave;
                           const float s = 0.88f + 0.12f * wave;
                           g->transform().localScale = {s, s, 1};
                       }});
    return animator;
}

void BuildBottomPart(board::ui::GamePlayView& view, RectTransform& bottom, const ScreenLayout& layout) {
    engine::GameObject& part = bottom.gameObject();
    const float button = layout.buttonSize;
    // Far enough in from the screen's sides for the back button's highlight ring.
    const float edge = std::max(20 + button / 2, button * HIGHLIGHT_RING / 2 + 8);

    engine::GameObject* back = UiChild(part, "BackButton", {0, 0.5f}, {0, 0.5f}, {edge, 0}, {button, button});
    view.highlightMapbtnAnimator = &BuildHighlight(*back, button);
    view.highlightMapbtnAnimationName = HIGHLIGHT_STATE;
    engine::Ref<board::ui::GamePlayView> self(&view);
    auto& town = AddButton(*back, "Town", "Town", {0.5f, 0.5f}, {0, 0}, {button, button}, "#5E9BD6", [self] {
        if (auto* v = self.Get()) v->OnBackButtonClick();
    });
    // The label keeps clear of the plate's edges on the narrowest phones (found while the screen is still
    // switched off, as it is built).
    if (auto* label = town.gameObject().GetComponentInChildren<engine::ui::Text>(/*includeInactive=*/true)) {
        label->fontSize = button * 0.25f;
        label->wrap = false;  // one word: it shrinks, never breaks
    }
    view.backButton = back;
    tutorial::UITutorialObject::Mark(*back, tutorial::target::BACK_TO_TOWN);

    const float panelWidth = layout.bottomPartSize.x - 2 * (edge + button / 2 + 20);
    // As tall as the bottom part, which grows on tall screens.
    engine::GameObject* info = UiChild(part, "InfoPanel", {0.5f, 0}, {0.5f, 1}, {0, 0}, {panelWidth, -20});
    AddPlate(*info);
    view.infoPanel = info;

    view.storage = UiChild(part, "Storage", {1, 0.5f}, {1, 0.5f}, {-edge, 0}, {button, button});
}

}  // namespace

board::ui::GamePlayView& BuildGamePlayScreen(engine::Scene& scene) {
    const ScreenLayout layout = ReadScreenLayout();
    BuildCameraFit(scene, layout);

    engine::GameObject* bottomPoint = scene.CreateGameObject("GameplayBottomPoint");
    bottomPoint->transform().localPosition = {layout.gameplayBottomPoint.x, layout.gameplayBottomPoint.y, 0};

    engine::GameObject* g = scene.CreateGameObject("GameplayUIManager");
    auto* holder = frame::CameraRefHolder::Instance();
    auto& canvas = MakeCanvas(*g, BOARD_CANVAS_ORDER, holder ? holder->GameCamera() : nullptr);
    auto& positions = g->AddComponent<board::ui::GamePlayUIPositionController>();
    // Inactive while its references are filled in: the registry's creation reads them.
    g->SetActive(false);
    auto& registry = g->AddComponent<board::ui::GameplayUIManager>();
    registry.canvas = &canvas;
    registry.uIPositionController = &positions;
    auto& view = AddView<board::ui::GamePlayView>(*g, registry, "GamePlayView", true);

    RectTransform& top = Part(view.gameObject(), "TopPart", layout.topPartSize, {0.5f, 0});
    RectTransform& bottom = Part(view.gameObject(), "BottomPart", layout.bottomPartSize, {0.5f, 0.5f});
    BuildTopPart(view, top, layout);
    BuildBottomPart(view, bottom, layout);
    positions._topPartTransform = &top;
    positions._bottomPartTransform = &bottom;
    positions._gameplayBottomPoint = &bottomPoint->transform();
    g->SetActive(true);
    return view;
}

}  // namespace dunmere::scenes::gameplay
