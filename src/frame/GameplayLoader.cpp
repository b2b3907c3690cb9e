/*
 * Hands its own loaded report to GameManager's direct board entry as the extra action, so it is
 * made from the scene's load callback, if the loader still exists.
 */
#include "frame/GameplayLoader.hpp"

#include <spdlog/spdlog.h>

#include "frame/GameManager.hpp"

namespace dunmere::frame {

void GameplayLoader::Start() {
    auto* game = GameManager::Instance();
    if (!game) {
        spdlog::error("GameplayLoader found no GameManager; the board can't be entered");
        return;
    }
    engine::Ref<GameplayLoader> self(this);
    game->DirectLoadGameplay([self] {
        if (GameplayLoader* loader = self.Get()) loader->OnLoadingDone();
    });
}

}  // namespace dunmere::frame
