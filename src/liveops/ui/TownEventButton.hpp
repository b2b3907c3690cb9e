// TownEventButton builds the face shared by the live events' buttons on the town screen's side panels: a
// round plate with the event's picture over a countdown strip, the whole button answering a tap.
#pragma once

#include <functional>
#include <string>

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

struct TownEventButton {
    engine::GameObject* object = nullptr;  // built inactive under the parent
    engine::ui::Text* timerText = nullptr;

    static TownEventButton Build(engine::GameObject& parent, const std::string& name, const std::string& plateColour,
                                 const std::string& sprite, std::function<void()> onClick);
};

}  // namespace dunmere::liveops::ui
