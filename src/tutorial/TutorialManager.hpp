// TutorialManager is the registry of the tutorials of the loaded scenes and the game's one entry to them:
// the game asks it to start a tutorial at the moment that tutorial teaches, whether one is running (the
// back key, popups, hints, nudges and the town camera hold back while one does) and whether one is
// complete (features that open after it). The records of what each tutorial reached live in the saved
// player data, keyed by the tutorial's name.
//
// At most one tutorial runs. A start of another type while one runs is ignored; a start of the running
// type starts its current step again.
//
// The setting maskTutorialComplete counts every tutorial complete and starts none (a test run, or a
// player who skips the tutorial); the listed exceptions still run (a test of one tutorial).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Event.hpp"
#include "frame/Manager.hpp"
#include "frame/data/TutorialPlayerData.hpp"
#include "tutorial/TutorialType.hpp"

namespace dunmere::tutorial {

class Tutorial;

class TutorialManager : public frame::SerializedManager<TutorialManager> {
public:
    // --- Settings ---
    static inline bool maskTutorialComplete = false;
    static inline std::set<TutorialType> unmaskedTutorials;
    // Whether the setting counts this type complete.
    static bool IsMasked(TutorialType type);
    // Opens the storage save gate. When it was closed, everything the game holds now is written at once:
    // what a step that did not save changed in the meantime would otherwise reach the store only in
    // part (each key at its next write), a board without the coins that were paid for it.
    static void OpenSaveGate();

    // --- Operations of the game ---
    // Starts the registered tutorial of that type unless it is complete (or another one runs).
    void StartTutorial(TutorialType type);
    bool IsTutorialRunning() const;
    bool IsTutorialRunning(TutorialType type) const;
    // The record of that type is complete; false without a record.
    bool IsTutorialComplete(TutorialType type) const;
    // Stops the running tutorial (of that type) at once; it starts from its first step the next time.
    void ForceFullyStopTutorial(TutorialType type);
    void ForceFullyStopTutorial();
    // The player did by themselves what the tutorial teaches: the save gate opens, and a registered
    // tutorial of that type becomes complete (saved). A running one is not stopped.
    void MaskTutorialComplete(TutorialType type);
    // Sets the running tutorial's state and saves.
    void CompleteCurrentTutorial(frame::TutorialState state);
    // Ends the running tutorial's current step normally.
    void EndTutorialStep();

    // --- Registry (tutorials of the loaded scenes) ---
    void RegisterTutorial(Tutorial& tutorial);
    void DeregisterTutorial(Tutorial& tutorial);
    Tutorial* GetTutorial(TutorialType type) const;
    // Adds the record under its type and saves the player data.
    void AddTutorialPlayerData(const frame::TutorialPlayerData& record);
    // The record of that type in the saved player data; none without one. Never keep the pointer: a new
    // record may move the others.
    const frame::TutorialPlayerData* TryToGetTutorialPlayerData(TutorialType type) const;
    // Changes the record of that type through the player data, so the next save writes it; false (and
    // nothing called) without one. Saving is the caller's.
    bool ChangeTutorialPlayerData(TutorialType type, const std::function<void(frame::TutorialPlayerData&)>& change);
    void SetCurrentTutorial(Tutorial* tutorial);
    Tutorial* CurrentTutorial() const;

    // --- Completion listeners, called in registration order with the completed type ---
    void RegisterOnTutorialComplete(const engine::Object* owner, std::string key, std::function<void(TutorialType)> cb) {
        onTutorialComplete.Register(owner, std::move(key), std::move(cb));
    }
    void DeregisterOnTutorialComplete(const engine::Object* owner, const std::string& key) {
        onTutorialComplete.Unregister(owner, key);
    }
    void OnTutorialComplete(TutorialType type) { onTutorialComplete.Invoke(type); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::unordered_map<TutorialType, engine::Ref<Tutorial>> tutorials_;
    engine::Ref<Tutorial> currentTutorial_;
    engine::Event<TutorialType> onTutorialComplete;
};

}  // namespace dunmere::tutorial
