// FmodSoundEvent is one sound of the sound table: the audio event it plays, its kind, its bus, and the
// one instance of it that every play reuses (playing again restarts it, so a kind never overlaps itself).
#pragma once

#include <optional>
#include <string>

#include "engine/Audio.hpp"
#include "frame/SFXType.hpp"

namespace dunmere::frame {

class FmodSoundEvent {
public:
    std::string eventName;  // "event:/SFX/ButtonClick" plays content/sounds/SFX/ButtonClick.wav
    SFXType sfxType = SFXType::None;
    bool fadeOutOnStop = false;
    // Which bus the event plays on and whether it loops belong to the event, as the sound designer set it.
    std::string bus = engine::SfxBus;
    bool loop = false;
    // The designers' synthesised sound for the event, when it has one (see SoundDesignFile).
    std::optional<engine::SoundDesign> design;

    SFXType SfxType() const { return sfxType; }
    // Starts the event, restarting its one instance if it is playing.
    void Play();
    void Stop();
    void Release();
    bool IsValid() const { return bool(instance_); }

private:
    engine::AudioEventInstance instance_;
};

}  // namespace dunmere::frame
