#include "scenes/SceneRegistry.hpp"

#include <filesystem>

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
    static bool done = false;
    if (done) return;
    done = true;
    frame::RegisterCoreManagers();
    RegisterCatalogEntries();
}
}  // namespace

void RegisterScenes(engine::World& world) {
    RegisterManagersOnce();
    world.RegisterScene("Intro", [](engine::Scene& scene) {
        const auto list = BootList::Load(ContentFile(INTRO_BOOT_LIST));
        BuildIntroScene(scene, list.value_or(BootList{}));
    });
    world.RegisterScene("Main", BuildMainScene);
    world.RegisterScene("Gameplay", BuildGameplayScene);
}

}  // namespace dunmere::scenes
