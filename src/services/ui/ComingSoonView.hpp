// ComingSoonView tells the player that the town has no further task yet and when more is due. Hiding it
// flies the saucer out first; its exit button quits the game.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::services::ui {

class ComingSoonView : public frame::ui::BaseView {
public:
    static constexpr const char* UFO_OUT = "UFO_Out";
    static constexpr float OUT_SECONDS = 0.45f;

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::motion::Animator> ufoAnimator;

    using BaseView::Show;
    void Show(const std::string& message, const std::string& time);
    void Hide() override;
    void OnExitClick();

protected:
    void OnViewHideDone() override;

private:
    bool leaving_ = false;
};

}  // namespace dunmere::services::ui
