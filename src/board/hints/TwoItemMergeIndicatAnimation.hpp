// TwoItemMergeIndicatAnimation nudges the pictures of two mergeable items toward each other, pauses
// and nudges again without end, until it is stopped; stopping puts both pictures back exactly where
// they were. Only the pictures move: the items and their cells stay in place.
#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board::hints {

class TwoItemMergeIndicatAnimation : public engine::Component {
public:
    inline static constexpr double PAUSE_SECONDS = 2;

    // --- Scene data ---
    // World units each picture moves toward the other.
    float _amount = 0.12f;
    // Progress per second.
    float _speed = 2.5f;
    // Position over the nudge (clamped to 0..1): out and back.
    engine::motion::AnimationCurve _curve =
        engine::motion::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

    void PlayIndication(engine::Transform& item1, engine::Transform& item2);
    void StopIndication();
    bool IsPlaying() const { return playing_; }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Loop();
    engine::Routine Nudge();

    engine::Ref<engine::Transform> _item1Transform, _item2Transform;
    engine::Vec3 _item1DefaultPosition, _item2DefaultPosition;
    bool playing_ = false;
};

}  // namespace dunmere::board::hints
