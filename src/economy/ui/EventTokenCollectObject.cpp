/*
 * Runs a token's visible life as a set of routines and ties a single end action to it.
 * PlayTokenAnimation fills in the picture and label and starts the spread and the label's fade;
 * PlayMoveAnimation, called after it, waits, stops the spread and flies the picture to
 * endPosition. Landing, Cancel, OnDisable and OnDestroy all go through RunEndAction, whose flag
 * lets just the first of them run the action. BuildEventToken makes the object tree these routines
 * work on and copies the timings and curves into the component.
 */
#include "economy/ui/EventTokenCollectObject.hpp"

#include <algorithm>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::economy::ui {

namespace {

using engine::motion::Tween;

constexpr float LARGE_SCALE = 2.f;
constexpr float LARGE_SPREAD_FROM = 2.2f, LARGE_SPREAD_TO = 2.5f;
constexpr engine::Vec3 LABEL_OFFSET{0.2f, -0.2f, 0};
constexpr float PICTURE_FADE_IN = 0.1f;
// The label stays solid for 0.3 s and is fully faded at 1.05 s; its rise starts with the fade and
// lasts until 1.3 s, so it is still moving when it vanishes.
constexpr float LABEL_FADE_AFTER = 0.3f, LABEL_FADE = 0.75f;
constexpr float LABEL_RISE = 0.3f, LABEL_RISE_SECONDS = 1.f;

engine::Vec3 Uniform(float s) { return {s, s, s}; }

// A fade of a graphic's alpha that ends with the graphic.
template <typename G>
Tween FadeGraphic(G& graphic, float from, float to, float seconds) {
    // The starting alpha is written at once, before the tween's first step. Both lambdas go
    // through a Ref, so if the graphic is destroyed during the fade they read 0 and write nothing.
    graphic.color.a = from;
    engine::Ref<G> ref(&graphic);
    return Tween::Fade(
        graphic, [ref] { return ref.Get() ? ref.Get()->color.a : 0.f; },
        [ref](float a) {
            if (G* g = ref.Get()) g->color.a = a;
        },
        to, seconds);
}

}  // namespace

void EventTokenCollectObject::PlayTokenAnimation(const std::string& tokenSprite, int value, engine::Vec3 start,
                                                 engine::Vec3 end, bool isLargeTokenScale, std::function<void()> onEnd) {
    onAnimationEnd = std::move(onEnd);
    startPosition = start;
    endPosition = end;
    // A large token keeps this target, so it swells on the spot; a small one gets a raised target
    // below.
    spreadEndPosition = start;
    engine::ui::Image* picture = rewardImage.Get();
    engine::ui::Text* label = rewardText.Get();
    if (picture) picture->SetSprite(tokenSprite);
    if (label) label->SetText("+" + std::to_string(value));
    if (isLargeTokenScale) {
        if (picture) picture->transform().localScale = Uniform(LARGE_SCALE);
        if (label) label->gameObject().SetActive(false);
        startScale = Uniform(LARGE_SPREAD_FROM);
        endScale = Uniform(LARGE_SPREAD_TO);
    } else {
        spreadEndPosition = start + engine::Vec3{0, SmallTokenRise(), 0};
        if (picture) picture->transform().localScale = engine::Vec3::One();
        if (label) label->gameObject().SetActive(true);
        startScale = Uniform(0);
        endScale = engine::Vec3::One();
    }
    // Read after the branch above has set the scale: 2 for a large token, 1 for a small one. The
    // flight blends from this value to 1, so a large token shrinks on its way and a small one
    // keeps its size.
    defaultStartScale = picture ? picture->transform().localScale : engine::Vec3::One();
    if (picture) {
        picture->transform().SetPosition(start);
        FadeGraphic(*picture, 0, 1, PICTURE_FADE_IN);
    }
    if (label) {
        // The label is placed where the spread will end, not where it starts, so it does not
        // travel with the picture.
        label->transform().SetPosition(spreadEndPosition + LABEL_OFFSET);
        label->color.a = 1;
        StartRoutine(FadeLabel());
    }
    if (auto* holder = rewardParent.Get()) holder->SetActive(true);
    // The handle is kept so that the flight can stop a spread that is still running.
    spread_ = StartRoutine(ScaleObject(spreadEndPosition));
}

engine::Routine EventTokenCollectObject::FadeLabel() {
    co_await engine::WaitSeconds{LABEL_FADE_AFTER};
    engine::ui::Text* label = rewardText.Get();
    if (!label) co_return;
    FadeGraphic(*label, 1, 0, LABEL_FADE);
    Tween::MoveY(label->transform(), label->transform().position().y + LABEL_RISE, LABEL_RISE_SECONDS);
}

// Moves and scales the picture from the start values towards the target. The curve value is
// clamped for the position but not for the scale, so a curve that overshoots 1 makes the token
// swell past endScale without carrying it beyond its target.
engine::Routine EventTokenCollectObject::ScaleObject(engine::Vec3 target) {
    const float step = spreadAnimationTime > 0 ? 1.f / spreadAnimationTime : 1e6f;
    for (float i = 0; i < 1; i += float(engine::Time::deltaTime) * step) {
        engine::ui::Image* picture = rewardImage.Get();
        if (!picture) co_return;
        const float c = scaleCurve.Evaluate(i);
        picture->transform().SetPosition(startPosition + (target - startPosition) * std::clamp(c, 0.f, 1.f));
        picture->transform().localScale = startScale + (endScale - startScale) * c;
        co_await engine::NextFrame{};
    }
}

void EventTokenCollectObject::PlayMoveAnimation(float requestDelay) { StartRoutine(PlayCollectAnimation(requestDelay)); }

