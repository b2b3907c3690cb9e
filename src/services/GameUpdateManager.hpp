// GameUpdateManager holds start-up when this build is too old to play (forced update) or until the player
// has closed the news of a newer build (optional update), by the versions of the update document. It also
// shows the coming-soon screen when the town has no further task.
#pragma once

#include <string>

#include "data/RemoteTuning.hpp"
#include "frame/Manager.hpp"

namespace dunmere::services {

class GameUpdateManager : public frame::SerializedManager<GameUpdateManager> {
public:
    static constexpr float COMING_SOON_DELAY = 0.5f;

    // The document in hand; the remote configuration's when the manager wakes.
    data::GameUpdateConfigData gameUpdateConfigData;
    // Scene data: the store page both update views open.
    std::string gameLink;

    // No document, or one without active versions, gates nothing.
    bool HasGate() const { return !gameUpdateConfigData.activeVersion.empty(); }
    // This build is not among the active versions; shows the forced-update view when so.
    bool IsForceUpdate();
    // This build is among the nudged versions; shows the optional-update view when so.
    bool IsNudgeUpdate();
    void SetConfigData(data::GameUpdateConfigData data) { gameUpdateConfigData = std::move(data); }
    // Shows the coming-soon screen with the document's texts, half a second from now.
    void ShowCommingSoonView();

protected:
    // Life cycle: OnManagerAwake once, when start-up reaches the manager (after the remote configuration):
    // takes the document and evaluates the gate.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void CheckGate();
};

}  // namespace dunmere::services
