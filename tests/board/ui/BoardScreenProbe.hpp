// What the board screen's tests read off a booted game: whether a scene switch has finished.
#pragma once

#include "engine/GameObject.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/EventSystemHelper.hpp"

namespace dunmere::board::probe {

// Frames in one second of the test harness.
inline constexpr int FRAMES_PER_SECOND = 60;

// The object is there and shown with its parents.
inline bool On(const engine::Ref<engine::GameObject>& g) { return g.Get() && g.Get()->activeInHierarchy(); }

// No cover on screen and input back on: the switch to the board (or the town) has finished.
inline bool Settled() {
    auto* cover = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::TransitionView>();
    return !cover->IsActive() && frame::EventSystemHelper::IsTouchEnabled();
}

}  // namespace dunmere::board::probe
