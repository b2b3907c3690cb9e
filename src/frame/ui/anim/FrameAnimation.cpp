#include "frame/ui/anim/FrameAnimation.hpp"

#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::frame::ui::anim {

void FrameAnimation::Update() {
    if (sprites.empty()) return;
    time += speed * float(engine::Time::deltaTime);
    if (time < 1) return;
    if (currentIndex < 0 || currentIndex >= int(sprites.size())) currentIndex = 0;
    if (auto* i = image.Get()) i->SetSprite(sprites[size_t(currentIndex)]);
    time = 0;
    currentIndex = (currentIndex + 1) % int(sprites.size());
}

}  // namespace dunmere::frame::ui::anim
