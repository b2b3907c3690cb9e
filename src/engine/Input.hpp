// Input is the per-frame state of touches, mouse and keys. A back end (SDL or the headless script)
// feeds events in; the World's EarlyUpdate reads them. The mouse acts as the first touch.
//
// Coordinates are screen pixels with the origin at the bottom-left, as the cameras expect.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Back = Escape, Space, Return, F1, F2, LeftShift };

class Input {
public:
    // --- Read by the game (valid for the current frame) ---
    static int touchCount() { return int(touches_.size()); }
    static const Touch& GetTouch(int i) { return touches_.at(size_t(i)); }
    static const std::vector<Touch>& touches() { return touches_; }
    static bool GetMouseButton(int button) { return button == 0 && mouseDown_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && mousePressedThisFrame_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && mouseReleasedThisFrame_; }
    static Vec2 mousePosition() { return mousePosition_; }
    static float mouseScrollDelta() { return scroll_; }
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    // Whether input is under way: a finger or key down, or events fed and not yet read.
    static bool Busy() {
        return !touches_.empty() || !pending_.empty() || !keysHeld_.empty() || !keysDown_.empty() ||
               !pendingKeysDown_.empty() || !pendingKeysUp_.empty() || scroll_ != 0 || pendingScroll_ != 0;
    }
    // A global switch, as the game's input blockers use it: off, only one finger is followed at a time.
    static inline bool multiTouchEnabled = true;

    // --- Written by the back ends ---
    // Pointer events of finger `id` (0 is the mouse); several fingers make multi-touch.
    static void FeedPointerDown(int id, Vec2 position);
    static void FeedPointerMove(int id, Vec2 position);
    static void FeedPointerUp(int id, Vec2 position);
    static void FeedScroll(float delta) { pendingScroll_ += delta; }
    static void FeedKeyDown(KeyCode k);
    static void FeedKeyUp(KeyCode k);
    // Turns the fed events into this frame's state; called once at the start of every frame.
    static void BeginFrame();
    static void Reset();

private:
    struct Pending {
        int id;
        Vec2 position;
        TouchPhase phase;
    };
    static inline std::vector<Touch> touches_;
    static inline std::vector<Pending> pending_;
    static inline std::vector<KeyCode> keysDown_, keysHeld_, pendingKeysDown_, pendingKeysUp_;
    static inline Vec2 mousePosition_;
    static inline bool mouseDown_ = false, mousePressedThisFrame_ = false, mouseReleasedThisFrame_ = false;
    static inline float scroll_ = 0, pendingScroll_ = 0;
};

}  // namespace dunmere::engine
