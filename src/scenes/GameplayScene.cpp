#include "scenes/GameplayScene.hpp"

#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "scenes/SceneBuilding.hpp"

namespace dunmere::scenes {

void BuildGameplayScene(engine::Scene& scene) {
    engine::GameObject* g = scene.CreateGameObject("GameplayUIManager");
    auto& registry = g->AddComponent<board::ui::GameplayUIManager>();
    AddView<board::ui::GamePlayView>(*g, registry, "GamePlayView", true);
}

}  // namespace dunmere::scenes
