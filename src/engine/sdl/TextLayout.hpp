// TextLayout places a rich text in lines of pieces, wrapping at spaces to a width. Measuring and drawing
// both use it, so a text is measured exactly as it is drawn. Emoji inside a text become pieces of their own
// that are drawn from the emoji font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace dunmere::engine::sdl {

// What the layout needs to know about the fonts (SdlFonts answers with the real ones).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view text, int pixelSize, bool bold) = 0;
    virtual float LineHeight(int pixelSize, bool bold) = 0;
    virtual float Ascent(int pixelSize, bool bold) = 0;
    virtual bool TextHasGlyph(char32_t codePoint, bool bold) = 0;
    virtual bool EmojiHasGlyph(char32_t codePoint) = 0;
    // The drawn size of one emoji next to text of pixelSize.
    virtual Vec2 EmojiSize(int pixelSize) = 0;
};

struct TextPiece {
    std::string text;  // one emoji cluster, or text of one style without line breaks
    Vec2 position;     // top-left within the laid-out block (the line's alignment offset not included)
    Vec2 size;
    int line = 0;
    int pixelSize = 0;
    bool emoji = false;
    bool hasColor = false;  // false: the command's colour applies
    Color color;
};

struct TextLine {
    float top = 0, width = 0, height = 0;
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
    Vec2 size;  // widest line by the sum of the line heights
};

// wrapWidth <= 0 keeps every line whole; a word wider than wrapWidth is broken between letters.
TextLayout LayoutText(std::string_view richText, float fontSize, float wrapWidth, bool bold, TextMetrics& metrics);

// The pixel size a font is opened at for a fontSize (at least 1).
int FontPixelSize(float fontSize);

// Decodes one UTF-8 code point at text[i] and advances i; invalid bytes decode as U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace dunmere::engine::sdl
