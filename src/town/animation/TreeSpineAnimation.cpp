/*
 * A coroutine walks the tree list and gives control back to the engine between trees.
 */
#include "town/animation/TreeSpineAnimation.hpp"

#include "engine/motion/Animator.hpp"

namespace dunmere::town::animation {

engine::Routine TreeSpineAnimation::StartTrees() {
    co_await engine::WaitSeconds{STAGGER};
    for (size_t i = 0; i < skeletonGraphics.size(); ++i) {
        // A reference without a tree is skipped but still takes its half second.
        if (auto* tree = skeletonGraphics[i].Get()) tree->Play(IDLE, 0);
        co_await engine::WaitSeconds{STAGGER};
    }
}

}  // namespace dunmere::town::animation
