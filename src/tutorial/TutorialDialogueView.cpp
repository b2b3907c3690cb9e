/*
 * Shows the bubble by activating its object, setting the text and moving it through screen pixels
 * into the layer's local space.
 */
#include "tutorial/TutorialDialogueView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tutorial/TutorialView.hpp"

namespace dunmere::tutorial {

void TutorialDialogueView::ShowView(engine::Vec2 location, const std::string& text) {
    gameObject().SetActive(true);
    if (auto* label = dialogueText.Get()) label->SetText(text);
    TutorialView* layer = view.Get();
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    if (!layer || !rect) return;
    // On a 1080 x 1920 screen, a location of (0.5, 0.25) becomes pixel (540, 480) before the layer
    // converts it.
    const engine::Vec2 screen{location.x * static_cast<float>(engine::Screen::width),
                              location.y * static_cast<float>(engine::Screen::height)};
    rect->SetAnchoredPosition(layer->ScreenToLocal(screen));
}

void TutorialDialogueView::HideView() { gameObject().SetActive(false); }

}  // namespace dunmere::tutorial
