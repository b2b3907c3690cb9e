/*
 * Draws small command lists into an offscreen picture and checks single pixels or counts of
 * matching pixels. Expected places follow from the geometry, while text and emoji are checked by
 * loose counts, since their exact shapes depend on the font. Coordinates run from the top left.
 * Most tests share one asset provider, but those about missing fonts and logging make their own,
 * because they depend on its state.
 */
#include <gtest/gtest.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.hpp"
#include "engine/sdl/OffscreenRenderer.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;

namespace {

// Created on first use and kept until the process ends, so tests that use it also share whatever
// it has cached.
std::shared_ptr<SdlAssetProvider> Assets() {
    static auto assets = std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR);
    return assets;
}

// With no sprite name the command paints a plain rectangle in its colour.
DrawCommand Quad(Rect dst, Color color, std::string sprite = "") {
    DrawCommand c;
    c.sprite = std::move(sprite);
    c.dst = dst;
    c.color = color;
    return c;
}

// The tolerance of 12 levels per channel absorbs rounding in blending and filtering. Alpha is not
// compared.
bool Near(Rgba p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Counts the pixels in a rect that satisfy a test.
int Count(const OffscreenRenderer& out, Rect r, const std::function<bool(Rgba)>& test) {
    // The right and bottom edges are left out: {50, 0, 50, 50} covers columns 50 to 99, so
    // neighbouring rects share no pixel.
    int n = 0;
    for (int y = int(r.y); y < int(r.yMax()); ++y)
        for (int x = int(r.x); x < int(r.xMax()); ++x) n += test(out.PixelAt(x, y)) ? 1 : 0;
    return n;
}

// On black, a pixel that nothing painted reads 0, 0, 0, which is what the probes for empty places
// look for.
DrawList BlackList() {
    DrawList list;
    list.clearColor = Color::Black();
    return list;
}

TEST(SdlRenderer, DrawsQuadsEmojiPlaceholdersAndText) {
    OffscreenRenderer out(200, 200, Assets());
    DrawList list = BlackList();
    list.commands.push_back(Quad({0, 0, 50, 50}, {1, 0, 0, 1}));
    list.commands.push_back(Quad({50, 0, 50, 50}, Color::White(), "emoji:🍎"));
    list.commands.push_back(Quad({100, 0, 50, 50}, Color::White(), "no/such/sprite"));
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.text = "Hello <color=#00FF00>green</color>";
    text.dst = {0, 100, 200, 60};
    text.fontSize = 24;
    list.commands.push_back(text);
    out.Draw(list);

    EXPECT_TRUE(Near(out.PixelAt(25, 25), 255, 0, 0));
    // The apple is red and drawn in colour, not as a tinted silhouette.
    EXPECT_GT(Count(out, {50, 0, 50, 50}, [](Rgba p) { return p.r > 180 && p.g < 120; }), 200);
    // A sprite that cannot be found shows as magenta, so it stands out in the picture.
    EXPECT_GT(Count(out, {100, 0, 50, 50}, [](Rgba p) { return Near(p, 255, 0, 255, 2); }), 100);
    EXPECT_GT(Count(out, {0, 100, 200, 60}, [](Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 30);
    // Green letters prove that the colour tag was applied to the run inside it; the count above
    // needs the white letters outside it.
    EXPECT_GT(Count(out, {0, 100, 200, 60}, [](Rgba p) { return p.g > 200 && p.r < 60; }), 20);
    // Drawing it again hits the caches and gives the same picture.
    const Rgba before = out.PixelAt(75, 25);
    out.Draw(list);
    // With a tolerance of 0, the second drawing must match exactly at this pixel.
    EXPECT_TRUE(Near(out.PixelAt(75, 25), before.r, before.g, before.b, 0));
}

// Each row changes one red 100 x 100 quad and names pixels that must be painted or left black. To
// cover another drawing feature, add a row with at least one probe on each side of the edge it
// creates.
TEST(SdlRenderer, TintClipFillRotationAndFlip) {
    struct Probe {
        int x, y;
        int r, g, b;
    };
    struct Row {
        const char* name;
        std::function<void(DrawCommand&)> setUp;
        std::vector<Probe> probes;
    };
    const auto red = Color{1, 0, 0, 1};
    // In the first row, blue at half alpha over black gives about 0.5 * 255 = 128.
    const std::vector<Row> rows = {
        {"tint and alpha", [](DrawCommand& c) { c.color = {0, 0, 1, 0.5f}; }, {{50, 50, 0, 0, 128}}},
        {"clipped",
         [](DrawCommand& c) {
             c.clipped = true;
             // Only columns 0 to 39 stay visible, so x = 20 is red and x = 60 is black.
             c.clip = {0, 0, 40, 100};
         },
         {{20, 50, 255, 0, 0}, {60, 50, 0, 0, 0}}},
        {"clipped to nothing",
         [](DrawCommand& c) {
             c.clipped = true;
             // A clip of no size hides everything; it must not be taken as having no clip.
             c.clip = {10, 10, 0, 0};
         },
         {{50, 50, 0, 0, 0}}},
        {"horizontal fill from the left",
         [](DrawCommand& c) {
             c.imageType = ImageType::Filled;
             // No fill method is set, so this also fixes the default: horizontal, starting from
             // the left.
             c.fillAmount = 0.5f;
         },
         {{20, 50, 255, 0, 0}, {80, 50, 0, 0, 0}}},
        {"vertical fill from the bottom",
         [](DrawCommand& c) {
             c.imageType = ImageType::Filled;
             c.fillMethod = FillMethod::Vertical;
             // A quarter of 100 rows leaves y = 75 to 99, since the fill rises from the bottom.
             c.fillAmount = 0.25f;
         },
         {{50, 90, 255, 0, 0}, {50, 50, 0, 0, 0}}},
        {"radial quarter from the top, clockwise",
         [](DrawCommand& c) {
             c.imageType = ImageType::Filled;
             c.fillMethod = FillMethod::Radial360;
             // For a radial fill, origin 2 is the top. A clockwise quarter from there covers just
             // the upper right part, and each of the four probes sits in its own quarter.
             c.fillOrigin = 2;
             c.fillAmount = 0.25f;
         },
         {{75, 25, 255, 0, 0}, {25, 25, 0, 0, 0}, {25, 75, 0, 0, 0}, {75, 75, 0, 0, 0}}},
        {"rotated a quarter turn",
         [](DrawCommand& c) {
             c.dst = {0, 40, 100, 20};
             // The bar turns about its own centre (50, 50), so it ends up covering x = 40 to 60
             // over the full height.
             c.rotation = 90;
         },
         {{50, 10, 255, 0, 0}, {50, 90, 255, 0, 0}, {10, 50, 0, 0, 0}}},
        {"sliced panel keeps its corners at their size",
         [](DrawCommand& c) {
             c.sprite = "panel";  // 48 x 48, corners of radius 14
             c.imageType = ImageType::Sliced;
             c.dst = {0, 0, 100, 40};
             // A border of 16 holds the whole curve of radius 14. Pixel (1, 1) lies outside the
             // curve, while (15, 1) is already on the straight top edge. Stretching the whole
             // sprite would widen the curve to about 14 * 100 / 48 = 29 pixels.
             for (float& b : c.sliceBorder) b = 16;
         },
         {{1, 1, 0, 0, 0}, {15, 1, 255, 0, 0}, {50, 20, 255, 0, 0}, {98, 38, 0, 0, 0}, {50, 60, 0, 0, 0}}},
        {"sliced panel at a fractional place has no seams between its pieces",
         [](DrawCommand& c) {
             c.sprite = "panel";
             c.imageType = ImageType::Sliced;
             // The right edge is at 99.3 and the bottom at 39.3, so the inner cuts fall at 83.3
             // and 23.3. The probes sit just inside those cuts, where pieces rounded separately
             // would leave a dark line.
             c.dst = {0.6f, 0.6f, 98.7f, 38.7f};
             for (float& b : c.sliceBorder) b = 16;
         },
         {{82, 20, 255, 0, 0}, {50, 22, 255, 0, 0}, {82, 22, 255, 0, 0}}},
        {"preserved aspect",
         [](DrawCommand& c) {
             c.sprite = "circle";
             c.preserveAspect = true;
             // A square picture fitted into 100 x 50 becomes 50 x 50 in the middle, from x = 25 to
             // 75, so both sides stay black.
             c.dst = {0, 0, 100, 50};
         },
         {{10, 25, 0, 0, 0}, {50, 25, 255, 0, 0}, {90, 25, 0, 0, 0}}},
        {"flipped horizontal fill",
         [](DrawCommand& c) {
             c.imageType = ImageType::Filled;
             c.fillAmount = 0.5f;
             // The flip mirrors the filled part as well, so the left half becomes the right half.
             c.flipX = true;
         },
         {{20, 50, 0, 0, 0}, {80, 50, 255, 0, 0}}},
    };
    // One renderer serves every row, so a clip or other state left over from one drawing would
    // show up in the next row.
    OffscreenRenderer out(100, 100, Assets());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrawList list = BlackList();
        DrawCommand c = Quad({0, 0, 100, 100}, red);
        row.setUp(c);
        list.commands.push_back(c);
        out.Draw(list);
        for (const Probe& p : row.probes) {
            const Rgba px = out.PixelAt(p.x, p.y);
            // The channels are cast to int so that a failure prints numbers and not characters.
            EXPECT_TRUE(Near(px, p.r, p.g, p.b)) << "at " << p.x << "," << p.y << ": " << int(px.r) << " "
                                                 << int(px.g) << " " << int(px.b);
        }
    }
}

TEST(SdlRenderer, TextAlignsWithinItsRect) {
    OffscreenRenderer out(200, 100, Assets());
    // The inked and empty areas are opposite quarters of the picture, so text placed at the wrong
    // end fails both checks.
    struct Row {
        TextAlign align;
        Rect dst;
        Rect inked;  // where the letters must be
        Rect empty;  // where they must not be
    };
    const Row rows[] = {
        {TextAlign::UpperLeft, {0, 0, 200, 100}, {0, 0, 100, 50}, {100, 50, 100, 50}},
        {TextAlign::LowerRight, {0, 0, 200, 100}, {100, 50, 100, 50}, {0, 0, 100, 50}},
        // A rect of no size: the text starts at its corner and overflows it.
        {TextAlign::UpperLeft, {0, 0, 0, 0}, {0, 0, 100, 50}, {100, 50, 100, 50}},
    };
    for (const Row& row : rows) {
        DrawList list = BlackList();
        DrawCommand text;
        text.kind = DrawKind::Text;
        text.text = "Abc";
        text.dst = row.dst;
        text.fontSize = 30;
        text.align = row.align;
        list.commands.push_back(text);
        out.Draw(list);
        // Counts only the brighter pixels, so faint smoothing at the letter edges does not matter.
        auto lit = [](Rgba p) { return p.r > 128; };
        EXPECT_GT(Count(out, row.inked, lit), 20);
        EXPECT_EQ(Count(out, row.empty, lit), 0);
    }
}

}  // namespace

namespace {

TEST(SdlRenderer, MissingFontsAreDrawnAsPlaceholders) {
    auto assets = std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR,
                                                     FontFiles{"/no/such/font.ttf", "/no/such/bold.ttf", "/no/such/emoji.ttf"});
    // Measuring must not depend on a loaded font, or text would collapse to no width.
    EXPECT_GT(assets->MeasureText("Hello", 20, 0).x, 0);  // layout still gets a size
    OffscreenRenderer out(100, 100, assets);
    DrawList list = BlackList();
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.text = "Hello";
    text.dst = {0, 0, 100, 50};
    list.commands.push_back(text);
    list.commands.push_back(Quad({0, 50, 100, 50}, Color::White(), "emoji:🍎"));
    out.Draw(list);
    auto magenta = [](Rgba p) { return Near(p, 255, 0, 255, 2); };
    // Each half has 5000 pixels; 500 in magenta show a visible block, without fixing its exact
    // size.
    EXPECT_GT(Count(out, {0, 0, 100, 50}, magenta), 500);
    EXPECT_GT(Count(out, {0, 50, 100, 50}, magenta), 500);
}

}  // namespace

