// Animator plays one of its named states at a time: each state stands for a clip of a given length,
// looping or not, with an optional pose callback, and moves to another state when a transition's
// parameter conditions hold or its clip reaches the exit time.
//
//   auto& a = go->AddComponent<Animator>();
//   a.AddState({.name = "Idle", .length = 1, .loop = true, .onPose = [&](float t) { Bob(t); }});
//   a.AddState({.name = "Pop", .length = 0.4f});
//   a.AddTransition({.from = "Idle", .to = "Pop", .conditions = {{"pop", AnimatorCondition::If}}});
//   a.AddTransition({.from = "Pop", .to = "Idle", .hasExitTime = true});
//   a.SetTrigger("pop");
//
// When it runs (once a frame, in Update, on scaled time unless unscaledTime is set):
//   1. the current state's time advances by dt x speed / length (normalized: 1 = one clip length);
//   2. its pose callback gets the clip time in 0..1 (the fraction for a loop, held at 1 otherwise);
//   3. the first transition (in the order added) out of the state, or out of any state, whose
//      conditions hold and whose exit time has come fires: onExit of the old state, onEnter of the new,
//      which starts at time 0 and gets its first pose at once. Triggers used by it are consumed.
// Enabling the animator enters the first state added unless a state was chosen while it was off;
// disabling forgets the current state, so a pooled object starts afresh.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.hpp"

namespace dunmere::engine::motion {

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of the clip at speed 1
    bool loop = false;
    std::string clip;  // the clip's name; the state's name when empty
    std::function<void(float clipTime)> onPose;
    std::function<void()> onEnter, onExit;
};

struct AnimatorCondition {
    enum Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = If;  // If / IfNot test a bool or trigger; the others compare an integer with threshold
    int threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but never into the state it is already in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the state from which the transition may fire
};

struct AnimatorStateInfo {
    std::string name;  // empty when no state plays
    float normalizedTime = 0;  // grows past 1: its whole part counts the clip's plays
    float length = 0;
    bool loop = false;
};

class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;

    // The first state added is the default one.
    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);

    // Jumps to a state; unknown names are ignored. Without normalizedTime a state that is already
    // playing goes on where it is (as engines do); give 0 to restart it.
    void Play(const std::string& state, float normalizedTime = -1);
    AnimatorStateInfo GetCurrentState() const;
    bool IsInState(const std::string& state) const { return current_ >= 0 && states_[size_t(current_)].name == state; }
    // The length of the first clip of that name (not state name); 0 when there is none.
    float ClipLength(const std::string& clip) const;

    // Parameters are made on first use; an unknown one reads as false / 0.
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(const std::string& name) { SetParam(name, {1, true}); }
    void ResetTrigger(const std::string& name) { SetParam(name, {0, true}); }
    void SetBool(const std::string& name, bool value) { SetParam(name, {value ? 1 : 0, false}); }
    void SetInteger(const std::string& name, int value) { SetParam(name, {value, false}); }
    bool GetBool(const std::string& name) const { return Param(name) != 0; }
    int GetInteger(const std::string& name) const { return Param(name); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int Find(const std::string& state) const;
    int Param(const std::string& name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(int state, float normalizedTime);
    void Pose();
    void RequestExitFrame();

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    struct Parameter {
        int value = 0;
        bool trigger = false;
    };
    // A changed parameter may fire a transition in the next Update, so that frame is asked for.
    void SetParam(const std::string& name, Parameter value);
    std::unordered_map<std::string, Parameter> params_;
    int current_ = -1;
    float time_ = 0;  // normalized
};

}  // namespace dunmere::engine::motion
