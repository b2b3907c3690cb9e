// SdlBackend runs the game in a window: it pumps SDL's events into Input, keeps Screen at the window's
// pixel size, gives each frame its step, paces frames to the engine's target frame rate and presents the
// DrawList.
//
// Suspension works as on a phone: when the window is minimised (or the app goes to the background) the
// game gets OnApplicationFocus(false) then OnApplicationPause(true), and PumpEvents waits there, running
// no frames, until the window is restored; then OnApplicationPause(false) and OnApplicationFocus(true).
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

    // Handles every pending event (and waits while suspended). False once the window is closed.
    bool PumpEvents(World& world);
    // The step of the frame that starts now.
    double NextStep() { return clock_.Tick(MonotonicSeconds()); }
    void Present(const DrawList& list) { window_.Present(list); }
    // Sleeps what is left of this frame's share of a second at Time::targetFrameRate.
    void Pace();
    // Called with true when the game is suspended and false when it resumes (to pause the mixer).
    void SetSuspendHandler(std::function<void(bool)> handler) { onSuspend_ = std::move(handler); }
    double lastSuspendedSeconds() const { return lastSuspended_; }
    SdlWindow& window() { return window_; }

private:
    // Returns false for a quit.
    bool HandleEvent(World& world, const SDL_Event& e);
    void Suspend(World& world);
    void Resume(World& world);
    void SetFocus(World& world, bool focused);
    void UpdateScreenSize();

    SdlWindow window_;
    SdlInput input_;
    FrameClock clock_;
    std::function<void(bool)> onSuspend_;
    FramePacer pacer_;
    double lastSuspended_ = 0;
    std::optional<int64_t> suspendedAtMs_;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace dunmere::engine::sdl
