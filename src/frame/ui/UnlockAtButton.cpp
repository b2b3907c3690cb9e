/*
 * Compares the displayed level with each button's threshold at Awake, and for UnlockAtButton again
 * at every level change until it is reached.
 */
#include "frame/ui/UnlockAtButton.hpp"

#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"

namespace dunmere::frame::ui {

namespace {
int DisplayedLevel() {
    const auto* level = DataManager::Level();
    // Without level data the player counts as level 1.
    return level ? level->DisplayValue() : 1;
}
}  // namespace

void StorageUnlockAt::Awake() {
    if (DisplayedLevel() < unlockAtLevel) gameObject().SetActive(false);
}

void UnlockAtButton::Awake() {
    if (DisplayedLevel() >= unlockAtLevel) return;
    gameObject().SetActive(false);
    if (auto* level = DataManager::Level()) {
        level->RegisterOnCurrencyChangeEvent(this, &UnlockAtButton::OnLevelChanged);
        listening_ = true;
    }
}

void UnlockAtButton::OnLevelChanged(int level) {
    // The event carries the 0-based level: a threshold of 5 is met at 4.
    if (level + 1 < unlockAtLevel) return;
    if (auto* playerLevel = DataManager::Level()) playerLevel->RemoveOnCurrencyChangeEvent(this, &UnlockAtButton::OnLevelChanged);
    // Cleared so that OnDestroy does not remove the listener again.
    listening_ = false;
    gameObject().SetActive(true);
}

void UnlockAtButton::OnDestroy() {
    if (!listening_) return;
    if (auto* level = DataManager::Level()) level->RemoveOnCurrencyChangeEvent(this, &UnlockAtButton::OnLevelChanged);
}

}  // namespace dunmere::frame::ui
