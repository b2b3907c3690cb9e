// InGameLoadingView is the blocking wait over the game while a store purchase or an advertisement is
// being prepared, with a line saying what is awaited.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::frame::ui {

class InGameLoadingView : public BaseView {
public:
    engine::Ref<engine::ui::Text> loadingText;

    InGameLoadingView() {
        enableBackButton = false;
        blockRayCast = true;
    }

    // Sets the line, then opens as every view does.
    void Show(const std::string& message);
    using BaseView::Show;
};

}  // namespace dunmere::frame::ui
