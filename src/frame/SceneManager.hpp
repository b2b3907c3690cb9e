// SceneManager loads and unloads the game's scenes additively, stepping each operation in a routine
// and calling back when it has completed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/Manager.hpp"

namespace dunmere::frame {

struct BuildInSceneName {
    static constexpr const char* INTRO_SCENE = "Intro";
    static constexpr const char* MAIN_SCENE = "Main";
    static constexpr const char* GAMEPLAY_SCENE = "Gameplay";
};

class SceneManager : public Manager<SceneManager> {
public:
    // The scenes it may load; filled when it starts.
    std::vector<std::string> buildInScene;

    // A scene it may load: loads it additively and calls onLoadingDone (may be empty) once the load
    // has completed. Any other name: calls onLoadingDone at once.
    void LoadScene(const std::string& sceneName, std::function<void()> onLoadingDone);
    // A scene it may load: unloads it, then calls onUnloadingDone (may be empty); when that scene is not
    // loaded, calls it in the next frame. Any other name: nothing, and the callback is never called.
    void UnloadScene(const std::string& sceneName, std::function<void()> onUnloadingDone);
    bool IsBuildInScene(const std::string& sceneName) const;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
