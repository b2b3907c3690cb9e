/*
 * Checks rich-text parsing, text layout and sprite lookup against the content under
 * DUNMERE_CONTENT_DIR. The parsing test calls ParseRichText directly, while the others go through
 * one shared provider. Layout results are mostly compared with a first one-line measurement
 * instead of fixed numbers, so they depend little on the exact metrics of the font.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/RichText.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "engine/sdl/TextLayout.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;

namespace {

// Built at the first call and kept until the program exits, so the tests that call it share one
// instance.
SdlAssetProvider& Provider() {
    static SdlAssetProvider p(DUNMERE_CONTENT_DIR);
    return p;
}

TEST(RichText, SplitsRunsByTags) {
    struct Row {
        const char* text;
        std::vector<std::string> runs;
        std::vector<float> sizes;
        std::vector<bool> colored;
    };
    const Row rows[] = {
        {"plain", {"plain"}, {20}, {false}},
        {"a<color=#FF0000>b</color>c", {"a", "b", "c"}, {20, 20, 20}, {false, true, false}},
        {"<size=40>big <color=#00FF0080>green</color></size> x", {"big ", "green", " x"}, {40, 40, 20}, {false, true, false}},
        // Closing a kind that is not open, or a tag that is not ours, stays as text.
        {"1 < 2 </size> <b>", {"1 < 2 </size> <b>"}, {20}, {false}},
        {"<color=red>x</color>", {"<color=red>x</color>"}, {20}, {false}},
        {"<color=#FF0000><size=30>a</color>b</size>", {"a", "b"}, {30, 30}, {true, false}},
    };
    // In the last row the colour closes while the size is still open: "a" is coloured at 30, "b"
    // keeps 30 without the colour.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto runs = ParseRichText(row.text, 20);
        ASSERT_EQ(runs.size(), row.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, row.runs[i]);
            EXPECT_EQ(runs[i].size, row.sizes[i]);
            EXPECT_EQ(runs[i].hasColor, row.colored[i]);
        }
    }
    // The last two hex digits are alpha: 0x80 is 128, so 128 / 255.
    EXPECT_EQ(ParseRichText("<color=#00FF0080>g</color>", 20)[0].color, (Color{0, 1, 0, 128 / 255.f}));
}

TEST(TextLayout, MeasuresAsItWrapsAndStripsTags) {
    SdlAssetProvider& p = Provider();
    const Vec2 one = p.MeasureText("Hello world", 32, 0);
    EXPECT_GT(one.x, 100);
    EXPECT_NEAR(one.y, p.fonts().LineHeight(32, false), 0.01);
    EXPECT_EQ(p.MeasureText("<color=#FF0000>Hello</color> world", 32, 0), one);
    // The tallest run sets the height of a line that mixes sizes.
    EXPECT_GT(p.MeasureText("<size=64>Hello</size> world", 32, 0).y, one.y);

    // One unit less than the single line needs, so the second word moves to a new line.
    const Vec2 wrapped = p.MeasureText("Hello world", 32, one.x - 1);
    EXPECT_NEAR(wrapped.y, 2 * one.y, 0.01);
    EXPECT_LT(wrapped.x, one.x);

    // A word longer than the width is broken between letters; no line is wider than the width.
    const TextLayout long_ = p.Layout("Supercalifragilistic", 32, 80, false);
    EXPECT_GT(long_.lines.size(), 2u);
    for (const TextLine& line : long_.lines) EXPECT_LE(line.width, 80);
    // Joining the pieces shows that breaking inside a word neither loses a letter nor adds a
    // hyphen.
    std::string joined;
    for (const TextPiece& piece : long_.pieces) joined += piece.text;
    EXPECT_EQ(joined, "Supercalifragilistic");

    EXPECT_NEAR(p.MeasureText("a\nb", 32, 0).y, 2 * one.y, 0.01);
}

TEST(TextLayout, EmojiInsideTextComeFromTheEmojiFont) {
    const TextLayout layout = Provider().Layout("Apples 🍎 and ❤️ but ★", 32, 0, false);
    std::vector<std::string> emoji;
    for (const TextPiece& piece : layout.pieces)
        if (piece.emoji) emoji.push_back(piece.text);
    // The star is in the text font and stays text; the heart asks for emoji with its variation selector.
    EXPECT_EQ(emoji, (std::vector<std::string>{"🍎", "❤️"}));
    // Two emoji built from several code points: a flag joined to a rainbow, and a thumb with a
    // skin tone. Neither sequence may be split.
    const TextLayout flag = Provider().Layout("🏳️‍🌈👍🏽", 32, 0, false);
    EXPECT_EQ(flag.pieces.size(), 2u);
}

TEST(SdlAssetProvider, SpriteSizesAndMissingSprites) {
    SdlAssetProvider& p = Provider();
    EXPECT_EQ(p.SpriteSize("emoji:🍎"), (Vec2{136, 128}));
    EXPECT_EQ(p.SpriteSize("no/such/sprite"), Vec2{});
    EXPECT_EQ(p.SpriteSize("../../etc/passwd"), Vec2{});
    EXPECT_EQ(p.SpriteSize(""), Vec2{});
}

}  // namespace
