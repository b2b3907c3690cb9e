// Text draws a string in its rectangle with a font size, alignment and wrapping. Rich-text tags
// <color=#RRGGBB> and <size=N> go through to the back end (sizes scaled with the canvas); layouts get
// the measured size of the text without its tags.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace dunmere::engine::ui {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    float fontSize = 32;  // canvas units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;     // false: one line that may run out of the rectangle
    bool bold = false;
    // The size comes down (to 40% of fontSize at most) until the text fits its rectangle, so a long
    // label or title never runs over its plate or onto the next line of the layout.
    bool shrinkToFit = false;

    // The font size the text is drawn at, in canvas units, for `pixelScale` screen pixels per canvas
    // unit: fontSize, or less with shrinkToFit when the text would not fit. Remembered until the text,
    // the size or the rectangle changes.
    float FittedFontSize(float pixelScale);

    // The text without rich-text tags.
    static std::string StripTags(const std::string& s);

    void Populate(DrawList& out, const GraphicContext& ctx) override;
    uint64_t ContentHash() const override;
    float minSize(Axis) const override { return 0; }
    float preferredSize(Axis axis) const override;

private:
    std::string text_;
    uint64_t textHash_ = std::hash<std::string>{}(std::string());  // of text_, kept with it
    // The text as last drawn with its size tags scaled, so an unchanged label does not rebuild it.
    struct Drawn {
        std::string text;
        float scale = -1;
    } drawn_;
    struct Fit {
        std::string text;
        float fontSize = 0, pixelScale = 0;
        Vec2 box;
        bool wrap = false;
        float fitted = 0;
    } fit_;
};

}  // namespace dunmere::engine::ui
