/*
 * Builds the shared popup frame on a view's object and places a pair of answer buttons along a
 * panel's bottom edge. An empty body text creates no "Body" child at all.
 */
#include "scenes/global/PopupLayout.hpp"

#include "engine/GameObject.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::global {

engine::GameObject& Popup(frame::ui::BaseView& view, const std::string& title, const std::string& body, engine::Vec2 size) {
    AddImage(view.gameObject(), "#000000A0");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    AddArt(*panel, "#F4E9D0", look::PANEL);
    auto& heading = AddLabel(*UiChild(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -90}, {size.x - 80, 110}), title, 64, POPUP_INK);
    heading.bold = true;
    heading.shrinkToFit = true;
    if (!body.empty())
        AddLabel(*UiChild(*panel, "Body", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {size.x - 100, 220}), body, 44, POPUP_INK);
    return *panel;
}

void AddChoiceButtons(engine::GameObject& panel, const std::string& left, std::function<void()> onLeft,
                      const std::string& right, std::function<void()> onRight) {
    // Centres 200 either side of the middle and a width of 340 span -370 to -30 and 30 to 370,
    // leaving a gap of 60. Each label is also its button's object name.
    AddButton(panel, left, left, {0.5f, 0}, {-200, 110}, {340, 130}, "#B3362E", std::move(onLeft));
    AddButton(panel, right, right, {0.5f, 0}, {200, 110}, {340, 130}, "#3C8C45", std::move(onRight));
}

}  // namespace dunmere::scenes::global
