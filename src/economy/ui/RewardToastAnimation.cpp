/*
 * Builds a new toast object for each request instead of reusing one. PlayAnimation writes the
 * reward into the scene's template, CopyTemplate rebuilds that template piece by piece under this
 * object, and Update moves and fades the copies until their curve time reaches 1. A toast's entry
 * leaves the list in the same frame in which its object is destroyed.
 */
#include "economy/ui/RewardToastAnimation.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::economy::ui {

void RewardToast::SetRewardData(const std::string& sprite, int value) {
    if (auto* image = rewardImage.Get()) image->SetSprite(sprite);
    if (auto* text = quantity.Get()) text->SetText("x" + std::to_string(value));
}

void RewardToastAnimation::PlayAnimation(const std::string& sprite, int value, engine::Vec3 startPosition) {
    RewardToast* prefab = _rewardToast.Get();
    if (!prefab) return;
    // The template must be filled before it is copied, because CopyTemplate takes over the picture
    // and text it finds there.
    prefab->SetRewardData(sprite, value);
    engine::GameObject* copy = CopyTemplate();
    if (!copy) return;
    Toast toast;
    toast.object = copy;
    toast.group = copy->GetComponent<engine::ui::CanvasGroup>();
    toast.start = startPosition;
    toast.end = startPosition + engine::Vec3{0, RISE, 0};
    copy->transform().SetPosition(toast.start);
    toasts_.push_back(toast);
}

// Needs _rewardToast to be set; PlayAnimation checks that before calling.
engine::GameObject* RewardToastAnimation::CopyTemplate() {
    RewardToast& prefab = *_rewardToast.Get();
    engine::GameObject* copy = engine::ui::CreateUIObject(&gameObject(), "RewardToast");
    auto* rect = engine::ui::RectTransform::Of(*copy);
    if (auto* from = engine::ui::RectTransform::Of(prefab.gameObject())) rect->SetSizeDelta(from->sizeDelta());
    // Neither the group nor the pieces below take raycasts, so a rising toast does not block taps
    // on what lies under it.
    copy->AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    // Makes an empty child with the source's name, anchors, size and position; the caller adds the
    // picture or label to it.
    auto place = [&](engine::GameObject& source) {
        engine::GameObject* child = engine::ui::CreateUIObject(copy, source.name());
        auto* to = engine::ui::RectTransform::Of(*child);
        if (auto* from = engine::ui::RectTransform::Of(source)) {
            to->SetAnchors(from->anchorMin(), from->anchorMax());
            to->SetSizeDelta(from->sizeDelta());
            to->SetAnchoredPosition(from->anchoredPosition());
        }
        return child;
    };
    if (auto* from = prefab.rewardImage.Get()) {
        auto& image = place(from->gameObject())->AddComponent<engine::ui::Image>();
        image.SetSprite(from->sprite());
        image.color = from->color;
        image.preserveAspect = from->preserveAspect;
        image.raycastTarget = false;
    }
    if (auto* from = prefab.quantity.Get()) {
        auto& text = place(from->gameObject())->AddComponent<engine::ui::Text>();
        text.SetText(from->text());
        text.fontSize = from->fontSize;
        text.alignment = from->alignment;
        text.bold = from->bold;
        text.color = from->color;
        text.raycastTarget = false;
    }
    return copy;
}

void RewardToastAnimation::Update() {
    if (toasts_.empty()) return;
    const float dt = float(engine::Time::deltaTime);
    for (auto& toast : toasts_) {
        engine::GameObject* g = toast.object.Get();
        if (!g) {
            // The object was destroyed from elsewhere; a time of 1 makes the clean-up below drop
            // the entry.
            toast.t = 1;
            continue;
        }
        toast.t += dt * _speed;
        if (auto* group = toast.group.Get()) group->alpha = _alphaCurve.Evaluate(toast.t);
        // The time can overshoot 1 on the last frame; the clamp keeps the toast between start and
        // end even then.
        const float k = std::clamp(_movementCurve.Evaluate(toast.t), 0.f, 1.f);
        g->transform().SetPosition(toast.start + (toast.end - toast.start) * k);
        if (toast.t >= 1) g->Destroy();
    }
    std::erase_if(toasts_, [](const Toast& t) { return t.t >= 1; });
}

}  // namespace dunmere::economy::ui
