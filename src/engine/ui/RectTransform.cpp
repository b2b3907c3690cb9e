#include "engine/ui/RectTransform.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace dunmere::engine::ui {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(gameObject()); }

RectTransform::RectTransform() { SlotKinds::Mark(InstanceSlot(), SlotKinds::kRect, true); }
RectTransform::~RectTransform() { SlotKinds::Mark(InstanceSlot(), SlotKinds::kRect, false); }

RectTransform* RectTransform::Of(const GameObject& go) {
    Transform& t = go.transform();
    return SlotKinds::Is(t.InstanceSlot(), SlotKinds::kRect) ? static_cast<RectTransform*>(&t) : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? Of(*p) : nullptr;
}

Vec2 RectTransform::ParentSize() {
    RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

Rect RectTransform::ParentRect() {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::ComputeSize() { return ParentSize().Scale(anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::rect() {
    Sync();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 RectTransform::ComputeReference() {
    const Rect pr = ParentRect();
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_).Scale(pivot_);
    return {pr.x + pr.width * anchor.x, pr.y + pr.height * anchor.y};
}

// localPosition is the truth for where the object is (tweens and the plain Transform write it); the
// anchored position is localPosition minus the anchors' reference point. The reference is stored so
// that a change of the parent's rectangle can move the object by exactly the change of the reference.
// After a change of parent (which keeps the world position) the reference is bound anew and the
// anchored position follows from where the object now is.
void RectTransform::Sync() {
    Transform* p = parent();
    const uint64_t id = p ? p->InstanceId() : 0;
    if (boundParent_ == id) return;
    boundParent_ = id;
    size_ = ComputeSize();
    reference_ = ComputeReference();
}

void RectTransform::ParentRectChanged() {
    Transform* p = parent();
    if (boundParent_ != (p ? p->InstanceId() : 0)) {
        Sync();  // a change of parent not seen yet: bind anew, no move
    } else {
        size_ = ComputeSize();
        const Vec2 ref = ComputeReference();
        localPosition.x += ref.x - reference_.x;
        localPosition.y += ref.y - reference_.y;
        reference_ = ref;
    }
    if (anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y) Changed();
}

void RectTransform::Changed() {
    for (const auto& child : gameObject().children())
        if (RectTransform* c = Of(*child)) c->ParentRectChanged();
}

Vec2 RectTransform::anchoredPosition() {
    Sync();
    return localPosition.XY() - reference_;
}

Vec2 RectTransform::offsetMin() { return anchoredPosition() - sizeDelta_.Scale(pivot_); }
Vec2 RectTransform::offsetMax() { return anchoredPosition() + sizeDelta_.Scale(Vec2{1, 1} - pivot_); }

void RectTransform::SetPlacement(Vec2 aMin, Vec2 aMax, Vec2 anchored, Vec2 delta) {
    const Rect before = rect();
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = delta;
    size_ = ComputeSize();
    reference_ = ComputeReference();
    localPosition.x = reference_.x + anchored.x;
    localPosition.y = reference_.y + anchored.y;
    if (!(rect() == before)) Changed();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetPlacement(v, anchorMax_, anchoredPosition(), sizeDelta_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetPlacement(anchorMin_, v, anchoredPosition(), sizeDelta_); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { SetPlacement(min, max, anchoredPosition(), sizeDelta_); }
void RectTransform::SetSizeDelta(Vec2 v) { SetPlacement(anchorMin_, anchorMax_, anchoredPosition(), v); }

void RectTransform::SetPivot(Vec2 v) {
    const Vec2 anchored = anchoredPosition();
    pivot_ = v;
    SetPlacement(anchorMin_, anchorMax_, anchored, sizeDelta_);
    Changed();  // the rectangle's lower-left corner moved in local space even if its size did not
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Sync();
    localPosition.x = reference_.x + v.x;
    localPosition.y = reference_.y + v.y;
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - offsetMin();
    SetPlacement(anchorMin_, anchorMax_, anchoredPosition() + offset.Scale(Vec2{1, 1} - pivot_), sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - offsetMax();
    SetPlacement(anchorMin_, anchorMax_, anchoredPosition() + offset.Scale(pivot_), sizeDelta_ + offset);
}

void RectTransform::Stretch() { SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0}); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    Vec2 delta = sizeDelta_;
    Set(delta, axis, length - Get(ParentSize(), axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float length) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Vec2 aMin = anchorMin_, aMax = anchorMax_, delta = sizeDelta_, anchored = anchoredPosition();
    Set(aMin, axis, end ? 1.f : 0.f);
    Set(aMax, axis, end ? 1.f : 0.f);
    Set(delta, axis, length);
    const float p = Get(pivot_, axis);
    Set(anchored, axis, end ? -inset - length * (1 - p) : inset + length * p);
    SetPlacement(aMin, aMax, anchored, delta);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.yMax(), 0}), TransformPoint({r.xMax(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::worldRect() {
    const auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

GameObject* CreateUIObject(GameObject* parent, std::string name) {
    GameObject* go = parent->CreateChild(std::move(name));
    go->UseTransform<RectTransform>().SetAnchoredPosition({0, 0});
    return go;
}

GameObject* CreateUIObject(Scene& scene, std::string name) {
    GameObject* go = scene.CreateGameObject(std::move(name));
    go->UseTransform<RectTransform>().SetAnchoredPosition({0, 0});
    return go;
}

}  // namespace dunmere::engine::ui