engine::Routine EventTokenCollectObject::PlayCollectAnimation(float requestDelay) {
    // The two delays add up: a request of 0.15 s with an animationDelay of 0.1 s waits 0.25 s. A
    // negative sum counts as no wait.
    co_await engine::WaitSeconds{std::max(0.f, requestDelay + animationDelay)};
    // The flight takes the picture over from a spread that has not finished.
    StopRoutine(spread_);
    // The flight runs beside this routine, so the lifetime counts from take-off. A 0.6 s flight
    // leaves about 1.4 s for the landing sparkles; a flight longer than 2 s is cut off here, and
    // OnDestroy then runs the end action.
    StartRoutine(PlayMoveItemAnimation());
    co_await engine::WaitSeconds{LIFETIME_AFTER_FLIGHT};
    gameObject().Destroy();
}

engine::Routine EventTokenCollectObject::PlayMoveItemAnimation() {
    engine::ui::Image* picture = rewardImage.Get();
    if (!picture) co_return;
    // Taken from where the picture is now, not from startPosition, so a spread that was cut short
    // leads into the flight without a jump in position.
    const engine::Vec3 from = picture->transform().position();
    const float step = moveAnimationTime > 0 ? 1.f / moveAnimationTime : 1e6f;
    float i = 0;
    while (i < 1) {
        // Progress advances before the pose is set, so the last pass poses the picture at 1 or
        // beyond before the loop ends. At 0.1 s a frame, a 0.6 s flight gains about 1/6 each pass.
        i += float(engine::Time::deltaTime) * step;
        picture->transform().localScale = defaultStartScale + (engine::Vec3::One() - defaultStartScale) * scaleCurve.Evaluate(i);
        picture->transform().SetPosition(from + (endPosition - from) * std::clamp(moveCurve.Evaluate(i), 0.f, 1.f));
        if (i >= 1) break;
        co_await engine::NextFrame{};
    }
    // Set before the end action, so code called from the action already sees HasLanded() as true.
    landed_ = true;
    // In the tree made by BuildEventToken the burst is a sibling of the picture, so hiding the
    // picture below leaves the sparkles visible.
    if (FlightParticles* burst = feedbackParicle.Get()) {
        burst->transform().SetPosition(picture->transform().position());
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    RunEndAction();
    picture->gameObject().SetActive(false);
}

void EventTokenCollectObject::RunEndAction() {
    if (endActionRun_) return;
    // Set before the action is called: if the action cancels this token, the nested call returns
    // at once.
    endActionRun_ = true;
    // Moved out first: the action may cancel or destroy this very token.
    std::function<void()> action = std::move(onAnimationEnd);
    onAnimationEnd = nullptr;
    if (action) action();
}

void EventTokenCollectObject::Cancel() {
    RunEndAction();
    gameObject().Destroy();
}

void EventTokenCollectObject::OnDisable() {
    // A token switched off would never resume its routines: it ends here rather than hold its credit.
    RunEndAction();
    gameObject().Destroy();
}

// Covers every end by destruction, including the timed one in PlayCollectAnimation; after a
// landing or a Cancel the flag makes this do nothing.
void EventTokenCollectObject::OnDestroy() { RunEndAction(); }

engine::GameObject* BuildEventToken(engine::GameObject& parent, const std::string& name, const EventTokenLook& look,
                                    const std::function<EventTokenCollectObject&(engine::GameObject&)>& attach) {
    using engine::ui::RectTransform;
    engine::GameObject* root = engine::ui::CreateUIObject(&parent, name);
    RectTransform::Of(*root)->SetSizeDelta({0, 0});
    engine::GameObject* holder = engine::ui::CreateUIObject(root, "RewardParent");
    engine::GameObject* picture = engine::ui::CreateUIObject(holder, "RewardImage");
    RectTransform::Of(*picture)->SetSizeDelta({look.tokenSize, look.tokenSize});
    auto& image = picture->AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    // Neither picture nor label takes pointer hits, so a token passing over a button does not
    // block it.
    image.raycastTarget = false;
    engine::GameObject* labelObject = engine::ui::CreateUIObject(holder, "RewardText");
    // The box is twice the picture's width and 1.4 times the font size high: 220 by 72.8 with the
    // default look.
    RectTransform::Of(*labelObject)->SetSizeDelta({look.tokenSize * 2, look.labelSize * 1.4f});
    auto& label = labelObject->AddComponent<engine::ui::Text>();
    label.fontSize = look.labelSize;
    label.bold = true;
    label.alignment = engine::TextAlign::MiddleCenter;
    label.wrap = false;
    label.raycastTarget = false;
    engine::GameObject* sparkles = engine::ui::CreateUIObject(holder, "FeedbackParticle");
    RectTransform::Of(*sparkles)->SetSizeDelta({10, 10});
    auto& burst = sparkles->AddComponent<FlightParticles>();
    burst.look = look.burst;
    // The parts stay hidden until PlayTokenAnimation switches the holder on, so an unplayed token
    // shows nothing.
    holder->SetActive(false);
    EventTokenCollectObject& token = attach(*root);
    token.rewardParent = holder;
    token.rewardImage = &image;
    token.rewardText = &label;
    token.feedbackParicle = &burst;
    token.animationDelay = look.animationDelay;
    token.spreadAnimationTime = look.spreadAnimationTime;
    token.moveAnimationTime = look.moveAnimationTime;
    token.scaleCurve = look.scaleCurve;
    token.moveCurve = look.moveCurve;
    return root;
}

}  // namespace dunmere::economy::ui
