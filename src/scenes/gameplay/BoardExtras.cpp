#include "scenes/gameplay/BoardExtras.hpp"

#include "board/materials/MaterialItemAnimation.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::gameplay {

void BuildBoardExtras(board::ui::GamePlayView& screen) {
    // Last on the screen, so flights pass over its strips and buttons.
    engine::GameObject* flights = FullScreen(screen.gameObject(), "MaterialFlights");
    flights->AddComponent<board::materials::MaterialItemAnimation>();
}

}  // namespace dunmere::scenes::gameplay
