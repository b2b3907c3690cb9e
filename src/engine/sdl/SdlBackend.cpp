/*
 * Turns window events into input, focus and pause calls, and decides for a frame whether to draw
 * and how long to sleep. Present leaves its decision in lastPresented_, which Pace reads, so Pace
 * belongs after Present. Events that spoil the window's picture set repaint_, which forces the
 * next list out even when it equals the one shown. Whether the game is suspended is kept in clock_
 * alone, and PumpEvents, HandleEvent, Suspend and Resume test it there.
 */
#include "engine/sdl/SdlBackend.hpp"

#include <SDL.h>

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "platform/MainThreadQueue.hpp"
#include "platform/Platform.hpp"

namespace dunmere::engine::sdl {
namespace {

// Zero until the first backend registers a type; Uint32(-1) when SDL has none left, and then no
// wake handler is set and a sleep lasts until its timeout or another event.
Uint32 gWakeEvent = 0;

// Any thread: an answer for the main thread ends an idle sleep.
void WakeFrameLoop() {
    SDL_Event e{};
    e.type = gWakeEvent;
    SDL_PushEvent(&e);
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options, std::shared_ptr<SdlAssetProvider> assets)
    : SdlBackend(std::make_unique<SdlWindow>(options.title, options.width, options.height, std::move(assets))) {}

SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window)
    : window_(std::move(window)),
      clock_(MonotonicSeconds()),
      pacer_(MonotonicSeconds()) {
    UpdateScreenSize();
    if (gWakeEvent == 0) gWakeEvent = SDL_RegisterEvents(1);
    if (gWakeEvent != Uint32(-1)) platform::MainThreadQueue::Main().SetWakeHandler(WakeFrameLoop);
}

SdlBackend::~SdlBackend() { platform::MainThreadQueue::Main().SetWakeHandler(nullptr); }

void SdlBackend::UpdateScreenSize() {
    const Vec2 pixels = window_->pixelSize();
    input_.SetWindowSize(window_->pointSize(), pixels);
    if (pixels.x > 0 && pixels.y > 0) Screen::SetSize(int(pixels.x), int(pixels.y));
}

bool SdlBackend::PumpEvents(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(world, e)) return false;
    // Suspended: no frames run; wait for the events that bring the game back.
    while (clock_.suspended() && !quit_) {
        // A timeout handles no event and only tests the loop's condition again. Once Resume has
        // run the loop ends, and events still queued wait for the next call.
        if (SDL_WaitEventTimeout(&e, 250) && !HandleEvent(world, e)) return false;
    }
    return !quit_;
}

bool SdlBackend::HandleEvent(World& world, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; return false;
        case SDL_APP_TERMINATING: quit_ = true; return false;
        case SDL_APP_WILLENTERBACKGROUND: Suspend(world); return true;
        case SDL_APP_DIDENTERFOREGROUND: Resume(world); return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; return false;
                // Hidden/shown also come and go while a window is being mapped; minimising is the signal.
                case SDL_WINDOWEVENT_MINIMIZED: Suspend(world); return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: Resume(world); return true;
                case SDL_WINDOWEVENT_FOCUS_LOST: SetFocus(world, false); return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(world, true); return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize();
                    repaint_ = true;
                    return true;
                case SDL_WINDOWEVENT_EXPOSED: repaint_ = true; return true;
                default: return true;
            }
        default:
            // Input that arrives while suspended belongs to no frame.
            if (!clock_.suspended()) input_.Handle(e);
            return true;
    }
}

void SdlBackend::SetFocus(World& world, bool focused) {
    // Suspend drops the focus itself and the window may report the loss as well; the World hears
    // of each change once.
    if (focused_ == focused) return;
    focused_ = focused;
    if (!focused) input_.ReleaseAll();
    world.SetApplicationFocus(focused);
}

void SdlBackend::Suspend(World& world) {
    // A second signal while suspended must not overwrite the start time.
    if (clock_.suspended()) return;
    clock_.Suspend(MonotonicSeconds());
    suspendedAtMs_ = platform::Platform::Clock().ElapsedRealtimeMs();
    spdlog::info("the game is suspended");
    input_.ReleaseAll();
    SetFocus(world, false);
    world.SetApplicationPaused(true);
    if (onSuspend_) onSuspend_(true);
}

void SdlBackend::Resume(World& world) {
    if (!clock_.suspended()) return;
    lastSuspended_ = clock_.Resume(MonotonicSeconds());
    // The device's monotonic clock has the last word (tests replace it); it keeps counting in sleep.
    const auto nowMs = platform::Platform::Clock().ElapsedRealtimeMs();
    // Readings of 5000 ms and 12500 ms give 7.5 s. When either is missing, the span from the frame
    // clock stands.
    if (suspendedAtMs_ && nowMs) lastSuspended_ = double(*nowMs - *suspendedAtMs_) / 1000.0;
    pacer_.Restart(MonotonicSeconds());
    spdlog::info("the game resumes after {:.1f} s", lastSuspended_);
    UpdateScreenSize();
    repaint_ = true;
    if (onSuspend_) onSuspend_(false);
    world.SetApplicationPaused(false);
    SetFocus(world, true);
}

bool SdlBackend::Present(const DrawList& list) {
    lastPresented_ = repaint_ || list != shown_;
    if (!lastPresented_) return false;
    window_->Present(list);
    shown_ = list;
    repaint_ = false;
    return true;
}

void SdlBackend::Pace(double dueSeconds) {
    if (lastPresented_ || dueSeconds <= Time::TargetFramePeriod()) {
        const double wait = pacer_.Wait(MonotonicSeconds());
        // The cast drops the fraction, so a wait of 0.0162 s sleeps 16 ms.
        if (wait > 0.0005) SDL_Delay(Uint32(wait * 1000));
        return;
    }
    // Nothing moved and nothing is due within a frame: sleep until an event or the due time.
    const double before = MonotonicSeconds();
    const double idle = std::min(dueSeconds, MaxIdleWait);
    // With no event to fill in, SDL leaves the event that ends the sleep in the queue, where
    // PumpEvents finds it. A due time 3 s away was cut to 250 ms above.
    SDL_WaitEventTimeout(nullptr, int(idle * 1000));
    const double now = MonotonicSeconds();
    // An event can end the sleep early, so the clock is told the measured time, not the planned
    // one.
    clock_.Slept(now - before);
    pacer_.Restart(now);
}

}  // namespace dunmere::engine::sdl
