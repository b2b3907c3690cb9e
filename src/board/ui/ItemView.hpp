// ItemView is a small image widget that shows one item's picture.
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::board::ui {

class ItemView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> itemImage;

    // Shows the picture (a sprite name) and switches the widget on.
    void SetView(const std::string& sprite) {
        if (auto* image = itemImage.Get()) image->SetSprite(sprite);
        ShowView();
    }
    void ShowView();
    void HideView();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::ui
