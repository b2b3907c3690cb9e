// SdlInput turns SDL's events into the engine's Input: the left mouse button is finger 0, touch-screen
// fingers get the lowest free finger ids, the wheel scrolls, Escape and the Android back key are
// KeyCode::Escape. Holding Ctrl while dragging adds a second finger mirrored about the window's centre,
// so that two-finger pinches can be tried with a mouse. Positions become screen pixels, origin bottom-left.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Math.hpp"

union SDL_Event;

namespace dunmere::engine::sdl {

class SdlInput {
public:
    // The window's size in points (what mouse events use) and in pixels (what the game draws).
    void SetWindowSize(Vec2 points, Vec2 pixels);
    void Handle(const SDL_Event& e);
    // Lifts every finger and the mouse (the window lost focus or the game is suspended).
    void ReleaseAll();

    static constexpr int MouseFinger = 0;
    static constexpr int MirrorFinger = 1;

private:
    Vec2 FromPoints(float x, float y) const;
    Vec2 Mirror(Vec2 p) const { return {pixels_.x - p.x, pixels_.y - p.y}; }
    int FreeFinger() const;
    void StartMirror();
    void StopMirror();

    Vec2 points_{540, 960}, pixels_{540, 960};
    bool mouseDown_ = false, mirroring_ = false, ctrl_ = false;
    Vec2 mouse_;
    std::unordered_map<int64_t, int> fingers_;  // SDL finger id -> engine finger id
    std::unordered_map<int, Vec2> fingerAt_;
};

}  // namespace dunmere::engine::sdl
