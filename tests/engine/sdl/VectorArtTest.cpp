#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Render.hpp"
#include "engine/sdl/OffscreenRenderer.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "support/TempDir.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;
namespace fs = std::filesystem;

namespace {

// 30 x 30 units: a red frame 10 units wide around a green middle, sliced at the frame.
constexpr const char* FRAME_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">
  <rect x="0" y="0" width="30" height="30" fill="#ff0000"/>
  <rect x="10" y="10" width="10" height="10" fill="#00ff00"/>
</svg>)";

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class CapturedLog {
public:
    CapturedLog() : previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
    }
    ~CapturedLog() { spdlog::set_default_logger(previous_); }
    int LinesNaming(const std::string& what) const {
        int n = 0;
        for (const std::string& line : sink_->last_formatted()) n += line.find(what) != std::string::npos;
        return n;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    std::shared_ptr<spdlog::logger> previous_;
};

DrawList FrameAt(float artScale, const std::string& sprite) {
    DrawList list;
    list.clearColor = Color::Black();
    list.artScale = artScale;
    DrawCommand c;
    c.sprite = sprite;
    c.dst = {0, 0, 100, 100};
    c.imageType = ImageType::Sliced;
    for (float& side : c.sliceBorder) side = 10;
    list.commands.push_back(c);
    return list;
}

bool Red(Rgba p) { return p.r > 200 && p.g < 60; }
bool Green(Rgba p) { return p.g > 200 && p.r < 60; }

// Vector art is rasterised at the art scale, its size staying in canvas units: a new scale rasterises it
// anew (its pixels and its sliced frame follow the scale), the same scale never does.
TEST(VectorArt, IsRasterisedOnceForEachArtScale) {
    dunmere::support::TempDir content;
    Write(content / "sprites" / "frame.svg", FRAME_SVG);
    auto assets = std::make_shared<SdlAssetProvider>(content.Path().string());
    OffscreenRenderer out(100, 100, assets);

    struct Row {
        float scale;
        int framePixels;  // the frame's width on the screen
    } rows[] = {{1, 10}, {2, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scale);
        const DrawList list = FrameAt(row.scale, "frame.svg");
        out.Draw(list);
        SDL_Surface* pixels = assets->SpriteSurface("frame.svg");
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels->w, int(std::lround(30 * row.scale)));
        EXPECT_EQ(assets->SpriteSize("frame.svg"), (Vec2{30, 30}));
        EXPECT_FLOAT_EQ(assets->SpritePixelScale("frame.svg"), row.scale);
        EXPECT_TRUE(Red(out.PixelAt(row.framePixels - 2, 50)));
        EXPECT_TRUE(Green(out.PixelAt(row.framePixels + 2, 50)));
        EXPECT_TRUE(Red(out.PixelAt(100 - row.framePixels + 1, 50)));
        // Later frames at the same scale draw the same pixels: nothing is rasterised again.
        const int generation = assets->artGeneration();
        out.Draw(list);
        EXPECT_EQ(assets->SpriteSurface("frame.svg"), pixels);
        EXPECT_EQ(assets->artGeneration(), generation);
    }
}

// A renderer that keeps a sprite as a texture takes its pixels, so they are in memory once; the sprite's
// size and scale stay known, and its pixels load again for whoever asks later (a screenshot).
TEST(VectorArt, PixelsHandedToARendererLoadAgainWhenAskedFor) {
    dunmere::support::TempDir content;
    Write(content / "sprites" / "frame.svg", FRAME_SVG);
    auto assets = std::make_shared<SdlAssetProvider>(content.Path().string());
    assets->SetArtScale(2);
    SDL_Surface* taken = assets->TakeSpriteSurface("frame.svg");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->w, 60);
    EXPECT_EQ(assets->SpriteSize("frame.svg"), (Vec2{30, 30}));
    EXPECT_FLOAT_EQ(assets->SpritePixelScale("frame.svg"), 2);
    SDL_Surface* again = assets->SpriteSurface("frame.svg");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, taken);
    EXPECT_EQ(again->w, 60);
    SDL_FreeSurface(taken);
    EXPECT_EQ(assets->TakeSpriteSurface("missing.svg"), nullptr);

    OffscreenRenderer out(100, 100, assets);
    out.Draw(FrameAt(2, "frame.svg"));
    EXPECT_TRUE(Red(out.PixelAt(18, 50)));
    EXPECT_TRUE(Green(out.PixelAt(22, 50)));
}

// The game's own art loads at a phone's scale and at a large window's, each piece at its size.
TEST(VectorArt, TheInterfaceArtLoadsAtEveryScale) {
    CapturedLog log;
    auto assets = std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR);
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DUNMERE_CONTENT_DIR) / "sprites" / "ui")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = "ui/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        ++pieces;
        for (float scale : {0.5f, 1.25f}) {
            assets->SetArtScale(scale);
            const Vec2 size = assets->SpriteSize(name);
            SDL_Surface* pixels = assets->SpriteSurface(name);
            ASSERT_NE(pixels, nullptr);
            EXPECT_GT(size.x, 0);
            EXPECT_EQ(pixels->w, int(std::lround(size.x * scale)));
        }
    }
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(log.LinesNaming("sprite"), 0);
}

// Art that cannot be read is drawn from a PNG of the same name where there is one, else as the
// placeholder, with one log line for it and without stopping the game.
TEST(VectorArt, BrokenOrMissingArtFallsBackWithALogLine) {
    CapturedLog log;
    dunmere::support::TempDir content;
    Write(content / "sprites" / "broken.svg", "<svg this is not");
    Write(content / "sprites" / "drawn.svg", "not svg at all");
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 12, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, 0xFF00FF00u);
    ASSERT_EQ(IMG_SavePNG(png, (content / "sprites" / "drawn.png").c_str()), 0);
    SDL_FreeSurface(png);
    auto assets = std::make_shared<SdlAssetProvider>(content.Path().string());
    OffscreenRenderer out(100, 100, assets);

    for (const char* name : {"broken.svg", "missing.svg", "drawn.svg"}) out.Draw(FrameAt(2, name));
    out.Draw(FrameAt(3, "broken.svg"));  // a new scale tries again, quietly

    EXPECT_EQ(assets->SpriteSurface("broken.svg"), nullptr);
    EXPECT_EQ(assets->SpriteSurface("missing.svg"), nullptr);
    ASSERT_NE(assets->SpriteSurface("drawn.svg"), nullptr);
    EXPECT_EQ(assets->SpriteSize("drawn.svg"), (Vec2{12, 6}));
    EXPECT_FLOAT_EQ(assets->SpritePixelScale("drawn.svg"), 1);
    for (const char* name : {"broken.svg", "missing.svg", "drawn.svg"}) EXPECT_EQ(log.LinesNaming(name), 1) << name;
}

}  // namespace
