/*
 * Builds the toast copies at Init and plays each toast as a routine on this view. A request takes
 * the first inactive copy of its style, sets the text and starts AnimateLerp, which activates the
 * copy, raises it, holds it and hands it to a tween that shrinks and deactivates it. The copy's
 * active flag is the only record of whether it is free. A toast for a world position first moves
 * startTransform to the matching screen point, then takes the same path from there. Init has to
 * come first, since without pools a message is dropped.
 */
#include "frame/ui/ToastMessageView.hpp"

#include <spdlog/spdlog.h>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameManager.hpp"

namespace dunmere::frame::ui {

// The match is exact and case-sensitive: "RedBorder" is found, "redborder" gives None. "None"
// itself is not in the table and reaches the same result through the fallback.
StyleType StyleTypeFromName(const std::string& name) {
    static const std::pair<const char*, StyleType> names[] = {
        {"Default", StyleType::Default},         {"RedBorder", StyleType::RedBorder},
        {"BlueBorder", StyleType::BlueBorder},   {"GreenBorder", StyleType::GreenBorder},
        {"BrownBorder", StyleType::BrownBorder}, {"PurpleBorder", StyleType::PurpleBorder},
        {"CyanBorder", StyleType::CyanBorder},
    };
    for (const auto& [n, t] : names)
        if (name == n) return t;
    return StyleType::None;
}

void ToastMessageView::Init() {
    BaseView::Init();
    FillPool();
}

void ToastMessageView::FillPool() {
    // A style whose template reference is empty gets no pool, so its toasts are dropped like those
    // of a busy style.
    for (auto& [style, prefab] : textStylePair)
        if (engine::GameObject* p = prefab.Get()) PreparePoolByStyleType(style, *p);
}

void ToastMessageView::PreparePoolByStyleType(StyleType styleType, engine::GameObject& prefab) {
    // Copies are appended to whatever the pool holds, so a second run for the same style would
    // enlarge it.
    auto& pool = poolByStyleType_[styleType];
    for (int i = 0; i < initObjects; ++i) {
        engine::GameObject* copy = engine::ui::CreateUIObject(&gameObject(), prefab.name() + " " + std::to_string(i));
        copy->SetActive(false);
        // A plate with its label: the plate's look and size, the label's text settings.
        auto* rect = engine::ui::RectTransform::Of(*copy);
        if (auto* from = engine::ui::RectTransform::Of(prefab)) rect->SetSizeDelta(from->sizeDelta());
        if (auto* plate = prefab.GetComponent<engine::ui::Image>()) {
            auto& image = copy->AddComponent<engine::ui::Image>();
            image.SetSprite(plate->sprite());
            image.color = plate->color;
            image.type = plate->type;
        }
        if (auto* label = prefab.GetComponentInChildren<engine::ui::Text>(true)) {
            engine::GameObject* textObject = engine::ui::CreateUIObject(copy, "Label");
            engine::ui::RectTransform::Of(*textObject)->Stretch();
            auto& text = textObject->AddComponent<engine::ui::Text>();
            text.fontSize = label->fontSize;
            text.alignment = label->alignment;
            text.bold = label->bold;
            text.wrap = label->wrap;
            text.color = label->color;
        }
        pool.emplace_back(copy);
    }
}

const std::vector<engine::Ref<engine::GameObject>>& ToastMessageView::Pool(StyleType styleType) const {
    // An unknown style yields this shared empty list: the returned reference stays valid after the
    // call, and the lookup adds no entry to the map.
    static const std::vector<engine::Ref<engine::GameObject>> none;
    auto it = poolByStyleType_.find(styleType);
    return it == poolByStyleType_.end() ? none : it->second;
}

engine::GameObject* ToastMessageView::GetFromPool(StyleType styleType) const {
    for (const auto& ref : Pool(styleType))
        if (engine::GameObject* g = ref.Get(); g && !g->activeSelf()) return g;
    return nullptr;
}

void ToastMessageView::ShowUIToast(const std::string& message, StyleType styleType, engine::Vec3 startPos,
                                   float duration) {
    gameObject().SetActive(true);  // never enters the open list and has no show animation
    engine::GameObject* toast = GetFromPool(styleType);
    if (!toast) {
        spdlog::warn("Toast \"{}\" dropped: no free text of style {}", message, int(styleType));
        return;
    }
    if (auto* text = toast->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(message);
    const engine::Vec3 start{startPos.x, startPos.y, 0};
    StartRoutine(AnimateLerp(toast, duration, start, {startPos.x, startPos.y + RiseHeight, 0}));
}

engine::Routine ToastMessageView::AnimateLerp(engine::Ref<engine::GameObject> toast, float duration,
                                              engine::Vec3 startPos, engine::Vec3 endPos) {
    engine::GameObject* g = toast.Get();
    if (!g) co_return;
    g->SetActive(true);
    g->SetAsLastSibling();  // the newest toast floats in front
    // A duration of zero or less rises in one step instead of never.
    const float rate = duration > 0 ? 1.f / (duration * 0.8f) : 0.f;
    float t = 0;
    // A reused copy was left at scale 0 by its last shrink, so the scale is set anew; height 0
    // lets the toast unfold as it rises.
    g->transform().localScale = {1, 0, 1};
    if (auto* text = g->GetComponentInChildren<engine::ui::Text>(true)) text->color.a = 1;
    while (t < 1) {
        t = rate > 0 ? t + rate * float(engine::Time::deltaTime) : 1.f;
        // The object can be destroyed while the routine is suspended, so the reference is resolved
        // again before each use after a wait.
        if (!(g = toast.Get())) co_return;
        g->transform().SetPosition(startPos + (endPos - startPos) * moveCurve.Evaluate(t));
        g->transform().localScale = {1, scaleCurve.Evaluate(t), 1};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{HoldSeconds};
    if (!(g = toast.Get())) co_return;
    // The routine ends here while the tween runs on, and the copy is free again only when the
    // tween completes. At a duration of 0.5 s that is about 0.4 + 1.0 + 0.3 = 1.7 s, so with three
    // copies a fourth toast of one style inside that time is dropped.
    engine::motion::Tween::Scale(g->transform(), 0.f, ShrinkSeconds)
        .SetEase(engine::motion::Ease::InBack)
        .OnComplete([toast] {
            if (engine::GameObject* done = toast.Get()) done->SetActive(false);
        });
}

void ToastMessageView::ShowWorldToUIToast(const std::string& message, StyleType styleType, engine::Vec3 worldPos,
                                          float duration) {
    // Must precede the read of startTransform's position below, which depends on the anchors set
    // here.
    SetWorldToUiTransform(worldPos);
    const engine::Vec3 anchor = startTransform ? startTransform->position() : worldPos;
    ShowUIToast(message, styleType, anchor, duration);
}

void ToastMessageView::SetWorldToUiTransform(engine::Vec3 worldPos) {
    auto* holder = CameraRefHolder::Instance();
    const auto* game = GameManager::Instance();
    engine::Camera* camera = nullptr;
    if (holder) camera = game && game->IsGameplayRunning() ? holder->GameCamera() : holder->MetaCamera();
    if (!camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(worldPos);
    const engine::Rect pixels = camera->pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    // Screen pixels become fractions of the camera's rectangle: x 540 in a rectangle starting at 0
    // and 1080 wide gives 0.5. The depth is passed on unscaled.
    viewportPoint = {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
    if (auto* rect = startTransform.Get()) {
        rect->SetAnchors(viewportPoint.XY(), viewportPoint.XY());
        rect->SetAnchoredPosition({0, 0});
    }
}

}  // namespace dunmere::frame::ui
