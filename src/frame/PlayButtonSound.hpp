// PlayButtonSound plays the button click whenever the button on its object is pressed; PlaySFXSound
// plays one chosen sound when a button or an animation event calls it.
#pragma once

#include "engine/Component.hpp"
#include "frame/SFXType.hpp"

namespace dunmere::frame {

class PlayButtonSound : public engine::Component {
public:
    void PlaySound();

protected:
    // Life cycle: Awake once, when its object is first active: listens to the object's button.
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

class PlaySFXSound : public engine::Component {
public:
    SFXType sfxType = SFXType::None;
    void PlaySound();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
