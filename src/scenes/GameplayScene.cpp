#include "scenes/GameplayScene.hpp"

#include "board/BoardScene.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "frame/CameraRefHolder.hpp"
#include "scenes/Backdrop.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes {

void BuildGameplayScene(engine::Scene& scene) {
    BuildBackdrop(scene, ContentFile("scenes/gameplay.json"), BOARD_LAYER);
    board::BuildBoard(scene);
    engine::GameObject* g = scene.CreateGameObject("GameplayUIManager");
    auto* holder = frame::CameraRefHolder::Instance();
    MakeCanvas(*g, BOARD_CANVAS_ORDER, holder ? holder->GameCamera() : nullptr);
    auto& registry = g->AddComponent<board::ui::GameplayUIManager>();
    auto& screen = AddView<board::ui::GamePlayView>(*g, registry, "GamePlayView", true);
    engine::Ref<board::ui::GamePlayView> self(&screen);
    AddButton(screen.gameObject(), "Town", "Town", {0, 0}, {150, 120}, {240, 130}, "#5E9BD6", [self] {
        if (auto* v = self.Get()) v->OnBackButtonClick();
    });
}

}  // namespace dunmere::scenes
