// ItemSlideAnimation slides an item between two transforms (the swap of two items): each frame it moves
// a growing share of the way still left, under the travel layer, and lands exactly on the end.
#pragma once

#include <functional>

#include "engine/Component.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::board::animation {

class ItemSlideAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> _parentTransform;
    // Progress per second.
    float _speed = 6;
    engine::Ref<engine::Transform> itemFactoryTransForm;

    // The end action runs once when the slide ends (also when the item went away meanwhile); it does not
    // run when the item goes back to its pool mid-slide.
    void PlaySlideAnimation(engine::Transform& itemTransform, engine::Transform& startTransform,
                            engine::Transform& endTransform, std::function<void()> endAction = {});

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::animation
