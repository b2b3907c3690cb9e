/*
 * Measures and draws a string that may carry inline style tags. Populate gets the pixel scale from
 * the quad, lets FittedFontSize choose a size, converts size tags to pixels and emits one draw
 * command. fit_ remembers the last fitted size and drawn_ the last converted string, so an
 * unchanged text is not worked out anew on each draw.
 */
#include "engine/ui/Text.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/Assets.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {
namespace {

bool IsTag(const std::string& s, size_t at, size_t& end) {
    static const char* const kTags[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>", "<i>", "</i>"};
    for (const char* t : kTags)
        if (s.compare(at, std::char_traits<char>::length(t), t) == 0) {
            // end is meaningful only when this returns true. A tag without its closing bracket
            // counts as plain text, as does a '<' that starts none of the listed tags.
            end = s.find('>', at);
            return end != std::string::npos;
        }
    return false;
}

// Size tags are written in canvas units; the back end draws in pixels.
std::string ScaleSizeTags(const std::string& s, float scale) {
    if (std::fabs(scale - 1) < 1e-4f || s.find("<size=") == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t end;
        if (s.compare(i, 6, "<size=") == 0 && IsTag(s, i, end)) {
            const float n = std::strtof(s.substr(i + 6, end - i - 6).c_str(), nullptr);
            // Sizes are rounded to whole pixels: "<size=30>" at scale 1.5 becomes "<size=45>".
            out += "<size=" + std::to_string(int(std::lround(n * scale))) + ">";
            i = end + 1;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace

std::string Text::StripTags(const std::string& s) {
    if (s.find('<') == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t end;
        if (s[i] == '<' && IsTag(s, i, end)) {
            i = end + 1;
        } else {
            out += s[i++];
        }
    }
    return out;
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    textHash_ = std::hash<std::string>{}(text_);
    // No scale that Populate computes is -1, so the next draw has to convert the new text.
    drawn_.scale = -1;
    SetLayoutDirty();
}

uint64_t Text::ContentHash() const {
    // The font size enters in sixteenths (24 as 384), shifted clear of the low bits that hold the
    // flags.
    return textHash_ ^ (uint64_t(std::lround(fontSize * 16)) << 40) ^ (wrap ? 1u : 2u) ^
           (shrinkToFit ? 4u : 0u);
}

float Text::FittedFontSize(float pixelScale) {
    RectTransform* rt = rectTransform();
    if (!shrinkToFit || !rt || pixelScale <= 0 || fontSize <= 0 || text_.empty()) return fontSize;
    const Rect r = rt->rect();
    const Vec2 box{r.width * pixelScale, r.height * pixelScale};
    if (fit_.text == text_ && fit_.fontSize == fontSize && fit_.pixelScale == pixelScale && fit_.box == box &&
        fit_.wrap == wrap)
        return fit_.fitted;
    // Measured in pixels with the drawn face, as the back end lays it out.
    // Wrapping may break lines between words, never inside one: the longest word must fit a line.
    std::string longest;
    if (wrap) {
        const std::string plain = StripTags(text_);
        size_t start = 0;
        while (start < plain.size()) {
            // The last word has no separator after it, so the failed search is capped to the end
            // of the string.
            const size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
            if (end - start > longest.size()) longest = plain.substr(start, end - start);
            start = end + 1;
        }
    }
    float size = fontSize;
    // Steps of 0.92 reach the 40 percent floor on the eleventh, so twelve tries suffice. Text that
    // does not fit even there keeps the floor size.
    for (int step = 0; step < 12 && size > fontSize * 0.4f; ++step) {
        const float px = size * pixelScale;
        const Vec2 m = Assets::MeasureText(ScaleSizeTags(text_, px / fontSize), px, wrap ? box.x : 0, bold);
        const float width = std::max(m.x, longest.empty() ? 0.f : Assets::MeasureText(longest, px, 0, bold).x);
        if (width <= box.x + 0.5f && m.y <= box.y + 0.5f) break;
        // One line shrinks straight to its width; wrapped text steps down as its lines re-break.
        const float byWidth = width > box.x ? box.x / width : 1.f;
        // Each step shrinks by at least 8 percent, also when only the height is too large. In a
        // box 300 wide, text 400 wide goes from size 40 to 30, while text 310 wide goes to 36.8.
        size = std::max(fontSize * 0.4f, size * std::min(byWidth, 0.92f));
    }
    fit_ = {text_, fontSize, pixelScale, box, wrap, size};
    return size;
}

float Text::preferredSize(Axis axis) const {
    const std::string plain = StripTags(text_);
    if (axis == Axis::Horizontal) return Assets::MeasureText(plain, fontSize, 0).x;
    RectTransform* rt = rectTransform();
    // A width of 0 measures without wrapping. The wrapped height depends on the rectangle's
    // current width, so that width must be settled first.
    const float width = (wrap && rt) ? rt->rect().width : 0;
    return Assets::MeasureText(plain, fontSize, width).y;
}

void Text::Populate(DrawList& out, const GraphicContext& ctx) {
    if (text_.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    const float pixelScale = FillQuad(cmd, ctx);
    if (pixelScale <= 0) return;
    const float size = FittedFontSize(pixelScale);
    // Includes the shrinking, so tagged parts keep their proportion to the rest: font size 40
    // fitted to 30 at pixel scale 2 gives a tag scale of 1.5 and a drawn size of 60.
    const float tagScale = pixelScale * size / fontSize;
    if (drawn_.scale != tagScale) drawn_ = {ScaleSizeTags(text_, tagScale), tagScale};
    cmd.text = drawn_.text;
    cmd.fontSize = size * pixelScale;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    out.commands.push_back(std::move(cmd));
}

}  // namespace dunmere::engine::ui
