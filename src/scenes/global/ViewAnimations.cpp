/*
 * Looks up a view's animation asset in content, adds the matching animation component to the
 * view's object, fills it from the asset, and stores it as the view's animation. The type in the
 * asset picks one of four builders, which share the popup parts found beforehand. Those parts are
 * found by structure, so a view has to be laid out before its animation is attached. When the
 * lookup fails the view's animation field is left untouched.
 */
#include "scenes/global/ViewAnimations.hpp"

#include <memory>

#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/PopUpAlphaAnimation.hpp"
#include "frame/ui/PopUpAnimation.hpp"
#include "frame/ui/PopUpAnimatorAnimation.hpp"
#include "frame/ui/PopUpInOutAnimation.hpp"
#include "scenes/global/LayoutValues.hpp"

namespace dunmere::scenes::global {

namespace {
using data::ContentValue;

// [["#RRGGBBAA", time], ...]: each key gives both the colour and the alpha at its time.
void ReadGradient(const ContentValue& json, engine::motion::Gradient& out) {
    // Both lists grow together, one entry each per valid key. For example [\"#00000080\", 0.5]
    // gives a black colour key and an alpha key of about 0.5 (128 / 255), both at time 0.5.
    std::vector<engine::motion::GradientColorKey> colours;
    std::vector<engine::motion::GradientAlphaKey> alphas;
    for (const ContentValue& key : json.Elements()) {
        std::string hex;
        float time = 0;
        if (!key.IsArray() || !key[0].Read(hex) || !key[1].Read(time)) {
            key.Error("expected [\"#RRGGBBAA\", time]; left out");
            continue;
        }
        const engine::Color c = engine::Color::FromHex(hex.c_str());
        colours.push_back({c, time});
        alphas.push_back({c.a, time});
    }
    // With no valid key the gradient keeps the value it came with, rather than being replaced by
    // an empty one.
    if (!colours.empty()) out.SetKeys(std::move(colours), std::move(alphas));
}

// Either pointer is null when the view lacks that part, so code that dereferences the panel has to
// check it first.
struct Popup {
    engine::GameObject* panel = nullptr;
    engine::ui::Image* backdrop = nullptr;
};

Popup PartsOf(frame::ui::BaseView& view) {
    return {view.gameObject().FindChild("Panel"), view.GetComponent<engine::ui::Image>()};
}

// Reuses a group that is already there, so that one object never gets two groups from here, each
// with its own alpha.
engine::ui::CanvasGroup& GroupOn(engine::GameObject& g) {
    if (auto* group = g.GetComponent<engine::ui::CanvasGroup>()) return *group;
    return g.AddComponent<engine::ui::CanvasGroup>();
}

// The fade and the slide both move the panel and fade the whole view, at their two speeds.
template <typename A> A& PanelAnimation(frame::ui::BaseView& view, const ContentValue& json, const Popup& popup) {
    auto& anim = view.gameObject().AddComponent<A>();
    anim.ViewObject = popup.panel;
    anim.cg = &GroupOn(view.gameObject());
    json.ReadMember("InSpeed", anim.InSpeed);
    json.ReadMember("OutSpeed", anim.OutSpeed);
    view.viewAnimation = &anim;
    return anim;
}

void Alpha(frame::ui::BaseView& view, const ContentValue& json, const Popup& popup) {
    auto& anim = PanelAnimation<frame::ui::PopUpAlphaAnimation>(view, json, popup);
    ReadVec(json["startScale"], anim.startScale);
    data::ReadCurve(json["scaleCurve"], anim.scaleCurve);
    json.ReadMember("completeImmediately", anim.completeImmediately);
}

void Slide(frame::ui::BaseView& view, const ContentValue& json, const Popup& popup) {
    auto& anim = PanelAnimation<frame::ui::PopUpAnimation>(view, json, popup);
    ReadVec(json["startPos"], anim.startPos);
    data::ReadCurve(json["yCurve"], anim.yCurve);
}

void AnimatorClip(frame::ui::BaseView& view, const ContentValue& json, const Popup& popup) {
    auto& anim = view.gameObject().AddComponent<frame::ui::PopUpAnimatorAnimation>();
    auto& animator = view.gameObject().AddComponent<engine::motion::Animator>();
    // A weak reference, because the poses below live in the animator and may run after the panel
    // is gone. With no panel at all it stays empty and the poses do nothing.
    engine::Ref<engine::GameObject> panel(popup.panel);
    // The length arrives by value as the default: without "inLength" in the content the opening
    // lasts 0.3, without "outLength" the closing lasts 0.2.
    auto state = [&](const std::string& name, const char* lengthKey, const char* curveKey, float length) {
        json.ReadMember(lengthKey, length);
        // A line from 1 to 1 is a constant, so an asset without a curve leaves the panel at full
        // size. The curve is shared because the stored pose outlives this call and must stay
        // copyable.
        auto curve = std::make_shared<engine::motion::AnimationCurve>(engine::motion::AnimationCurve::Linear(0, 1, 1, 1));
        data::ReadCurve(json[curveKey], *curve);
        animator.AddState({.name = name, .length = length, .onPose = [panel, curve](float t) {
                               const float s = curve->Evaluate(t);
                               if (engine::GameObject* p = panel.Get()) p->transform().localScale = {s, s, 1};
                           }});
    };
    // A resting first state, so that switching the view on does not replay the opening by itself.
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    // The state names are taken from the component, so the states exist under exactly the names it
    // holds.
    state(anim.inAnimation, "inLength", "inScale", 0.3f);
    state(anim.outAnimation, "outLength", "outScale", 0.2f);
    anim.PopUpAnimator = &animator;
    view.viewAnimation = &anim;
}

void InOut(frame::ui::BaseView& view, const ContentValue& json, const Popup& popup) {
    auto d = std::make_shared<frame::data::PopUpAnimationDataSO>();
    ReadVec(json["interval"], d->interval);
    ReadVec(json["speed"], d->speed);
    ReadVec(json["startScale"], d->startScale);
    ReadVec(json["endScale"], d->endScale);
    data::ReadCurve(json["xInCurve"], d->xInCurve);
    data::ReadCurve(json["yInCurve"], d->yInCurve);
    data::ReadCurve(json["xOutCurve"], d->xOutCurve);
    data::ReadCurve(json["yOutCurve"], d->yOutCurve);
    ReadGradient(json["bgColor"], d->bgColor);
    ReadVec(json["bgSpeed"], d->bgSpeed);
    ReadVec(json["canvasAlpha"], d->canvasAlpha);
    json.ReadMember("canvasAlphaFadeSpeed", d->canvasAlphaFadeSpeed);
    auto& anim = view.gameObject().AddComponent<frame::ui::PopUpInOutAnimation>();
    anim._popUpAnimationDataSO = std::move(d);
    json.ReadMember("completeImmediately", anim.completeImmediately);
    anim._blackBG = popup.backdrop;
    // Without a panel only the backdrop is given to the animation, and its list of objects stays
    // empty.
    if (popup.panel) {
        anim._popUpCanvasGroup = &GroupOn(*popup.panel);
        // The panel pops first, then each of its parts in turn.
        anim._objects.emplace_back(engine::ui::RectTransform::Of(*popup.panel));
        // Parts follow in child order, so the order in which a popup was built decides the order
        // of the pops: for a plain popup Panel, then Title, then Body, then its buttons.
        for (const auto& child : popup.panel->children())
            if (auto* rect = engine::ui::RectTransform::Of(*child)) anim._objects.emplace_back(rect);
    }
    view.viewAnimation = &anim;
}
}  // namespace

void AttachViewAnimation(frame::ui::BaseView& view, const std::string& viewName) {
    const auto file = data::ContentReader::Open(VIEW_ANIMATIONS, "views open without animation");
    const ContentValue root = file.Root();
    std::string asset;
    // A view that content does not mention is a normal case and returns silently; a mention that
    // leads to no usable asset is reported below, at the entry that holds the wrong name.
    if (!root["views"].ReadMember(viewName, asset)) return;
    const ContentValue json = root["assets"][asset];
    std::string type;
    if (!json.IsObject() || !json.ReadMember("type", type)) {
        root["views"][viewName].Error("names no animation asset with a type under \"assets\"; the view opens at once");
        return;
    }
    const Popup popup = PartsOf(view);
    if (type == "alpha") return Alpha(view, json, popup);
    if (type == "slide") return Slide(view, json, popup);
    if (type == "animator") return AnimatorClip(view, json, popup);
    if (type == "inOut") return InOut(view, json, popup);
    json["type"].Error("is not one of alpha, slide, animator, inOut; the view opens at once");
}

}  // namespace dunmere::scenes::global
