/*
 * Collects input events as they are fed and turns them into one stable state per frame. The Feed
 * methods only append to pending lists; BeginFrame ages last frame's touches, applies the pending
 * events in order and then updates the keys and scroll. Readers see no change until the next
 * BeginFrame. Finger 0 also drives the mouse state.
 */
#include "engine/Input.hpp"

#include <algorithm>

namespace dunmere::engine {

bool Input::GetKeyDown(KeyCode k) { return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end(); }
bool Input::GetKey(KeyCode k) { return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end(); }

void Input::FeedPointerDown(int id, Vec2 p) { pending_.push_back({id, p, TouchPhase::Began}); }
void Input::FeedPointerMove(int id, Vec2 p) { pending_.push_back({id, p, TouchPhase::Moved}); }
void Input::FeedPointerUp(int id, Vec2 p) { pending_.push_back({id, p, TouchPhase::Ended}); }
void Input::FeedKeyDown(KeyCode k) { pendingKeysDown_.push_back(k); }
void Input::FeedKeyUp(KeyCode k) { pendingKeysUp_.push_back(k); }

void Input::BeginFrame() {
    // Ended touches of the last frame go away; the rest become stationary until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mousePressedThisFrame_ = mouseReleasedThisFrame_ = false;
    // One event per finger per frame: a press and its release in the same batch are split over frames.
    std::vector<Pending> later;
    std::vector<int> seen;
    for (const Pending& e : pending_) {
        // A finger in seen has already begun or ended this frame, so its further events wait in
        // order. Press, move and release in one batch give Began now, Moved next frame with the
        // release folded in as Ended.
        if (std::find(seen.begin(), seen.end(), e.id) != seen.end()) {
            later.push_back(e);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.phase == TouchPhase::Began) {
            // With multi-touch off only the finger that is down is followed; another finger is dropped
            // from its press to its lift.
            const bool otherDown = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
                // A finger lifted earlier in this batch does not count as down, so with
                // multi-touch off a new finger can take over in the same frame.
                return t.fingerId != e.id && t.phase != TouchPhase::Ended;
            });
            if (!multiTouchEnabled && otherDown) continue;
            if (it != touches_.end()) touches_.erase(it);
            touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
            if (e.id == 0) mouseDown_ = mousePressedThisFrame_ = true;
            seen.push_back(e.id);
        } else if (it != touches_.end()) {
            // Moves are not put in seen, so they add up: from x 10, moves to 12 and 15 give a
            // delta of 5.
            it->deltaPosition = it->deltaPosition + (e.position - it->position);
            it->position = e.position;
            it->phase = e.phase;
            if (e.id == 0 && e.phase == TouchPhase::Ended) {
                mouseDown_ = false;
                mouseReleasedThisFrame_ = true;
            }
            if (e.phase == TouchPhase::Ended) seen.push_back(e.id);
        }
        if (e.id == 0) mousePosition_ = e.position;
    }
    pending_ = std::move(later);
    keysDown_.clear();
    for (KeyCode k : pendingKeysDown_) {
        keysDown_.push_back(k);
        if (!GetKey(k)) keysHeld_.push_back(k);
    }
    // Releases come after presses, so a key tapped within one batch is reported by GetKeyDown for
    // that frame but not by GetKey.
    for (KeyCode k : pendingKeysUp_) std::erase(keysHeld_, k);
    pendingKeysDown_.clear();
    pendingKeysUp_.clear();
    scroll_ = pendingScroll_;
    pendingScroll_ = 0;
}

// Drops events not yet read as well; mousePosition_ and multiTouchEnabled keep their values.
void Input::Reset() {
    touches_.clear();
    pending_.clear();
    keysDown_.clear();
    keysHeld_.clear();
    pendingKeysDown_.clear();
    pendingKeysUp_.clear();
    mouseDown_ = mousePressedThisFrame_ = mouseReleasedThisFrame_ = false;
    scroll_ = pendingScroll_ = 0;
}

}  // namespace dunmere::engine
