/*
 * Drives a timer clock and its cool-down effect in a bare engine world, advancing time in fixed
 * steps of 0.01 s. The fixture builds the two on one object, points each at the other and starts
 * with that object off; a test then shows the clock and changes its fill, hides it or resets it.
 * Fill checks read the value part-way and after the end, while hide checks count how often the
 * callback ran.
 */
#include <gtest/gtest.h>

#include "board/clock/CoolDownTimerEffect.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

using namespace dunmere;
using namespace dunmere::board::clock;

namespace {

struct ClockWorld {
    ClockWorld() {
        object = world.PersistentScene().CreateGameObject("Clock");
        object->transform().localPosition = {0.3f, 0.3f, 0};
        clock = &object->AddComponent<SourceTimerClock>();
        effect = &object->AddComponent<CoolDownTimerEffect>();
        effect->_timer = clock;
        clock->_coolDownTimerEffect = effect;
        object->SetActive(false);
        world.StepFrames(1);
    }
    // Adding 0.5 rounds to the nearest frame count, so 0.49 gives 49 frames even if the product
    // lands just below 49.
    void Seconds(double s) { world.StepFrames(int(s * 100 + 0.5), 0.01); }

    engine::World world;
    engine::GameObject* object = nullptr;
    SourceTimerClock* clock = nullptr;
    CoolDownTimerEffect* effect = nullptr;
};

TEST(ItemClock, AFillChangeTakesOneSecondAndRestartsFromWhereItIs) {
    ClockWorld w;
    w.clock->ShowTimer(nullptr);
    EXPECT_TRUE(w.clock->IsTimerActive());
    EXPECT_FLOAT_EQ(w.clock->CurrenctFillValue(), 1.f);
    w.clock->UpdateFillValue(0.5f);
    w.Seconds(0.49);
    EXPECT_NEAR(w.clock->CurrenctFillValue(), 0.75f, 0.01f);
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(w.clock->CurrenctFillValue(), 0.5f);

    w.clock->UpdateFillValue(0.f);
    w.Seconds(0.49);
    const float midway = w.clock->CurrenctFillValue();
    w.clock->UpdateFillValue(0.4f);  // from wherever the first change had got to
    w.Seconds(0.49);
    // The restarted change takes a full second from midway: with midway near 0.25, half a second
    // later the fill is near 0.33.
    EXPECT_NEAR(w.clock->CurrenctFillValue(), (midway + 0.4f) / 2, 0.01f);
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(w.clock->CurrenctFillValue(), 0.4f);
}

TEST(ItemClock, HidingRunsItsActionOnceTheEffectHasEndedAndTheClockIsOff) {
    ClockWorld w;
    w.clock->ShowTimer(nullptr);
    int hidden = 0;
    bool offWhenRun = false;
    w.clock->HideTimer([&] {
        ++hidden;
        offWhenRun = !w.clock->IsTimerActive();
    });
    w.Seconds(0.2);
    EXPECT_EQ(hidden, 0);
    w.Seconds(3);
    EXPECT_EQ(hidden, 1);
    // The flag starts false, so this also fails if the action never ran.
    EXPECT_TRUE(offWhenRun);
    // The next showing starts from the template's look.
    EXPECT_EQ(w.object->transform().localPosition, (engine::Vec3{0.3f, 0.3f, 0}));
    EXPECT_EQ(w.object->transform().localScale, engine::Vec3::One());
}

TEST(ItemClock, AResetInTheMiddleOfTheEffectRestoresTheLookAndDropsTheAction) {
    ClockWorld w;
    w.clock->ShowTimer(nullptr);
    int hidden = 0;
    w.clock->HideTimer([&] { ++hidden; });
    w.Seconds(0.1);
    w.clock->ResetTimer();
    w.Seconds(3);
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(w.clock->IsTimerActive());
    EXPECT_EQ(w.object->transform().localScale, engine::Vec3::One());
}

}  // namespace
