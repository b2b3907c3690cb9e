// The few building blocks the stand-in screens are made of: placed boxes, labels and plain buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::platform::screens {

// A child placed by anchors (equal anchors: a box of `size` at `position`; apart: stretched, size the inset),
// drawn as a plain quad of `colorHex` unless that is empty.
engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                        engine::Vec2 position, engine::Vec2 size, const std::string& colorHex = {});
// A label that fills its parent and lets the pointer through.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& text, float fontSize,
                        engine::TextAlign align = engine::TextAlign::MiddleCenter, const std::string& colorHex = "#FFFFFF");
// A box that calls onClick (owned by the box, so it dies with the screen) with a centred label.
engine::ui::Button& PlainButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, const std::string& colorHex,
                                std::function<void()> onClick);

}  // namespace dunmere::platform::screens
