/*
 * Drives the SDL backend and its two timing helpers with pushed events and made-up times. Window
 * events go through SDL's own queue, and PumpEvents turns them into application callbacks,
 * suspension or a lost picture. FramePacer and FrameClock take the current time as an argument, so
 * their tests need no real waiting. Platform, Time and the main-thread queue are shared by the
 * whole process, so tests that change them put them back at the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "engine/Time.hpp"
#include "engine/sdl/FrameClock.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "platform/MainThreadQueue.hpp"
#include "platform/Platform.hpp"
#include "support/FakeClock.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;

namespace {

// Writes pause and focus callbacks into one shared list, so a test can check their order across
// both kinds.
class AppEvents : public Component {
public:
    // Must be set before the first event arrives, since the callbacks use it unchecked. The list
    // belongs to the test.
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
};

void PushWindowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    SDL_PushEvent(&e);
}

TEST(SdlBackend, MinimisingSuspendsTheGameUntilRestored) {
    SdlBackend backend(SdlBackendOptions{"Dunmere", 540, 960},
                       std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR));
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(Screen::height, 960);
    World world;
    std::vector<std::string> log;
    world.PersistentScene().CreateGameObject("app")->AddComponent<AppEvents>().log = &log;
    auto clock = std::make_shared<dunmere::support::FakeClock>();
    dunmere::platform::Platform::SetClock(clock);
    std::vector<bool> mixer;
    // The fake hour passes inside the handler. It counts as suspended time only because the
    // backend notes the start before it calls the handler.
    backend.SetSuspendHandler([&](bool suspended) {
        mixer.push_back(suspended);
        if (suspended) clock->AdvanceSeconds(3600);  // an hour in the player's pocket
    });

    ASSERT_TRUE(backend.PumpEvents(world));  // whatever the window said when it opened
    // Drops the callbacks from opening the window. The mixer list is not cleared, so the check
    // below also demands that opening suspended nothing.
    log.clear();
    PushWindowEvent(backend.window().id(), SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(backend.window().id(), SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(backend.PumpEvents(world));
    // Focus is lost before the pause and comes back after the resume, so the two pairs nest.
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(mixer, (std::vector<bool>{true, false}));
    EXPECT_FALSE(world.applicationPaused());
    EXPECT_DOUBLE_EQ(backend.lastSuspendedSeconds(), 3600);
    // The hour away must not reach the game as one huge step.
    EXPECT_LE(backend.NextStep(), FrameClock::MaxStep);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend.PumpEvents(world));
    dunmere::platform::Platform::Reset();
}

TEST(FramePacer, WaitsOnePeriodOfTheTargetFrameRateReadAtEachFrame) {
    Time::Reset();
    // The count starts at 10.0, so the first frame is due at 10 + 1/60.
    FramePacer pacer(10.0);
    EXPECT_NEAR(pacer.Wait(10.0), 1.0 / 60, 1e-9);
    // The next frame is due at 10 + 2/60. With 5 ms already spent, the wait is shortened by those
    // 5 ms and the rhythm does not drift.
    EXPECT_NEAR(pacer.Wait(10.0 + 1.0 / 60 + 0.005), 1.0 / 60 - 0.005, 1e-9);  // a frame that took 5 ms
    Time::targetFrameRate = 30;
    // The new rate counts from the last due time, 10 + 2/60, so the whole 1/30 is left.
    EXPECT_NEAR(pacer.Wait(10.0 + 2.0 / 60), 1.0 / 30, 1e-9);
    Time::targetFrameRate = 0;  // no rate: the default
    EXPECT_NEAR(pacer.Wait(10.0 + 2.0 / 60 + 1.0 / 30), 1.0 / 60, 1e-9);
    // Far behind: no burst of frames to catch up, the count starts again from now.
    EXPECT_NEAR(pacer.Wait(20.0), 0.0, 1e-9);
    // The late call made 20.0 the new starting point, so a full period follows.
    EXPECT_NEAR(pacer.Wait(20.0), 1.0 / 60, 1e-9);
    Time::Reset();
}

TEST(FrameClock, ASuspendedSpanIsMeasuredButNeverOneStep) {
    FrameClock clock(100.0);
    EXPECT_NEAR(clock.Tick(100.016), 0.016, 1e-9);
    // 2.984 s have passed since the last tick, and the step is cut to MaxStep.
    EXPECT_DOUBLE_EQ(clock.Tick(103.0), FrameClock::MaxStep);  // a stall
    clock.Suspend(110.0);
    EXPECT_TRUE(clock.suspended());
    EXPECT_DOUBLE_EQ(clock.Resume(3710.0), 3600.0);
    // Resume also moves the last tick to 3710.0; otherwise this step would include the suspended
    // hour and be cut to MaxStep.
    EXPECT_NEAR(clock.Tick(3710.02), 0.02, 1e-9);
    EXPECT_DOUBLE_EQ(clock.Resume(4000.0), 0.0);  // not suspended
    EXPECT_GT(MonotonicSeconds(), 0.0);
}

TEST(FrameClock, AStepAfterAnIdleSleepCoversTheSleep) {
    FrameClock clock(100.0);
    clock.Slept(0.25);
    EXPECT_NEAR(clock.Tick(100.26), 0.26, 1e-9);  // the timers slept for are due
    clock.Slept(0.25);
    // 2.74 s have passed since 100.26. The announced sleep raises the limit by 0.25 s for this
    // step.
    EXPECT_NEAR(clock.Tick(103.0), 0.25 + FrameClock::MaxStep, 1e-9);  // a stall on top is still cut
    EXPECT_DOUBLE_EQ(clock.Tick(104.0), FrameClock::MaxStep);  // the allowance was for one step
}

// Lists built with the same x are equal in content but are separate objects, so Present has to
// compare what they hold.
DrawList OneSprite(float x) {
    DrawList list;
    DrawCommand c;
    c.dst = {x, 10, 20, 20};
    list.commands.push_back(c);
    return list;
}

TEST(SdlBackend, PresentsOnlyAPictureTheWindowDoesNotShow) {
    SdlBackend backend(SdlBackendOptions{"Dunmere", 540, 960},
                       std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR));
    World world;
    EXPECT_TRUE(backend.Present(OneSprite(10)));
    EXPECT_FALSE(backend.Present(OneSprite(10)));
    EXPECT_TRUE(backend.Present(OneSprite(11)));
    // A window uncovered or resized has lost its picture: the same list is drawn again.
    PushWindowEvent(backend.window().id(), SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(backend.PumpEvents(world));
    EXPECT_TRUE(backend.Present(OneSprite(11)));
    EXPECT_FALSE(backend.Present(OneSprite(11)));
}

TEST(SdlBackend, AnAnswerPostedFromAWorkerWakesTheLoop) {
    SdlBackend backend(SdlBackendOptions{"Dunmere", 540, 960},
                       std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR));
    World world;
    EXPECT_TRUE(backend.PumpEvents(world));
    std::thread worker([] { dunmere::platform::MainThreadQueue::Main().Post([] {}); });
    // Joining first guarantees that the post has happened before the event queue is looked at.
    worker.join();
    // An event is waiting, so an idle sleep would end at once.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
    EXPECT_TRUE(backend.PumpEvents(world));
    // The wake-up event must be used up by the pump, or later idle sleeps would end at once too.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 0);
    dunmere::platform::MainThreadQueue::Main().Clear();
}

}  // namespace
