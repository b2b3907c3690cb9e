/*
 * Checks how many particles a system holds over time, how it stops and ends, and where its
 * particles are drawn. Frames are stepped by hand at a fixed length, so counts can be worked out
 * from rate, bursts, duration and lifetime. Systems are configured right after they are created,
 * before the first frame runs, because emission starts without a call to Play().
 */
#include <gtest/gtest.h>

#include "World2DFixture.hpp"
#include "engine/world2d/ParticleSystem.hpp"

namespace dunmere::engine::world2d::testing {
namespace {

constexpr double Step = 1.0 / 64;  // exact in binary, so counts do not hang on rounding

class ParticleSystemTest : public World2DTest {
protected:
    // The fixed seed makes runs repeatable, and a start speed of 0 keeps particles where they were
    // born. Fields not set here or in a test keep their defaults.
    ParticleSystem& System() {
        auto& ps = Object("effect")->AddComponent<ParticleSystem>();
        ps.useAutoRandomSeed = false;
        ps.randomSeed = 7;
        ps.startSpeed = 0;
        return ps;
    }
};

TEST_F(ParticleSystemTest, CountsOverFixedSteps) {
    struct Row {
        const char* label;
        float rate;
        std::vector<ParticleBurst> bursts;
        float duration;
        bool loop;
        float lifetime;
        int maxParticles;
        std::vector<std::pair<int, int>> stepsAndCounts;  // after n frames in total
    };
    // At 64 frames a second, a rate of 8 gives one particle every 8 frames. The second row's later
    // burst adds 3 at 0.5 s and 3 more at 0.75 s: 5, then 8 by frame 40, then 11. The looping
    // burst fires at 0, 0.5 and 1 s, so frame 65 is past the third. In the capped row 10 frames
    // would bring over 150 particles, but 10 is the limit.
    const Row rows[] = {
        // Eight a second living one second: eight once the first have died.
        {"rate", 8, {}, 5, true, 1, 1000, {{32, 4}, {64, 8}, {128, 8}}},
        {"bursts with cycles", 0, {{0, 5}, {0.5f, 3, 2, 0.25f}}, 2, false, 10, 1000, {{1, 5}, {40, 8}, {64, 11}}},
        {"bursts repeat each loop", 0, {{0, 2}}, 0.5f, true, 10, 1000, {{1, 2}, {40, 4}, {65, 6}}},
        {"a run ends after its duration", 8, {}, 1, false, 10, 1000, {{64, 8}, {200, 8}}},
        {"capped", 1000, {}, 5, true, 10, 10, {{10, 10}}},
    };
    for (const Row& r : rows) {
        auto& ps = System();
        ps.rateOverTime = r.rate;
        ps.bursts = r.bursts;
        ps.duration = r.duration;
        ps.loop = r.loop;
        ps.startLifetime = r.lifetime;
        ps.maxParticles = r.maxParticles;
        int done = 0;
        for (auto [steps, count] : r.stepsAndCounts) {
            // The table gives frame totals, so only the difference to the last check is run.
            world.StepFrames(steps - done, Step);
            done = steps;
            EXPECT_EQ(ps.particleCount(), count) << r.label << " after " << steps << " frames";
        }
        ps.gameObject().Destroy();
        world.StepFrames(1, Step);
    }
}

TEST_F(ParticleSystemTest, ALongFrameReplaysAtMostOneLoop) {
    auto& ps = System();
    ps.rateOverTime = 8;
    ps.duration = 0.5f;
    ps.startLifetime = 1000;
    // One loop of 0.5 s at 8 a second gives 4 particles, where replaying the full 100 s would emit
    // 800. The long lifetime keeps them from dying within the frame.
    world.StepFrames(1, 100.0);  // the app was in the background
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopClearAndTheStopActionOnceTheLastParticleDies) {
    auto& ps = System();
    ps.rateOverTime = 8;
    ps.duration = 1;
    ps.loop = false;
    ps.startLifetime = 0.5f;
    ps.stopAction = ParticleStopAction::Destroy;
    world.StepFrames(64, Step);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "its particles still live";
    // The eighth particle is born at frame 64 and lives 32 frames. At frame 95 it is the last one
    // left, and at frame 96 it dies and the stop action runs.
    world.StepFrames(31, Step);
    EXPECT_EQ(ps.particleCount(), 1);
    // The Ref turns false once its object is gone, whereas the plain reference ps must not be used
    // after the next frame.
    Ref<GameObject> effect = &ps.gameObject();
    world.StepFrames(1, Step);
    EXPECT_FALSE(effect) << "destroyed by its stop action";

    auto& other = System();
    other.startLifetime = 10;
    world.StepFrames(32, Step);
    // The rate is not set, so 5 in half a second rests on the default rate.
    EXPECT_EQ(other.particleCount(), 5);
    other.Stop();
    world.StepFrames(32, Step);
    EXPECT_EQ(other.particleCount(), 5) << "stopping keeps the particles alive";
    // Unlike a run that reached its end, a system stopped by hand does not count as playing while
    // its particles live on.
    EXPECT_FALSE(other.isPlaying());
    other.Play();
    world.StepFrames(32, Step);
    // Playing again keeps the 5 old particles and adds 5 new ones.
    EXPECT_EQ(other.particleCount(), 10);
    other.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(other.particleCount(), 0);
    other.Play();
    // Emit() adds its particles at once, with no frame in between.
    other.Emit(3);
    EXPECT_EQ(other.particleCount(), 3);
    other.Clear();
    EXPECT_EQ(other.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DrawnAsSpritesInTheirSimulationSpace) {
    struct Row {
        const char* label;
        ParticleSimulationSpace space;
        float centreX;  // pixels, after the object moved one unit right
    };
    const Row rows[] = {
        {"local moves with the object", ParticleSimulationSpace::Local, 270 + 96},
        {"world stays where it was born", ParticleSimulationSpace::World, 270},
    };
    for (const Row& r : rows) {
        auto& ps = System();
        ps.rateOverTime = 0;
        ps.startLifetime = 1;
        ps.startSize = 1;
        ps.simulationSpace = r.space;
        ps.sprite = "spark";
        ps.sizeOverLifetimeEnabled = true;
        ps.sizeOverLifetime = motion::AnimationCurve::Linear(0, 1, 1, 0);
        // With the rate at 0 this is the sole particle, so exactly one draw command is expected.
        ps.Emit(1);
        world.StepFrames(32, Step);  // half its life: half its size
        // The object moves after the last frame, so the shift shows in drawing alone. One unit is
        // 96 pixels: the local particle goes from 270 to 366, and at half size it is 48 wide.
        ps.transform().localPosition = {1, 0, 0};
        const auto commands = Draw();
        ASSERT_EQ(commands.size(), 1u) << r.label;
        EXPECT_EQ(commands[0].sprite, "spark");
        EXPECT_NEAR(commands[0].dst.Center().x, r.centreX, 0.01f) << r.label;
        EXPECT_NEAR(commands[0].dst.width, 48, 0.01f) << r.label;
        ps.gameObject().Destroy();
        world.StepFrames(1, Step);
    }
}

}  // namespace
}  // namespace dunmere::engine::world2d::testing
