/*
 * Renders into a surface that this class owns: the software renderer writes to it, drawer_ turns
 * draw lists into calls on that renderer, and SavePng and PixelAt read the surface directly. A
 * frame has to go through Draw before either of them can see it.
 */
#include "engine/sdl/OffscreenRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include <spdlog/spdlog.h>

namespace dunmere::engine::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::shared_ptr<SdlAssetProvider> assets)
    : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) throw std::runtime_error(std::string("the software renderer could not start: ") + SDL_GetError());
    drawer_ = std::make_unique<SdlRenderer>(renderer_, std::move(assets));
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer was given renderer_, so it goes first, then the renderer, then the surface it
    // draws into.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    drawer_->Draw(list);
    // SDL may batch commands; presenting carries them out, so the pixels are complete when read.
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        spdlog::error("screenshot {} could not be written: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

Rgba OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // pitch is the row length in bytes and may include padding, so the row is found in bytes
    // before x counts whole pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    Rgba out;
    SDL_GetRGBA(p, surface_->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

}  // namespace dunmere::engine::sdl
