#include "app/Application.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/World.hpp"

namespace dunmere::app {

int RunApplication(int argc, char** argv) {
    int frames = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    engine::World world;
    world.StepFrames(frames < 0 ? 1 : frames);
    spdlog::info("dunmere ran {} frames", frames < 0 ? 1 : frames);
    return 0;
}

}  // namespace dunmere::app
