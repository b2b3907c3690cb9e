#include "engine/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace dunmere::engine::sdl {

SdlLibraries::SdlLibraries(uint32_t subsystems) : subsystems_(subsystems) {
    ok_ = SDL_InitSubSystem(subsystems) == 0;
    if (!ok_) {
        subsystems_ = 0;
        return;
    }
    TTF_Init();  // counted by SDL_ttf itself
    // Initialised once for the process: IMG_Quit would unload the decoders under other holders.
    static const bool images = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)images;
}

SdlLibraries::~SdlLibraries() {
    if (!ok_) return;
    TTF_Quit();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

}  // namespace dunmere::engine::sdl
