// Starts the idle loops of the town's animated trees one after another, half a second apart, so that they
// do not sway in step. Each tree is an animator with a looping state "Idle".
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dunmere::engine::motion {
class Animator;
}

namespace dunmere::town::animation {

class TreeSpineAnimation : public engine::Component {
public:
    static constexpr double STAGGER = 0.5;
    static constexpr const char* IDLE = "Idle";
    std::vector<engine::Ref<engine::motion::Animator>> skeletonGraphics;

protected:
    // Life cycle: Start waits half a second, then starts the trees in turn.
    void Start() override { StartRoutine(StartTrees()); }
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartTrees();
};

}  // namespace dunmere::town::animation
