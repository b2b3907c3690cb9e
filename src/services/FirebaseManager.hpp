// FirebaseManager starts the analytics, crash-reporting and remote-configuration services. Their
// dependency check failing is logged and start-up goes on: the game plays without analytics rather than
// hanging on the loading screen.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::services {

class FirebaseManager : public frame::Manager<FirebaseManager> {
public:
    // Scene data: whether the services' dependency check passes (a failing check is kept for tests).
    bool dependenciesAvailable = true;
    bool IsInitialized() const { return initialized_; }

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    bool initialized_ = false;
};

}  // namespace dunmere::services
