// TextRenderer draws a text in the world (labels over buildings, floating numbers), centred on its
// object, with a font size in world units; UI texts live in the UI toolkit.
#pragma once

#include <string>

#include "engine/Render.hpp"
#include "engine/world2d/Renderer2D.hpp"

namespace dunmere::engine::world2d {

class TextRenderer : public Renderer2D {
public:
    std::string text;
    float fontSize = 0.5f;  // world units
    Color color = Color::White();
    TextAlign alignment = TextAlign::MiddleCenter;
    Vec2 size{};            // the text box in world units; {0,0} fits the text on one line
    bool bold = false;

    // The text box before the object's scale.
    Vec2 BoxSize() const;

    bool WorldBounds(const Pose2D& pose, Rect& out) const override;
    void Draw(const Pose2D& pose, DrawContext& context) override;

protected:
    LookChange LookChanged() override;

private:
    struct Look {
        std::string text;
        float fontSize = -1;
        Color color;
        TextAlign alignment = TextAlign::MiddleCenter;
        Vec2 size{};
        bool bold = false;
    };
    Look kept_;  // as read at the last LookChanged
    mutable std::string measuredText_;
    mutable float measuredFontSize_ = -1;
    mutable Vec2 measured_{};
};

}  // namespace dunmere::engine::world2d
