/*
 * Hands a World the builders of its three scenes, after making the manager registrations that are
 * done once per process. The Intro builder loads its boot list only when that scene is built, so a
 * list that does not read is reported then and not at registration.
 */
#include "scenes/SceneRegistry.hpp"

#include <filesystem>

#include <spdlog/spdlog.h>

#include "frame/CoreManagers.hpp"
#include "scenes/BootList.hpp"
#include "scenes/CatalogEntries.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/GameplayScene.hpp"
#include "scenes/IntroScene.hpp"
#include "scenes/MainScene.hpp"

namespace dunmere::scenes {

namespace {
void RegisterManagersOnce() {
    // A second RegisterScenes call, say for another World, skips these registrations.
    static bool done = false;
    if (done) return;
    done = true;
    frame::RegisterCoreManagers();
    RegisterCatalogEntries();
}
}  // namespace

void RegisterScenes(engine::World& world, std::function<void()> cannotStart) {
    RegisterManagersOnce();
    world.RegisterScene("Intro", [cannotStart = std::move(cannotStart)](engine::Scene& scene) {
        const auto list = BootList::Load(INTRO_BOOT_LIST);
        if (!list) {
            spdlog::critical("{}: the boot list does not read, so the game stops at start-up", INTRO_BOOT_LIST);
            if (cannotStart) cannotStart();
            return;
        }
        BuildIntroScene(scene, *list);
    });
    world.RegisterScene("Main", BuildMainScene);
    world.RegisterScene("Gameplay", BuildGameplayScene);
}

}  // namespace dunmere::scenes
