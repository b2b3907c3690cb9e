#include "scenes/SceneRegistry.hpp"

namespace dunmere::scenes {

void RegisterScenes(engine::World& world) {
    // The boot scene: its managers are added as the frame of the game is built.
    world.RegisterScene("Intro", [](engine::Scene& scene) { scene.CreateGameObject("Managers"); });
}

}  // namespace dunmere::scenes
