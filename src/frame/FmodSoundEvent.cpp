#include "frame/FmodSoundEvent.hpp"

namespace dunmere::frame {

void FmodSoundEvent::Play() {
    auto& audio = engine::Audio::Backend();
    if (instance_) audio.Stop(instance_);
    instance_ = audio.Play(eventName, bus, loop);
}

void FmodSoundEvent::Stop() {
    // The audio back ends stop at once; a fade-out is left to the sound itself.
    if (instance_) engine::Audio::Backend().Stop(instance_);
}

void FmodSoundEvent::Release() {
    if (!instance_) return;
    engine::Audio::Backend().Stop(instance_);
    instance_ = {};
}

}  // namespace dunmere::frame
