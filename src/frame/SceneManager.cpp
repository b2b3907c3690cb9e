#include "frame/SceneManager.hpp"

#include <algorithm>
#include <memory>

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "engine/World.hpp"

namespace dunmere::frame {

namespace {
// Tested in the step that started the operation too, then once a frame.
engine::Routine WaitForOperation(std::shared_ptr<engine::SceneOperation> op, std::function<void()> done) {
    if (op) {
        // A named awaiter: g++ 12 destroys a temporary one twice inside a conditional co_await.
        auto loaded = engine::WaitUntil::Owning([op] { return op->isDone; });
        co_await loaded;
    }
    if (done) done();
}
}  // namespace

void SceneManager::OnManagerAwake() {
    buildInScene = {BuildInSceneName::INTRO_SCENE, BuildInSceneName::MAIN_SCENE, BuildInSceneName::GAMEPLAY_SCENE};
}

bool SceneManager::IsBuildInScene(const std::string& sceneName) const {
    return std::find(buildInScene.begin(), buildInScene.end(), sceneName) != buildInScene.end();
}

void SceneManager::LoadScene(const std::string& sceneName, std::function<void()> onLoadingDone) {
    if (!IsBuildInScene(sceneName)) {
        if (onLoadingDone) onLoadingDone();
        return;
    }
    engine::World* world = engine::World::Current();
    auto op = world ? world->LoadSceneAsync(sceneName) : nullptr;
    if (!op) spdlog::error("Scene '{}' couldn't be loaded", sceneName);
    StartRoutine(WaitForOperation(std::move(op), std::move(onLoadingDone)));
}

void SceneManager::UnloadScene(const std::string& sceneName, std::function<void()> onUnloadingDone) {
    if (!IsBuildInScene(sceneName)) return;
    engine::World* world = engine::World::Current();
    auto op = world ? world->UnloadSceneAsync(sceneName) : nullptr;
    if (!op) {
        // Nothing to unload is an unload done: a switch waiting on it behind the cover must go on.
        StartRoutine([](std::function<void()> done) -> engine::Routine {
            co_await engine::NextFrame{};
            if (done) done();
        }(std::move(onUnloadingDone)));
        return;
    }
    // Assets are owned by the back ends' caches, which drop what no scene uses on their own.
    StartRoutine(WaitForOperation(std::move(op), std::move(onUnloadingDone)));
}

}  // namespace dunmere::frame
