// TaskRewardDelivery is where the task cards and the weekly toast hand an item reward's picture: the board's
// gift box while the board is shown (switched on first), else the home screen's play button; on arrival the
// gift box shows its new top item and the target's view gives a shake. Everything is held by handle, so a
// target that went with the board is skipped.
#pragma once

#include "engine/Object.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::board::ui {
class RewardStackView;
}

namespace dunmere::orders::ui {

struct TaskRewardDelivery {
    engine::Ref<board::ui::RewardStackView> stack;  // none in the town
    engine::Ref<engine::Transform> target;          // where the picture flies
    engine::Ref<engine::Transform> shaken;          // what shakes on arrival

    static bool BoardShown();
    // The board's gift box (switched on) when `toBoard` and the board is still shown, else the play button.
    static TaskRewardDelivery Find(bool toBoard);
    // The picture has arrived.
    void Arrive() const;
};

}  // namespace dunmere::orders::ui
