// OffscreenRenderer draws DrawLists into pixels in memory with SDL's software renderer: no window and no
// display are needed. Headless runs use it to write a screenshot of the last frame; tests read pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/Render.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "engine/sdl/SdlRenderer.hpp"

struct SDL_Surface;

namespace dunmere::engine::sdl {

struct Rgba {
    unsigned char r = 0, g = 0, b = 0, a = 0;
};

class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height, std::shared_ptr<SdlAssetProvider> assets);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void Draw(const DrawList& list);
    // Writes what was drawn last as a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
    Rgba PixelAt(int x, int y) const;  // top-left origin; transparent black outside
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace dunmere::engine::sdl