namespace {

TEST(SdlRenderer, AMissingSpriteIsLoggedOnce) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    auto previous = spdlog::default_logger();
    // The default logger is swapped before the provider exists, so messages from its creation are
    // captured too.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    // A provider of its own starts with no memory of sprites already reported, whatever other
    // tests have drawn.
    auto assets = std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR);
    DrawList list = BlackList();
    list.commands.push_back(Quad({0, 0, 10, 10}, Color::White(), "gone/sprite"));
    list.commands.push_back(Quad({10, 0, 10, 10}, Color::White(), "gone/sprite"));
    // Two renderers, two drawings each and two quads per drawing ask for the sprite up to eight
    // times, yet one line is expected.
    for (int i = 0; i < 2; ++i) {
        OffscreenRenderer out(20, 10, assets);  // a second renderer asks the shared provider again
        out.Draw(list);
        out.Draw(list);
    }
    // Asking for the size is another way to look the sprite up; it gives zero and must not log
    // again.
    EXPECT_EQ(assets->SpriteSize("gone/sprite"), Vec2{});
    // The default logger belongs to the whole process, so it is put back before the captured lines
    // are read.
    spdlog::set_default_logger(previous);
    int lines = 0;
    for (const std::string& line : sink->last_formatted())
        if (line.find("gone/sprite") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

}  // namespace
