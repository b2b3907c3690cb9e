/*
 * Turns rich text into positioned pieces, one style each, grouped in lines. LayoutText has the
 * markup parsed into runs, Tokenize cuts these into measured items, a greedy pass spreads the
 * items over lines with BreakWord splitting text too wide for one, and a last pass sets each line
 * on a common baseline. All measuring goes through TextMetrics, so no drawing happens here. Text
 * is UTF-8 and is only cut at the boundaries NextCodePoint reports.
 */
#include "engine/sdl/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sdl/RichText.hpp"

namespace dunmere::engine::sdl {

// Rounds to whole pixels and never returns less than 1: 12.5 gives 13, 0.3 gives 1.
int FontPixelSize(float fontSize) { return std::max(1, int(std::lround(fontSize))); }

// Decodes the UTF-8 code point at i and moves i past it; i must be below s.size(). Every path
// advances i by at least one byte, which the loops built on it need in order to end. Malformed
// input yields U+FFFD. The bytes E2 82 AC start with 0x02 from the lead byte, become 0x82, then
// 0x20AC.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + size_t(extra) >= s.size()) {  // cut short at the end of the text
        i = s.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char n = byte(i + size_t(k));
        // Stops before the byte that is no continuation, so that byte is decoded as a start of its
        // own on the next call.
        if ((n & 0xC0) != 0x80) {
            i += size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (n & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

namespace {

// Code points that alter the emoji before them: variation selectors, the enclosing keycap, skin
// tones and tag characters.
bool IsEmojiModifier(char32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
}
bool IsRegionalIndicator(char32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// One unit of layout before lines are made.
struct Item {
    enum Kind { Text, Space, Newline, Emoji } kind;
    std::string text;
    // A Newline carries its size too: it sets the height of the line it opens if that line stays
    // empty.
    int px;
    bool hasColor;
    Color color;
    float width = 0;
};

// Splits the runs into text stretches, single spaces, line breaks and emoji clusters.
std::vector<Item> Tokenize(const std::vector<TextRun>& runs, bool bold, TextMetrics& m) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        const int px = FontPixelSize(run.size);
        const std::string_view s = run.text;
        std::string text;
        // Has to run before any other kind of item is pushed, or the stretch collected so far
        // would land after it.
        auto flushText = [&] {
            if (text.empty()) return;
            items.push_back({Item::Text, std::move(text), px, run.hasColor, run.color});
            text.clear();
        };
        size_t i = 0;
        while (i < s.size()) {
            const size_t start = i;
            const char32_t cp = NextCodePoint(s, i);
            if (cp == '\n') {
                flushText();
                items.push_back({Item::Newline, "", px, run.hasColor, run.color});
                continue;
            }
            if (cp == ' ' || cp == '\t') {
                flushText();
                items.push_back({Item::Space, " ", px, run.hasColor, run.color});
                continue;
            }
            if (cp == '\r') continue;
            // Looks one code point ahead without consuming it; next is 0 at the end of the run.
            size_t peek = i;
            const char32_t next = i < s.size() ? NextCodePoint(s, peek) : 0;
            // The emoji font must have the glyph, and one more reason is needed: a code point from
            // U+1F000 up, an emoji selector right after it, or a text font that lacks it. So
            // U+2764 stays text where the text font has it, unless U+FE0F follows.
            const bool emoji = m.EmojiHasGlyph(cp) &&
                               (cp >= 0x1F000 || next == 0xFE0F || !m.TextHasGlyph(cp, bold));
            if (!emoji) {
                text.append(s.substr(start, i - start));
                continue;
            }
            // The whole cluster: modifiers, joined sequences and flag pairs are drawn as one glyph.
            if (IsRegionalIndicator(cp) && IsRegionalIndicator(next)) i = peek;
            // A joiner (U+200D) takes the code point after it into the cluster, so U+1F468 U+200D
            // U+1F469 becomes a single item. A joiner that ends the run has nothing to join and is
            // left for the outer loop.
            while (i < s.size()) {
                size_t k = i;
                const char32_t c = NextCodePoint(s, k);
                if (IsEmojiModifier(c)) {
                    i = k;
                } else if (c == 0x200D && k < s.size()) {
                    NextCodePoint(s, k);
                    i = k;
                } else {
                    break;
                }
            }
            flushText();
            items.push_back({Item::Emoji, std::string(s.substr(start, i - start)), px, run.hasColor, run.color});
        }
        flushText();
    }
    for (Item& it : items) {
        if (it.kind == Item::Emoji)
            it.width = m.EmojiSize(it.px).x;
        else if (it.kind != Item::Newline)
            it.width = m.Width(it.text, it.px, bold);
    }
    return items;
}

// Splits a text item that is wider than the room left into parts: the first fits firstRoom (it may be
// empty), each further part fits wrapWidth and holds at least one code point.
std::vector<Item> BreakWord(const Item& word, float firstRoom, float wrapWidth, bool bold, TextMetrics& m) {
    std::vector<Item> parts;
    std::string_view s = word.text;
    size_t i = 0;
    float room = firstRoom;
    // Only a line that already holds something may be given an empty first part; on a fresh line
    // that would leave a blank line. With wrapWidth 100, firstRoom 30 and twelve letters 12 wide
    // each, the parts hold 2, 8 and 2 letters.
    bool mayBeEmpty = firstRoom < wrapWidth;
    while (i < s.size()) {
        size_t fits = i;
        while (fits < s.size()) {
            size_t k = fits;
            NextCodePoint(s, k);
            // Measures the whole stretch from i each time. When an empty part is not allowed, the
            // first code point is taken even if it is too wide, otherwise i would never advance.
            if (m.Width(s.substr(i, k - i), word.px, bold) > room && (fits > i || mayBeEmpty)) break;
            fits = k;
        }
        Item part = word;
        part.text = std::string(s.substr(i, fits - i));
        part.width = part.text.empty() ? 0 : m.Width(part.text, part.px, bold);
        parts.push_back(std::move(part));
        i = fits;
        room = wrapWidth;
        mayBeEmpty = false;
    }
    return parts;
}

}  // namespace

TextLayout LayoutText(std::string_view richText, float fontSize, float wrapWidth, bool bold, TextMetrics& m) {
    const std::vector<Item> items = Tokenize(ParseRichText(richText, fontSize), bold, m);

    // Lines of items: greedy, breaking at spaces; spaces at a break are dropped.
    std::vector<std::vector<Item>> lines(1);
    // lines, widths and emptyPx run in parallel, one entry per line, so lines are added only
    // through newLine. A wrapWidth of zero or less turns wrapping off.
    std::vector<float> widths(1, 0.f);
    std::vector<int> emptyPx(1, FontPixelSize(fontSize));
    std::vector<Item> pendingSpaces;
    auto newLine = [&](int px) {
        lines.emplace_back();
        widths.push_back(0);
        emptyPx.push_back(px);
        pendingSpaces.clear();
    };
    size_t i = 0;
    while (i < items.size()) {
        const Item& it = items[i];
        if (it.kind == Item::Newline) {
            newLine(it.px);
            ++i;
            continue;
        }
        if (it.kind == Item::Space) {
            // Spaces wait until a word follows. A line break, a wrap or the end of the text
            // discards them, so trailing spaces add no width, while spaces that lead a line before
            // its first word are kept.
            pendingSpaces.push_back(it);
            ++i;
            continue;
        }
        // A word: the items up to the next space or line break.
        size_t end = i;
        // Text and emoji items with no space between them count as one word, even when they come
        // from runs of different style.
        float wordWidth = 0;
        while (end < items.size() && (items[end].kind == Item::Text || items[end].kind == Item::Emoji))
            wordWidth += items[end++].width;
        float spaceWidth = 0;
        for (const Item& sp : pendingSpaces) spaceWidth += sp.width;
        const bool wraps = wrapWidth > 0;
        // With wrapWidth 100, a line at 60, a space of 5 and a word of 40 need 105, so the word
        // moves down and the space is dropped. A word never wraps away from an empty line, as it
        // would gain no room.
        if (wraps && !lines.back().empty() && widths.back() + spaceWidth + wordWidth > wrapWidth) {
            newLine(it.px);
        } else {
            for (Item& sp : pendingSpaces) {
                widths.back() += sp.width;
                lines.back().push_back(std::move(sp));
            }
            pendingSpaces.clear();
        }
        for (size_t k = i; k < end; ++k) {
            const Item& part = items[k];
            // Reached only when the word cannot fit whole on its line. Earlier parts of the word
            // or leading spaces may already take up room: parts of 60 and 60 in a width of 100
            // leave 40 for the start of the second.
            const bool overflows = wraps && widths.back() + part.width > wrapWidth;
            if (overflows && part.kind == Item::Text) {
                std::vector<Item> broken = BreakWord(part, wrapWidth - widths.back(), wrapWidth, bold, m);
                for (size_t b = 0; b < broken.size(); ++b) {
                    if (b > 0) newLine(part.px);
                    // An empty first part means nothing fitted in the room left; the next part
                    // then opens a new line.
                    if (broken[b].text.empty()) continue;
                    widths.back() += broken[b].width;
                    lines.back().push_back(std::move(broken[b]));
                }
                continue;
            }
            // An emoji cannot be split, so it moves down whole, or stays and sticks out if the
            // line is still empty.
            if (overflows && !lines.back().empty()) newLine(part.px);
            widths.back() += part.width;
            lines.back().push_back(part);
        }
        i = end;
    }

    // Place the pieces; neighbours of one style on a line (spaces included) become one piece.
    TextLayout out;
    float top = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        // The tallest ascent fixes the baseline of the line. With ascents of 20 and 10, the
        // smaller text is placed 10 pixels lower so that both stand on it.
        float height = 0, ascent = 0;
        for (const Item& it : lines[l]) {
            height = std::max(height, m.LineHeight(it.px, bold));
            ascent = std::max(ascent, m.Ascent(it.px, bold));
        }
        // Covers blank lines, a line break at the very end and empty text, which still gives one
        // line of height.
        if (lines[l].empty()) {
            height = m.LineHeight(emptyPx[l], bold);
            ascent = m.Ascent(emptyPx[l], bold);
        }
        float x = 0;
        for (const Item& it : lines[l]) {
            const bool emoji = it.kind == Item::Emoji;
            TextPiece* last = out.pieces.empty() ? nullptr : &out.pieces.back();
            // The pieces of all lines share one list, so the line check keeps text from joining
            // the end of the line above. Colours are compared only where one is set.
            if (!emoji && last && last->line == int(l) && !last->emoji && last->pixelSize == it.px &&
                last->hasColor == it.hasColor && (!it.hasColor || last->color == it.color)) {
                last->text += it.text;
                last->size.x += it.width;
                x += it.width;
                continue;
            }
            TextPiece p;
            p.text = it.text;
            p.line = int(l);
            p.pixelSize = it.px;
            p.emoji = emoji;
            p.hasColor = it.hasColor;
            p.color = it.color;
            if (emoji) {
                // An emoji 20 high has 17 pixels above the baseline and 3 below.
                p.size = m.EmojiSize(it.px);
                // Emoji sit on the baseline and reach a little below it, as in a text font.
                p.position = {x, top + ascent - p.size.y * 0.85f};
            } else {
                p.size = {it.width, m.LineHeight(it.px, bold)};
                p.position = {x, top + ascent - m.Ascent(it.px, bold)};
            }
            out.pieces.push_back(std::move(p));
            x += it.width;
        }
        // The line's width comes from the wrapping pass; the overall size is the widest line by
        // the sum of the heights.
        out.lines.push_back({top, widths[l], height});
        out.size.x = std::max(out.size.x, widths[l]);
        top += height;
    }
    out.size.y = top;
    return out;
}

}  // namespace dunmere::engine::sdl
