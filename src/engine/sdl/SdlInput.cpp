/*
 * Tracks which pointers are down and feeds their changes to Input. Mouse positions pass through
 * FromPoints, while touches arrive as fractions of the window and are scaled directly; both end up
 * in pixels with y pointing up. The mirrored finger exists only while the mouse button is down and
 * takes its place from mouse_, so mouse_ must be current before it is started, moved or lifted.
 * ReleaseAll ends all pointers, and what SDL still sends for them is ignored until a new press.
 */
#include "engine/sdl/SdlInput.hpp"

#include <SDL.h>

#include "engine/Input.hpp"

namespace dunmere::engine::sdl {
namespace {
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_F1: return KeyCode::F1;
        case SDLK_F2: return KeyCode::F2;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        default: return KeyCode::None;
    }
}
bool IsCtrl(SDL_Keycode k) { return k == SDLK_LCTRL || k == SDLK_RCTRL; }
}  // namespace

// Sizes without area are ignored, so FromPoints never divides by zero.
void SdlInput::SetWindowSize(Vec2 points, Vec2 pixels) {
    if (points.x > 0 && points.y > 0) points_ = points;
    if (pixels.x > 0 && pixels.y > 0) pixels_ = pixels;
}

// In a window of 540 x 960 points and 1080 x 1920 pixels, the point (100, 200) becomes (200,
// 1520).
Vec2 SdlInput::FromPoints(float x, float y) const {
    const float sx = pixels_.x / points_.x, sy = pixels_.y / points_.y;
    return {x * sx, pixels_.y - y * sy};
}

// Skips ids held by the mouse, the mirror and other touches: with the mouse down, the first touch
// gets 1, and the mirror cannot start until that touch lifts.
int SdlInput::FreeFinger() const {
    for (int id = 0;; ++id) {
        const bool mouse = (id == MouseFinger && mouseDown_) || (id == MirrorFinger && mirroring_);
        if (!mouse && !fingerAt_.count(id)) return id;
    }
}

void SdlInput::StartMirror() {
    if (mirroring_ || !mouseDown_ || fingerAt_.count(MirrorFinger)) return;
    mirroring_ = true;
    // With 1080 x 1920 pixels, a mouse at (200, 1520) puts the mirrored finger at (880, 400).
    Input::FeedPointerDown(MirrorFinger, Mirror(mouse_));
}

void SdlInput::StopMirror() {
    if (!mirroring_) return;
    mirroring_ = false;
    Input::FeedPointerUp(MirrorFinger, Mirror(mouse_));
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events too; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return;
            mouse_ = FromPoints(float(e.button.x), float(e.button.y));
            // Must be set before StartMirror, which does nothing while the button is up.
            mouseDown_ = true;
            Input::FeedPointerDown(MouseFinger, mouse_);
            if (ctrl_) StartMirror();
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            mouse_ = FromPoints(float(e.motion.x), float(e.motion.y));
            Input::FeedPointerMove(MouseFinger, mouse_);
            if (mirroring_) Input::FeedPointerMove(MirrorFinger, Mirror(mouse_));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
            mouse_ = FromPoints(float(e.button.x), float(e.button.y));
            // The mirror goes up first, at the mirror image of the release point just stored.
            StopMirror();
            mouseDown_ = false;
            Input::FeedPointerUp(MouseFinger, mouse_);
            return;
        case SDL_MOUSEWHEEL:
            // Whole steps are the fallback when SDL reports no precise amount.
            Input::FeedScroll(e.wheel.preciseY != 0 ? e.wheel.preciseY : float(e.wheel.y));
            return;
        case SDL_FINGERDOWN: {
            if (fingers_.count(e.tfinger.fingerId)) return;
            const int id = FreeFinger();
            // A touch at (0.25, 0.25) on 1080 x 1920 pixels lands at (270, 1440).
            const Vec2 p{e.tfinger.x * pixels_.x, (1 - e.tfinger.y) * pixels_.y};
            fingers_[e.tfinger.fingerId] = id;
            fingerAt_[id] = p;
            Input::FeedPointerDown(id, p);
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers_.find(e.tfinger.fingerId);
            // A finger unknown here went down unseen or was lifted by ReleaseAll; its moves and
            // its release are dropped.
            if (it == fingers_.end()) return;
            const int id = it->second;
            const Vec2 p{e.tfinger.x * pixels_.x, (1 - e.tfinger.y) * pixels_.y};
            if (e.type == SDL_FINGERMOTION) {
                fingerAt_[id] = p;
                Input::FeedPointerMove(id, p);
            } else {
                fingers_.erase(it);
                fingerAt_.erase(id);
                Input::FeedPointerUp(id, p);
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool down = e.type == SDL_KEYDOWN;
            if (IsCtrl(k)) {
                // Remembered even with the button up, so that a press made while Ctrl is held
                // starts the mirror at once.
                ctrl_ = down;
                if (down)
                    StartMirror();
                else
                    StopMirror();
                return;
            }
            if (e.key.repeat) return;
            const KeyCode code = MapKey(k);
            if (code == KeyCode::None) return;
            if (down)
                Input::FeedKeyDown(code);
            else
                Input::FeedKeyUp(code);
            return;
        }
        default: return;
    }
}

void SdlInput::ReleaseAll() {
    StopMirror();
    if (mouseDown_) {
        mouseDown_ = false;
        Input::FeedPointerUp(MouseFinger, mouse_);
    }
    // Each touch lifts at its last known position; the maps are emptied only after the loop that
    // reads them.
    for (auto& [id, p] : fingerAt_) Input::FeedPointerUp(id, p);
    fingers_.clear();
    fingerAt_.clear();
    ctrl_ = false;
}

}  // namespace dunmere::engine::sdl
