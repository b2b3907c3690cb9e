// SdlLibraries keeps SDL, SDL_ttf and SDL_image initialised while any part of the back end needs them;
// each holder names the SDL subsystems it uses (none for offscreen drawing and measuring).
#pragma once

#include <cstdint>

namespace dunmere::engine::sdl {

class SdlLibraries {
public:
    explicit SdlLibraries(uint32_t subsystems = 0);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    // False when SDL could not start the subsystems (SDL_GetError says why).
    bool ok() const { return ok_; }

private:
    uint32_t subsystems_;
    bool ok_ = false;
};

}  // namespace dunmere::engine::sdl
