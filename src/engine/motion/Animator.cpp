/*
 * Runs a state machine whose clock is time_, the current state's normalized time. Update advances
 * the clock, poses, then lets at most one transition fire through Enter, which Play and OnEnable
 * share, so the enter and exit callbacks are called from one place. Transitions find their target
 * by name when tested, so they may be added before the states they name. Callbacks can call back
 * into the animator, which is why current_ is tested again after them.
 */
#include "engine/motion/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace dunmere::engine::motion {

void Animator::AddState(AnimatorState state) {
    if (state.clip.empty()) state.clip = state.name;
    states_.push_back(std::move(state));
    // Components are enabled as they are added, usually before their states exist.
    if (current_ < 0 && states_.size() == 1 && isActiveAndEnabled()) Enter(0, 0);
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

int Animator::Find(const std::string& state) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) return int(i);
    return -1;
}

int Animator::Param(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second.value;
}

float Animator::ClipLength(const std::string& clip) const {
    for (const AnimatorState& s : states_)
        if (s.clip == clip) return s.length;
    return 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int i = Find(state);
    if (i < 0) return;
    if (i == current_ && normalizedTime < 0) return;
    Enter(i, std::max(0.f, normalizedTime));
}

AnimatorStateInfo Animator::GetCurrentState() const {
    if (current_ < 0) return {};
    const AnimatorState& s = states_[size_t(current_)];
    return {s.name, time_, s.length, s.loop};
}

void Animator::Enter(int state, float normalizedTime) {
    if (current_ >= 0) {
        auto exit = states_[size_t(current_)].onExit;  // a copy: the callback may add states
        if (exit) exit();
    }
    // The new state and time are in place before onEnter runs, so a Play made inside onEnter
    // leaves the new state properly and its choice stands.
    current_ = state;
    time_ = normalizedTime;
    auto enter = states_[size_t(state)].onEnter;
    if (enter) enter();
}

void Animator::Pose() {
    const AnimatorState& s = states_[size_t(current_)];
    if (!s.onPose) return;
    // A time_ of 2.25 poses a loop at 0.25 and any other clip at 1.
    const float clipTime = s.loop ? time_ - std::floor(time_) : std::min(time_, 1.f);
    // Called through a copy, because a callback that adds states may reallocate states_ and
    // destroy the function while it runs.
    auto pose = s.onPose;
    pose(clipTime);
}

void Animator::OnEnable() {
    if (current_ < 0 && !states_.empty()) Enter(0, 0);
}

// onExit is not called here. time_ may stay stale, since the next Enter sets it.
void Animator::OnDisable() { current_ = -1; }

bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int v = Param(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::If: ok = v != 0; break;
            case AnimatorCondition::IfNot: ok = v == 0; break;
            case AnimatorCondition::Greater: ok = v > c.threshold; break;
            case AnimatorCondition::Less: ok = v < c.threshold; break;
            case AnimatorCondition::Equals: ok = v == c.threshold; break;
            case AnimatorCondition::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    // Reached when every condition held, or there were none: a transition with neither conditions
    // nor exit time fires at the first Update that tests it.
    return !t.hasExitTime || time_ >= t.exitTime;
}

void Animator::SetParam(const std::string& name, Parameter value) {
    params_[name] = value;
    World::RequestFrameSoon(0);
}

void Animator::Update() {
    if (current_ < 0) return;
    const AnimatorState& s = states_[size_t(current_)];
    const double dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // A clip of no length is over at once.
    time_ = s.length > 0 ? time_ + float(dt) * speed / s.length : std::max(time_, 1.f);
    Pose();
    if (current_ < 0) return;
    const std::string& here = states_[size_t(current_)].name;
    for (const AnimatorTransition& t : transitions_) {
        // A named source may equal the target, which restarts that state.
        if (!t.from.empty() ? t.from != here : t.to == here) continue;
        const int to = Find(t.to);
        if (to < 0 || !Holds(t)) continue;
        // Triggers are cleared only once the whole transition is known to fire, and before Enter,
        // so one set again by onExit or onEnter survives for a later Update.
        for (const AnimatorCondition& c : t.conditions)
            if (auto p = params_.find(c.parameter); p != params_.end() && p->second.trigger) p->second.value = 0;
        Enter(to, 0);
        // onEnter may have moved on to another state or disabled the animator, so the first pose
        // is given only if the target is still current.
        if (current_ == to) Pose();
        break;
    }
    RequestExitFrame();
}

void Animator::RequestExitFrame() {
    // A clip that changes nothing on screen may still leave its state when its exit time comes.
    if (current_ < 0 || speed <= 0) return;
    const AnimatorState& s = states_[size_t(current_)];
    const double scale = unscaledTime ? 1.0 : Time::timeScale;
    if (scale <= 0) return;
    for (const AnimatorTransition& t : transitions_) {
        if (!t.hasExitTime || (!t.from.empty() ? t.from != s.name : t.to == s.name)) continue;
        // Turns the normalized time left into unscaled seconds. Exit time 1, time_ 0.25, length 2,
        // speed 1 and scale 0.5 give 0.75 * 2 / 1 / 0.5 = 3. The early returns keep both divisors
        // above 0.
        World::RequestFrameSoon(std::max(0.f, t.exitTime - time_) * s.length / speed / scale);
    }
}

}  // namespace dunmere::engine::motion
