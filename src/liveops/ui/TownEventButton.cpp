/*
 * Assembles a live event's button from a plate, a picture and a countdown strip, and hands back
 * the root object and the timer label. The root stays inactive and the label empty until the
 * caller activates the one and fills the other.
 */
#include "liveops/ui/TownEventButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::liveops::ui {

TownEventButton TownEventButton::Build(engine::GameObject& parent, const std::string& name, const std::string& plateColour,
                                       const std::string& sprite, std::function<void()> onClick) {
    using namespace scenes;
    TownEventButton button;
    engine::GameObject* g = UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 170});
    g->SetActive(false);
    // The plate's image is the raycast target and the strip's is not, while the click handler sits
    // on the root. In the 170-high root the plate covers the top 130 units and the 44-high strip
    // the bottom, overlapping by 4.
    AddImage(*UiChild(*g, "Plate", {0.5f, 1}, {0.5f, 1}, {0, -65}, {130, 130}), plateColour, "circle.png").raycastTarget = true;
    AddPicture(*g, {0.5f, 1}, {0, -65}, {96, 96}, "#FFFFFF", sprite);
    engine::GameObject* timer = UiChild(*g, "Timer", {0.5f, 0}, {0.5f, 0}, {0, 22}, {150, 44});
    AddImage(*timer, "#4A3520CC").raycastTarget = false;
    button.timerText = &AddLabel(*timer, "", 28, "#FFFFFF");
    button.timerText->bold = true;
    g->AddComponent<engine::ui::Button>().onClick.Register(g, "open", std::move(onClick));
    button.object = g;
    return button;
}

}  // namespace dunmere::liveops::ui
