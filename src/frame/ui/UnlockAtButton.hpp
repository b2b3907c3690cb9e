// StorageUnlockAt and UnlockAtButton keep a button hidden until the player reaches a level (as the
// player sees it, counted from 1). StorageUnlockAt decides once, when it is created; UnlockAtButton
// also shows itself when the level rises to it.
#pragma once

#include "engine/Component.hpp"
#include "engine/Event.hpp"

namespace dunmere::frame::ui {

class StorageUnlockAt : public engine::Component {
public:
    int unlockAtLevel = 1;
    engine::Event<> originalClick;  // bound in the scene

    // level is the stored (0-based) player level.
    bool IsLocked(int level) const { return level + 1 < unlockAtLevel; }
    void OnClick() { originalClick.Invoke(); }

protected:
    // Life cycle: Awake once: hides its object when the player's level is below unlockAtLevel.
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

class UnlockAtButton : public engine::Component {
public:
    int unlockAtLevel = 1;
    engine::Event<> originalClick;

    bool IsLocked(int level) const { return level + 1 < unlockAtLevel; }
    void OnClick() { originalClick.Invoke(); }

protected:
    // Life cycle: Awake once: below unlockAtLevel it hides its object and listens to the player level
    // until the level is reached; OnDestroy stops listening.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnLevelChanged(int level);
    bool listening_ = false;
};

}  // namespace dunmere::frame::ui
