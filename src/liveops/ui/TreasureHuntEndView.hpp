// TreasureHuntEndView is the popup shown once every card of the hunt's day is bought; it has no
// behaviour of its own.
#pragma once

#include "frame/ui/BaseView.hpp"

namespace dunmere::liveops::ui {

class TreasureHuntEndView : public frame::ui::BaseView {};

}  // namespace dunmere::liveops::ui
