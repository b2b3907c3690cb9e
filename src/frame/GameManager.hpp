// GameManager holds where the player is (town or board) and switches between them behind the
// transition view, with four listener lists that features use to refresh themselves around a switch.
//
// Listener lists take each (owner, key) once and are walked over a copy: a listener may unregister
// itself during the call without disturbing it.
//
// One switch at a time: a switch runs from its first step until the cover has lifted (the board has
// loaded, on the direct way). One asked for meanwhile changes nothing yet; it waits, and starts when the
// running one has done its last step, unless the game is by then already where it leads.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Event.hpp"
#include "frame/GameState.hpp"
#include "frame/Manager.hpp"

namespace dunmere::frame {

class GameManager : public SerializedManager<GameManager> {
public:
    using Listeners = engine::Event<>;
    using Action = std::function<void()>;

    GameState gameState = GameState::None;
    Listeners onPreGameplayLoad, onPostGameplayLoad, onPreMetaLoad, onPostMetaLoad;

    // From the town to the board, behind the transition view.
    void LoadGameplay(Action extraAction = {});
    // From the board to the town, behind the transition view.
    void LoadMetaGame(Action extraAction = {});
    // Start-up's entry to the board, without the transition view (GameplayLoader only).
    void DirectLoadGameplay(Action extraAction = {});

    bool IsGameplayRunning() const { return gameState == GameState::Gameplay; }
    // A switch is under way (its cover is up, or its board scene is still loading).
    bool IsSwitching() const { return switching_; }
    void ChangeGameState(GameState state) { gameState = state; }

    // On the board: runs the action one frame after the board's view registry exists. Elsewhere:
    // nothing, and the action never runs later.
    void OnGameplayUILoad(Action action);

    // Asks for the first tutorials of the board (which start only when due).
    static void CheckForTutorial();

    void RegisterOnPreGameplayLoad(const engine::Object* owner, std::string key, Action a) {
        onPreGameplayLoad.Register(owner, std::move(key), std::move(a));
    }
    void RegisterOnPostGameplayLoad(const engine::Object* owner, std::string key, Action a) {
        onPostGameplayLoad.Register(owner, std::move(key), std::move(a));
    }
    void RegisterOnPreMetaLoad(const engine::Object* owner, std::string key, Action a) {
        onPreMetaLoad.Register(owner, std::move(key), std::move(a));
    }
    void RegisterOnPostMetaLoad(const engine::Object* owner, std::string key, Action a) {
        onPostMetaLoad.Register(owner, std::move(key), std::move(a));
    }
    void UnregisterOnPreGameplayLoad(const engine::Object* owner, const std::string& key) {
        onPreGameplayLoad.Unregister(owner, key);
    }
    void UnregisterOnPostGameplayLoad(const engine::Object* owner, const std::string& key) {
        onPostGameplayLoad.Unregister(owner, key);
    }
    void UnregisterOnPreMetaLoad(const engine::Object* owner, const std::string& key) { onPreMetaLoad.Unregister(owner, key); }
    void UnregisterOnPostMetaLoad(const engine::Object* owner, const std::string& key) {
        onPostMetaLoad.Unregister(owner, key);
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    static void NotifyLoadEvents(Listeners& list) { list.Invoke(); }
    static void SetTownCameraActive(bool active);
    // The first steps of both ways onto the board: input off, the state set, the home view away.
    void BeginBoardEntry();

    struct WaitingSwitch {
        GameState to;
        Action start;
    };
    // With a switch under way, keeps `start` for later and answers true: the caller stops before its
    // first step. Otherwise marks a switch as under way and answers false.
    bool WaitForRunningSwitch(GameState to, Action start);
    // The running switch has lifted its cover: switches asked for from here on start at once.
    void EndSwitch() { switching_ = false; }
    // After the running switch's last step: the first waiting switch starts.
    void StartWaitingSwitch();

    bool switching_ = false;
    std::deque<WaitingSwitch> waitingSwitches_;
};

}  // namespace dunmere::frame
