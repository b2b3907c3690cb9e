// SdlWindow is the game's window: resizable, portrait, with a renderer (accelerated with vsync where
// there is one, SDL's software renderer otherwise) that draws the engine's DrawList.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"
#include "engine/Render.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "engine/sdl/SdlLibraries.hpp"
#include "engine/sdl/SdlRenderer.hpp"

struct SDL_Window;

namespace dunmere::engine::sdl {

class SdlWindow {
public:
    // Throws std::runtime_error when no window can be made (no display, for instance).
    SdlWindow(const std::string& title, int width, int height, std::shared_ptr<SdlAssetProvider> assets);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Present(const DrawList& list);
    Vec2 pointSize() const;  // what mouse events are measured in
    Vec2 pixelSize() const;  // what is drawn (larger on high-density displays)
    bool vsync() const { return vsync_; }
    SDL_Window* window() const { return window_; }
    unsigned int id() const;

private:
    SdlLibraries libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool vsync_ = false;
};

}  // namespace dunmere::engine::sdl
