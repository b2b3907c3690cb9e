/*
 * Swings two transforms along the line between them with a routine that repeats a nudge and a
 * pause. PlayIndication records the start positions that StopIndication writes back, and playing_
 * tells whether there is anything to write back.
 */
#include "board/hints/TwoItemMergeIndicatAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::hints {

namespace {
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float k) {
    return a + (b - a) * k;
}

engine::Vec3 Towards(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Points that nearly coincide have no usable direction; the zero vector avoids a division by
    // zero and leaves both pictures still.
    return length <= 1e-5f ? engine::Vec3{} : d * (1 / length);
}
}  // namespace

void TwoItemMergeIndicatAnimation::PlayIndication(engine::Transform& item1, engine::Transform& item2) {
    // The old run must end first: its pictures return home, so the positions recorded below are
    // not taken in mid-nudge.
    StopIndication();
    _item1Transform = &item1;
    _item2Transform = &item2;
    _item1DefaultPosition = item1.position();
    _item2DefaultPosition = item2.position();
    playing_ = true;
    StartRoutine(Loop());
}

void TwoItemMergeIndicatAnimation::StopIndication() {
    StopAllRoutines();
    if (!playing_) return;
    playing_ = false;
    if (auto* one = _item1Transform.Get()) one->SetPosition(_item1DefaultPosition);
    if (auto* two = _item2Transform.Get()) two->SetPosition(_item2DefaultPosition);
}

engine::Routine TwoItemMergeIndicatAnimation::Loop() {
    while (true) {
        co_await Nudge();
        co_await engine::WaitSeconds{PAUSE_SECONDS};
    }
}

engine::Routine TwoItemMergeIndicatAnimation::Nudge() {
    engine::Transform* one = _item1Transform.Get();
    engine::Transform* two = _item2Transform.Get();
    if (!one || !two) co_return;
    const engine::Vec3 p1 = one->position(), p2 = two->position();
    const engine::Vec3 d1 = Towards(p1, p2);
    // For pictures at x 0 and 1 with an amount of 0.12, the targets are x 0.12 and 0.88.
    const engine::Vec3 t1 = p1 + d1 * _amount, t2 = p2 - d1 * _amount;
    float t = 0;
    while (t < 1) {
        // At a speed of 2.5, t passes from 0 to 1 in 0.4 seconds.
        t += float(engine::Time::deltaTime) * _speed;
        const float k = std::clamp(_curve.Evaluate(t), 0.f, 1.f);
        // Fetched again each frame because either picture may go away during the wait.
        one = _item1Transform.Get();
        two = _item2Transform.Get();
        if (!one || !two) co_return;
        one->SetPosition(Lerp(p1, t1, k));
        two->SetPosition(Lerp(p2, t2, k));
        co_await engine::NextFrame{};
    }
}

}  // namespace dunmere::board::hints
