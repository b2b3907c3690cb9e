// RewardRoadPlayView is the reward road's announcement popup: the road's steps with their rewards, the
// countdown and a play button that takes the player to the board.
#pragma once

#include "liveops/ui/RewardRoadPopup.hpp"

namespace dunmere::liveops::ui {

class RewardRoadPlayView : public RewardRoadPopup {
public:
    static constexpr double CLOSE_AFTER_PLAY_SECONDS = 0.5;

    void Show(std::function<void()> action = {}) override;
    // To the board, and the popup closes; nothing when the board is already shown.
    void OnPlayClick();

protected:
    void OnShowStart() override;
};

}  // namespace dunmere::liveops::ui
