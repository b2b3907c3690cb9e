// SdlBackend runs the game in a window: it pumps SDL's events into Input, keeps Screen at the window's
// pixel size, gives each frame its step, paces frames to the engine's target frame rate and presents the
// DrawList.
//
// Suspension works as on a phone: when the window is minimised (or the app goes to the background) the
// game gets OnApplicationFocus(false) then OnApplicationPause(true), and PumpEvents waits there, running
// no frames, until the window is restored; then OnApplicationPause(false) and OnApplicationFocus(true).
// Frames that would draw what the window already shows are not presented; while nothing is due (no
// input, tween, routine or timer, see World::SecondsUntilDue) the loop sleeps until the next event or the
// next due time, at most MaxIdleWait, instead of pacing frames that change nothing.
//
// The suspended span is measured on the platform's monotonic clock (Platform::Clock), and the first frame
// after it gets a short step.
#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Render.hpp"
#include "engine/World.hpp"
#include "engine/sdl/FrameClock.hpp"
#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/SdlWindow.hpp"

namespace dunmere::engine::sdl {

struct SdlBackendOptions {
    std::string title = "Dunmere";
    int width = 540;
    int height = 960;
};

class SdlBackend {
public:
    // Throws std::runtime_error when no window can be made.
    SdlBackend(const SdlBackendOptions& options, std::shared_ptr<SdlAssetProvider> assets);
    // Over a window made beforehand (it may be opened while the game's first frames run elsewhere).
    explicit SdlBackend(std::unique_ptr<SdlWindow> window);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Handles every pending event (and waits while suspended). False once the window is closed.
    bool PumpEvents(World& world);
    // The step of the frame that starts now.
    double NextStep() { return clock_.Tick(MonotonicSeconds()); }
    // Presents the list unless the window shows that picture already; returns whether it presented.
    bool Present(const DrawList& list);
    // After a frame that presented, or when the World has work within a frame, sleeps what is left of
    // this frame's share of a second at Time::targetFrameRate. Otherwise sleeps until an event arrives or
    // dueSeconds (the World's SecondsUntilDue) have passed, at most MaxIdleWait.
    void Pace(double dueSeconds);
    // The longest idle sleep: Updates that poll outside state (an ad's fill, a store's answer) see it
    // change at most this late.
    static constexpr double MaxIdleWait = 0.25;
    // Called with true when the game is suspended and false when it resumes (to pause the mixer).
    void SetSuspendHandler(std::function<void(bool)> handler) { onSuspend_ = std::move(handler); }
    double lastSuspendedSeconds() const { return lastSuspended_; }
    SdlWindow& window() { return *window_; }

private:
    // Returns false for a quit.
    bool HandleEvent(World& world, const SDL_Event& e);
    void Suspend(World& world);
    void Resume(World& world);
    void SetFocus(World& world, bool focused);
    void UpdateScreenSize();

    std::unique_ptr<SdlWindow> window_;
    SdlInput input_;
    FrameClock clock_;
    std::function<void(bool)> onSuspend_;
    FramePacer pacer_;
    DrawList shown_;           // what the window shows
    bool repaint_ = true;      // the window's picture was lost or resized: present the next frame
    bool lastPresented_ = true;
    double lastSuspended_ = 0;
    std::optional<int64_t> suspendedAtMs_;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace dunmere::engine::sdl
