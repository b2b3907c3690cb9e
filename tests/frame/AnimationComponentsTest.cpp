/*
 * Runs animation components in a harness world by stepping it in fixed amounts of time, then
 * checks the pose, colour or sprite they leave. A test adds components to an inactive object,
 * fills in their fields, and only then activates it. Some animations begin on activation, others
 * wait for a start call or a click. Elapsed time is the number of frames times the step, so 10
 * default frames make 0.5 s, and checks often allow an extra frame after a boundary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ui/anim/ButtonClickAnimation.hpp"
#include "frame/ui/anim/FrameAnimation.hpp"
#include "frame/ui/anim/IdleMoveAnimation.hpp"
#include "frame/ui/anim/ImageFadeAnimation.hpp"
#include "frame/ui/anim/MaterialFill.hpp"
#include "frame/ui/anim/MoveWithCurveCoroutine.hpp"
#include "frame/ui/anim/Rotators.hpp"
#include "frame/ui/anim/ScaleWithCurve.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::frame::ui::anim;
using engine::motion::AnimationCurve;

namespace {

class AnimationComponents : public ::testing::Test {
protected:
    // An inactive object, so that the test fills in the component before it wakes.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* g = engine::ui::CreateUIObject(game.world().PersistentScene(), name);
        g->SetActive(false);
        return *g;
    }
    // Frames of `dt` seconds.
    void Run(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) game.world().Step(dt);
    }
    // GoogleTest builds a new fixture for each test, so each one gets its own harness.
    support::GameHarness game{support::GameHarness::Options{{}, false}};
};

TEST_F(AnimationComponents, FlipBookShowsItsSpritesInTurnAndNothingWithoutThem) {
    engine::GameObject& g = Object("Book");
    auto& image = g.AddComponent<engine::ui::Image>();
    auto& book = g.AddComponent<FrameAnimation>();
    book.sprites = {"a.png", "b.png", "c.png"};
    book.image = &image;
    book.speed = 10;  // one sprite every 0.1 s: every second frame of 0.05 s
    g.SetActive(true);
    std::vector<std::string> shown;
    // Sampling after each frame records how long a sprite stays as well as the order; the last two
    // samples show the return to the first sprite.
    for (int i = 0; i < 8; ++i) {
        Run(1);
        shown.push_back(image.sprite());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a.png", "a.png", "b.png", "b.png", "c.png", "c.png", "a.png", "a.png"}));

    book.sprites.clear();
    // This name is not one of the book's sprites, so any write by the empty book during the next
    // ten frames would show.
    image.SetSprite("kept.png");
    Run(10);
    EXPECT_EQ(image.sprite(), "kept.png");
}

TEST_F(AnimationComponents, AMoveThatDoesNotLoopPlaysOnceAndRestsAtItsDisableTime) {
    engine::GameObject& g = Object("Mover");
    auto& move = g.AddComponent<MoveWithCurveCoroutine>();
    move.moveObject = &g.transform();
    move.startPos = {0, 0, 0};
    move.endPos = {0, 100, 0};
    move.speed = 2;  // 0.5 s a move
    move.isLoopable = false;
    move.disablePos = 0.5f;
    g.SetActive(true);
    Run(5);
    // After 0.25 s of a 0.5 s move the object must be under way; the exact height depends on the
    // curve, which is not set here, so only the bounds are checked.
    EXPECT_GT(g.transform().localPosition.y, 0.f);
    EXPECT_LT(g.transform().localPosition.y, 100.f);
    Run(20);
    EXPECT_FALSE(move.isOn);
    // A finished single move rests at disablePos along the path, not at endPos: half of 100 is 50.
    EXPECT_FLOAT_EQ(g.transform().localPosition.y, 50.f);

    // An explicit stop differs from finishing: it puts the object back at the start position.
    move.StopAnimation();
    EXPECT_EQ(g.transform().localPosition, move.startPos);
}

TEST_F(AnimationComponents, AReverseScaleRunsItsActionOnceAfterThePause) {
    engine::GameObject& g = Object("Pop");
    auto& scale = g.AddComponent<ScaleWithCurve>();
    scale.time = 0.5f;
    scale.interval = 0.25f;
    scale.scaleCurveX = scale.scaleCurveY = AnimationCurve::Linear(0, 0, 1, 2);
    g.SetActive(true);
    int actions = 0;
    // Played in reverse, the curve is read from time 1 down to 0, so the scale shrinks from 2 to
    // 0.
    scale.StartReversAnimation([&] { ++actions; });
    Run(10);  // 0.5 s: the scale has reached curve time 0
    EXPECT_LE(g.transform().localScale.x, 0.f + 1e-4f);
    EXPECT_EQ(actions, 0) << "the pause comes first";
    // The pause of 0.25 s takes five frames; the sixth leaves room for rounding in the summed
    // steps.
    Run(6);
    EXPECT_EQ(actions, 1);
    // Two more seconds would cover several cycles, so a repeated call of the action would be
    // counted.
    Run(40);
    EXPECT_EQ(actions, 1);
}

TEST_F(AnimationComponents, AnHourglassEndsEachCycleHalfATurnFurther) {
    engine::GameObject& g = Object("Hourglass");
    auto& glass = g.AddComponent<RotationWithCurve>();
    glass.hourGlassRect = &g.transform();
    glass.hourglassAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    glass.time = 0.5f;
    glass.interval = 0.25f;
    g.SetActive(true);
    Run(10 + 1);  // the flip and a frame of the pause
    EXPECT_NEAR(g.transform().localRotation, 180.f, 1e-3f);
    // Fifteen frames are 0.75 s, a whole cycle of flip and pause, so this again lands just inside
    // a pause. The angle adds up to 360 and does not wrap to 0.
    Run(15);
    EXPECT_NEAR(g.transform().localRotation, 360.f, 1e-3f);
    glass.StopAnimation();
    // Long enough for two further cycles, so the angle would change if the stop had not ended the
    // routine.
    Run(30);
    EXPECT_NEAR(g.transform().localRotation, 360.f, 1e-3f);
}

TEST_F(AnimationComponents, TheFillSweepsOnceAndAStopWithoutASweepKeepsTheFill) {
    engine::GameObject& g = Object("Shine");
    auto& band = g.AddComponent<engine::world2d::SpriteRenderer>();
    auto& fill = g.AddComponent<MaterialFill>();
    fill.time = 0.5f;
    g.SetActive(true);
    fill.fill = 0.3f;
    // No sweep has been started, so stopping must leave the value set by hand and not reset it.
    fill.StopFillAnimation();
    EXPECT_FLOAT_EQ(fill.fill, 0.3f);

    fill.StartFillAnimation();
    Run(5);
    EXPECT_TRUE(fill.IsFilling());
    // Halfway through the 0.5 s sweep the fill is about 0, the point where the band's alpha peaks
    // at 1.
    EXPECT_NEAR(fill.fill, 0.f, 1e-4f);
    fill.SetMaterialFillValue();  // otherwise the next frame's update applies it
    EXPECT_NEAR(band.color.a, 1.f, 1e-4f) << "brightest in the middle";
    Run(10);
    EXPECT_FALSE(fill.IsFilling());
    EXPECT_FLOAT_EQ(fill.fill, fill.EndValue);

    fill.StartFillAnimation();
    Run(2);
    fill.StopFillAnimation();
    // Stopping in mid-sweep goes back to the start value, whereas a sweep that completes stays at
    // the end value.
    EXPECT_FLOAT_EQ(fill.fill, fill.StartValue);
}

// A curve routine of no duration applies its end pose at once and finishes, looping or not: it must never
// spin within one frame.
TEST_F(AnimationComponents, NoDurationAppliesTheEndPoseAtOnce) {
    engine::GameObject& g = Object("Instant");
    auto& scale = g.AddComponent<ScaleWithCurve>();
    scale.time = 0;
    scale.isLooping = true;
    scale.scaleCurveX = scale.scaleCurveY = AnimationCurve::Linear(0, 1, 1, 3);
    auto& fade = g.AddComponent<ImageFadeAnimation>();
    auto& image = g.AddComponent<engine::ui::Image>();
    fade.image = &image;
    fade.fadeSpeed = 0;
    fade.isLooping = true;
    fade.alphaRange = {1, 0.25f};
    g.SetActive(true);
    scale.StartAnimation();
    fade.AnimateIn();
    // Checked before any frame runs, so the start calls themselves must apply the end pose: 3 from
    // the curve's last key and 0.25 from the second alpha.
    EXPECT_FLOAT_EQ(g.transform().localScale.x, 3.f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    // Both components are set to loop, so these frames also show that a loop without duration
    // gives control back to the world.
    Run(3);
}

// A curve that overshoots past 1 and dips below 0 is held to 0..1 before it mixes the two alphas: the fade
// never leaves its range, and reaches both ends.
TEST_F(AnimationComponents, AnOvershootingFadeStaysWithinItsAlphaRange) {
    engine::GameObject& g = Object("Fade");
    auto& image = g.AddComponent<engine::ui::Image>();
    auto& fade = g.AddComponent<ImageFadeAnimation>();
    fade.image = &image;
    fade.fadeSpeed = 1;
    fade.alphaRange = {0.2f, 0.8f};
    // Unheld, the peak of 1.6 would give alpha 0.2 + 1.6 * 0.6 = 1.16, and the first value of -0.5
    // would give -0.1.
    fade.curve = AnimationCurve(std::vector<engine::motion::Keyframe>{{0, -0.5f, 0, 0}, {0.5f, 1.6f, 0, 0}, {1, 1, 0, 0}});
    g.SetActive(true);
    fade.AnimateIn();
    // Each starts at the opposite end of 0..1, so the first sample replaces it unless the alpha
    // itself is at that end.
    float lowest = 1, highest = 0;
    // 25 frames are 1.25 s, past the one-second fade, so the final alpha is the resting one.
    for (int i = 0; i < 25; ++i) {
        Run(1);
        lowest = std::min(lowest, image.color.a);
        highest = std::max(highest, image.color.a);
    }
    EXPECT_FLOAT_EQ(lowest, 0.2f);
    EXPECT_FLOAT_EQ(highest, 0.8f);
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
}

TEST_F(AnimationComponents, IdleBobbingFollowsItsConfigAndRestartsWhenLooping) {
    engine::GameObject& g = Object("Idle");
    engine::GameObject* picture = engine::ui::CreateUIObject(&g, "Picture");
    picture->transform().localPosition = {0, 10, 0};
    auto config = std::make_shared<IdleAnimationConfig>();
    config->time = 0.5f;
    config->moveCurve = AnimationCurve(std::vector<engine::motion::Keyframe>{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    config->scaleCurveY = AnimationCurve::Linear(0, 1, 1, 1.2f);
    auto& idle = g.AddComponent<IdleMoveAnimation>();
    idle.SpriteObject = picture;
    idle.yOffaset = 20;
    idle.config = config;
    g.SetActive(true);
    Run(5);  // half a cycle: at the top
    // The movement adds to the picture's own position: 10 plus the offset 20 times the curve's
    // peak of 1 gives 30. The scale curve is halfway from 1 to 1.2, hence 1.1.
    EXPECT_NEAR(picture->transform().localPosition.y, 30.f, 1e-3f);
    EXPECT_NEAR(picture->transform().localScale.y, 1.1f, 1e-3f);
    Run(10);  // one and a half cycles
    EXPECT_NEAR(picture->transform().localPosition.y, 30.f, 1e-2f);
    idle.StopAnimation();
    Run(3);
    // Stopping holds the pose where it was; the picture does not drop back to its original height
    // of 10.
    EXPECT_NEAR(picture->transform().localPosition.y, 30.f, 1e-2f);
}

TEST_F(AnimationComponents, SpinnersTurnAtAHundredDegreesASecond) {
    engine::GameObject& spinner = Object("Spinner");
    spinner.AddComponent<Rotator>().speed = 2;
    engine::GameObject& coin = Object("Coin");
    coin.AddComponent<Rotate>();
    spinner.SetActive(true);
    coin.SetActive(true);
    Run(10);  // 0.5 s
    // The speed multiplies a base of 100 degrees a second: 2 * 100 * 0.5 s = 100.
    EXPECT_NEAR(spinner.transform().localRotation, 100.f, 1e-3f);
    EXPECT_LT(coin.transform().localScale.x, 1.f) << "the coin's face turns away";
}

// While it runs, every live particle takes the parent's world rotation brought into 0 to 360 degrees;
// after its time, without looping, the particles turn freely again.
TEST_F(AnimationComponents, ParticlesFollowTheParentsRotationForTheCyclesTime) {
    engine::GameObject& parent = Object("Parent");
    parent.transform().localRotation = 400;
    engine::GameObject& g = Object("Sparkles");
    auto& sparkles = g.AddComponent<engine::world2d::ParticleSystem>();
    sparkles.playOnAwake = false;
    // A lifetime of 60 s outlasts the whole test, so the four particles emitted below are all
    // still there at each comparison.
    sparkles.startLifetime = {60};
    // Starting angles lie between 10 and 80, so four equal values of 40 show that the rotator set
    // them.
    sparkles.startRotation = {10, 80};
    auto& rotator = g.AddComponent<ParticleRotator>();
    rotator.particle = &sparkles;
    rotator.parentTransform = &parent.transform();
    rotator.time = 0.5f;
    rotator.isLooping = false;
    parent.SetActive(true);
    g.SetActive(true);
    sparkles.Emit(4);
    Run(1);
    // The parent's 400 degrees become 400 - 360 = 40.
    EXPECT_EQ(sparkles.GetParticleRotations(), std::vector<float>(4, 40.f));

    Run(12);  // past the cycle's 0.5 s
    // Written by hand after the cycle ended; a rotator still at work would overwrite the 5 with 40
    // in the next frames.
    sparkles.SetParticleRotations(std::vector<float>(4, 5.f));
    Run(3);
    EXPECT_EQ(sparkles.GetParticleRotations(), std::vector<float>(4, 5.f));
}

TEST_F(AnimationComponents, AClickPunchesTheButtonAndItSettlesBack) {
    engine::GameObject& g = Object("Button");
    auto& button = g.AddComponent<engine::ui::Button>();
    g.AddComponent<ButtonClickAnimation>();
    g.SetActive(true);
    // Set after the object wakes, as if the button were caught at a larger scale. The punch must
    // start from the resting scale of 1, so one frame later x is below 1, and it must settle at 1
    // rather than 1.3.
    g.transform().localScale = {1.3f, 1.3f, 1};
    button.onClick.Invoke();
    Run(1, 0.03);
    EXPECT_LT(g.transform().localScale.x, 1.f) << "from the resting scale, inwards";
    Run(10, 0.03);
    EXPECT_NEAR(g.transform().localScale.x, 1.f, 1e-4f);
}

}  // namespace
