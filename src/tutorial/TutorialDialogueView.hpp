// TutorialDialogueView is the tutorial's text bubble: a panel with one line of the game's voice, placed
// at a point of the screen.
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::tutorial {

class TutorialView;

class TutorialDialogueView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Text> dialogueText;
    engine::Ref<TutorialView> view;

    // location: the bubble's centre as a fraction of the screen (0,0 bottom-left).
    void ShowView(engine::Vec2 location, const std::string& text);
    void HideView();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::tutorial
