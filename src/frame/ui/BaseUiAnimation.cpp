/*
 * Runs a view's show or hide: the completion is stored before the motion starts, because PlayShow
 * or PlayHide may finish at once and call it.
 */
#include "frame/ui/BaseUiAnimation.hpp"

#include "frame/SoundManager.hpp"

namespace dunmere::frame::ui {

namespace {
void PlaySound(SFXType sfx) {
    if (sfx == SFXType::None) return;
    if (auto* sound = SoundManager::Instance()) sound->Play(sfx);
}

void Take(std::function<void()>& stored) {
    // Emptied before the call, so a callback that starts the next animation can store a new
    // completion without it being wiped.
    std::function<void()> callback = std::move(stored);
    stored = nullptr;
    if (callback) callback();
}
}  // namespace

void BaseUiAnimation::ShowAnimation(std::function<void()> onComplete) {
    onShowComplete = std::move(onComplete);
    PlaySound(sfxOpen);
    PlayShow();
}

void BaseUiAnimation::HideAnimation(std::function<void()> onComplete) {
    onHideComplete = std::move(onComplete);
    PlaySound(sfxClose);
    PlayHide();
}

void BaseUiAnimation::CompleteShow() { Take(onShowComplete); }
void BaseUiAnimation::CompleteHide() { Take(onHideComplete); }

}  // namespace dunmere::frame::ui
