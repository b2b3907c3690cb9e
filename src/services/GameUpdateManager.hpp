// GameUpdateManager holds start-up when the build is too old to play. Until remote configuration lists
// versions, this build (21) is always current, so it reports loaded at once. It also owns the
// coming-soon popup the town asks for.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::services {

class GameUpdateManager : public frame::Manager<GameUpdateManager> {
public:
    void ShowComingSoonPopup();

protected:
    void OnManagerAwake() override { OnLoadingDone(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::services
