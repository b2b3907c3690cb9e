/*
 * Keeps one shared list of enabled markers and turns a widget or world object into a rectangle on
 * the screen. A marker enters the list in OnEnable and leaves it in OnDisable, and the lookup by
 * name walks that list. Both a marker's ScreenRect and the sources made by FollowObject end in
 * ScreenRectOf, which works the rectangle out afresh at each call, so a caller that asks again
 * follows a moving target. References are checked before use, because an object can die while
 * something still points at it.
 */
#include "tutorial/UITutorialObject.hpp"

#include <algorithm>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::tutorial {

namespace {
// The shown markers, in the order they were shown.
std::vector<engine::Ref<UITutorialObject>>& Shown() {
    static std::vector<engine::Ref<UITutorialObject>> shown;
    return shown;
}

// Starts from the first point rather than from zero, so a shape away from the origin is not
// stretched to reach it. Corners (10, 5), (10, 25), (30, 25), (30, 5) give {10, 5, 20, 20}.
engine::Rect Bounds(const std::array<engine::Vec2, 4>& p) {
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The camera that draws a world layer: the town's for its layer, the board's for everything else.
const engine::Camera* CameraOfLayer(int layer) {
    auto* holder = frame::CameraRefHolder::Instance();
    if (!holder) return engine::Camera::main();
    const engine::Camera* town = holder->MetaCamera();
    // Bit number `layer` of the mask tells whether the town camera draws that layer: for layer 5,
    // a mask of 0x20 shifted right by 5 leaves 1.
    if (town && (town->cullingMask >> layer) & 1u) return town;
    return holder->GameCamera();
}
}  // namespace

bool IsTutorialTargetName(std::string_view name) {
    return std::find(TUTORIAL_TARGET_NAMES.begin(), TUTORIAL_TARGET_NAMES.end(), name) != TUTORIAL_TARGET_NAMES.end();
}

UITutorialObject& UITutorialObject::Mark(engine::GameObject& object, std::string_view name) {
    UITutorialObject* marker = Of(object);
    // Marking an object twice renames its marker instead of adding a second one.
    if (!marker) marker = &object.AddComponent<UITutorialObject>();
    marker->tutorialName = std::string(name);
    return *marker;
}

UITutorialObject* UITutorialObject::Of(engine::GameObject& object) { return object.GetComponent<UITutorialObject>(); }

UITutorialObject* UITutorialObject::Find(std::string_view name) {
    // When two shown markers share a name, the one enabled earlier wins.
    for (const auto& ref : Shown())
        if (UITutorialObject* marker = ref.Get(); marker && marker->tutorialName == name) return marker;
    return nullptr;
}

void UITutorialObject::OnEnable() { Shown().emplace_back(this); }

void UITutorialObject::OnDisable() {
    auto& shown = Shown();
    // Also sweeps out references whose marker has died, so dead entries do not pile up.
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [this](const engine::Ref<UITutorialObject>& r) { return !r.Get() || r.Get() == this; }),
                shown.end());
}

engine::GameObject& UITutorialObject::Target() {
    engine::GameObject* target = highlighterTransform.Get();
    return target ? *target : gameObject();
}

bool UITutorialObject::ScreenRect(engine::Rect& out) { return ScreenRectOf(Target(), out); }

ScreenRectSource FollowObject(engine::GameObject* object) {
    // The source holds a Ref, not the bare pointer, so it may be kept and called after the object
    // is gone; it then returns false and leaves `out` alone.
    return [ref = engine::Ref<engine::GameObject>(object)](engine::Rect& out) {
        engine::GameObject* live = ref.Get();
        return live && ScreenRectOf(*live, out);
    };
}

bool ScreenRectOf(engine::GameObject& object, engine::Rect& out) {
    if (!object.Alive() || !object.activeInHierarchy()) return false;
    if (auto* rect = engine::ui::RectTransform::Of(object)) {
        const auto* canvas = object.GetComponentInParent<engine::ui::Canvas>();
        const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        const auto corners = rect->GetWorldCorners();
        std::array<engine::Vec2, 4> screen;
        for (size_t i = 0; i < 4; ++i) screen[i] = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, corners[i]);
        out = Bounds(screen);
        return true;
    }
    auto* box = object.GetComponent<engine::world2d::BoxCollider2D>();
    if (!box) return false;
    const engine::Camera* camera = CameraOfLayer(object.layer);
    const engine::Vec3 centre = object.transform().position();
    const engine::Vec3 scale = object.transform().lossyScale();
    // Size and offset are in the object's own units, so both are scaled: a size of 2 at scale 1.5
    // gives a half of 1.5. A negative scale gives a negative half, which Bounds evens out by
    // taking minimum and maximum.
    const engine::Vec2 half{box->size.x * scale.x / 2, box->size.y * scale.y / 2};
    const engine::Vec3 mid{centre.x + box->offset.x * scale.x, centre.y + box->offset.y * scale.y, centre.z};
    std::array<engine::Vec2, 4> screen;
    const float sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, 1, -1};
    for (size_t i = 0; i < 4; ++i)
        screen[i] = engine::ui::RectTransformUtility::WorldToScreenPoint(
            camera, {mid.x + sx[i] * half.x, mid.y + sy[i] * half.y, mid.z});
    out = Bounds(screen);
    return true;
}

}  // namespace dunmere::tutorial
