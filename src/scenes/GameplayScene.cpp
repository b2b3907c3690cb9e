/*
 * Assembles the board scene in a fixed order: backdrop, board, screen, the screen's features and
 * the tutorials. The feature builders take the screen by reference, so it has to exist before
 * them.
 */
#include "scenes/GameplayScene.hpp"

#include "board/BoardScene.hpp"
#include "scenes/Backdrop.hpp"
#include "scenes/ContentFiles.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/gameplay/BoardExtras.hpp"
#include "scenes/gameplay/BuildDailyTasks.hpp"
#include "scenes/gameplay/BuildInfoPanel.hpp"
#include "scenes/gameplay/BuildOrders.hpp"
#include "scenes/gameplay/GamePlayScreen.hpp"
#include "scenes/gameplay/StorageButton.hpp"
#include "tutorial/TutorialContent.hpp"

namespace dunmere::scenes {

void BuildGameplayScene(engine::Scene& scene) {
    // BOARD_LAYER is in the mask of the GameCamera that BuildMainScene sets up; on TOWN_LAYER the
    // town's camera would draw the backdrop instead.
    BuildBackdrop(scene, gameplay::GAMEPLAY_SCENE_FILE, BOARD_LAYER);
    board::BuildBoard(scene);
    board::ui::GamePlayView& screen = gameplay::BuildGamePlayScreen(scene);
    // Each feature of the board screen hangs its widgets on the screen here, one call each.
    gameplay::BuildInfoPanel(screen);
    gameplay::BuildStorageButton(screen);
    gameplay::BuildBoardExtras(screen);
    gameplay::BuildDailyTasks(screen);
    gameplay::BuildOrders(scene, screen);
    tutorial::BuildTutorials(scene, tutorial::BOARD_TUTORIALS);
}

}  // namespace dunmere::scenes
