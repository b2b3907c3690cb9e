/*
 * Routes button presses and direct calls to the SoundManager, staying silent while none is
 * registered.
 */
#include "frame/PlayButtonSound.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::frame {

void PlayButtonSound::Awake() {
    // An object without a Button registers nothing; PlaySound can still be called directly.
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Register(this, &PlayButtonSound::PlaySound);
}

void PlayButtonSound::PlaySound() {
    if (auto* sound = SoundManager::Instance()) sound->Play(SFXType::ButtonClick);
}

void PlaySFXSound::PlaySound() {
    if (auto* sound = SoundManager::Instance()) sound->Play(sfxType);
}

}  // namespace dunmere::frame
