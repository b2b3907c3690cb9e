// FrameAnimation is a flip-book: it shows its sprites on a UI image one after the other at a frame
// rate, round and round. With no sprites it does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace dunmere::engine::ui {
class Image;
}

namespace dunmere::frame::ui::anim {

class FrameAnimation : public engine::Component {
public:
    std::vector<std::string> sprites;
    engine::Ref<engine::ui::Image> image;
    float speed = 10;  // frames per second
    float time = 1;    // at 1 or more the next frame shows: the first one shows at once
    int currentIndex = 0;

protected:
    // Life cycle: Update every frame advances the book.
    void Update() override;
};

}  // namespace dunmere::frame::ui::anim
