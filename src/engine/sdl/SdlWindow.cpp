/*
 * Starts SDL, opens a window with a renderer, and shows one DrawList per Present call.
 * Construction goes libraries, hints, window, renderer, drawer, since each step relies on the ones
 * before it. Teardown runs the other way, and libraries_, being the first member declared, is
 * destroyed after the destructor body has finished with SDL.
 */
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <stdexcept>

#include <spdlog/spdlog.h>

namespace dunmere::engine::sdl {

SdlWindow::SdlWindow(const std::string& title, int width, int height, std::shared_ptr<SdlAssetProvider> assets)
    : libraries_(SDL_INIT_VIDEO | SDL_INIT_EVENTS) {
    if (!libraries_.ok()) throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Clicks must not come back as touches; the mouse copies SDL makes of touches SdlInput skips itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("the window could not be made: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // The destructor does not run when a constructor throws, so the window has to be destroyed
    // here by hand.
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("the window has no renderer: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Asks the renderer what it really got, because the software fallback is created without
    // requesting vsync.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    spdlog::info("window {}x{} with the {} renderer{}", width, height, info.name, vsync_ ? " (vsync)" : "");
    drawer_ = std::make_unique<SdlRenderer>(renderer_, std::move(assets));
}

SdlWindow::~SdlWindow() {
    // The drawer holds textures made with renderer_, so it must go before the renderer does.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::Present(const DrawList& list) {
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
}

Vec2 SdlWindow::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

unsigned int SdlWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace dunmere::engine::sdl
