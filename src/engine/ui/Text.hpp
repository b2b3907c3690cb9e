// Text draws a string in its rectangle with a font size, alignment and wrapping. Rich-text tags
// <color=#RRGGBB> and <size=N> go through to the back end (sizes scaled with the canvas); layouts get
// the measured size of the text without its tags.
#pragma once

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

    // The text without rich-text tags.
    static std::string StripTags(const std::string& s);

    void Populate(DrawList& out, const GraphicContext& ctx) override;
    uint64_t ContentHash() const override;
    float minSize(Axis) const override { return 0; }
    float preferredSize(Axis axis) const override;

private:
    std::string text_;
};

}  // namespace dunmere::engine::ui
