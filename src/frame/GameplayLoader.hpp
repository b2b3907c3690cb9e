// GameplayLoader is the last step of start-up: in its first frame it enters the board, and it reports
// loaded once the board has been shown with the town loaded behind it.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::frame {

class GameplayLoader : public Manager<GameplayLoader> {
protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
