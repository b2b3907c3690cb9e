// Builds the daily challenge's parts of the board screen: the icon, the task popup with the weekly track,
// and the announcement popup.
#pragma once

namespace dunmere::board::ui {
class GamePlayView;
}

namespace dunmere::scenes::gameplay {

void BuildDailyTasks(board::ui::GamePlayView& screen);

}  // namespace dunmere::scenes::gameplay
