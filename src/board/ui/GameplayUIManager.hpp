// GameplayUIManager is the registry of the board's views; it lives in the board scene and goes with it.
#pragma once

#include "frame/ui/UIManager.hpp"

namespace dunmere::board::ui {

class GameplayUIManager : public frame::ui::UIManager<GameplayUIManager> {};

}  // namespace dunmere::board::ui
