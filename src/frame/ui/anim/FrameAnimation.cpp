#include "frame/ui/anim/FrameAnimation.hpp"

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::frame::ui::anim {

void FrameAnimation::Update() {
    if (sprites.empty()) return;
    time += speed * float(engine::Time::deltaTime);
    // The page turns without any other change on screen, so the frame loop is told when.
    if (time < 1) {
        if (speed > 0 && engine::Time::timeScale > 0) engine::World::RequestFrameSoon((1 - time) / speed / engine::Time::timeScale);
        return;
    }
    if (currentIndex < 0 || currentIndex >= int(sprites.size())) currentIndex = 0;
    if (auto* i = image.Get()) i->SetSprite(sprites[size_t(currentIndex)]);
    time = 0;
    currentIndex = (currentIndex + 1) % int(sprites.size());
}

}  // namespace dunmere::frame::ui::anim
