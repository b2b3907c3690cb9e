// Builds the town's home screen from content/ui/home.json: the bottom row with the collections, play
// and storage buttons, the settings button, the side panels for event and offer icons (with the
// animator that takes them out and back), and the reference points the bottom row is placed between.
#pragma once

#include "frame/ui/HomeView.hpp"

namespace dunmere::scenes::main {

inline constexpr const char* HOME_LAYOUT = "ui/home.json";

void BuildHome(frame::ui::HomeView& view);

}  // namespace dunmere::scenes::main
