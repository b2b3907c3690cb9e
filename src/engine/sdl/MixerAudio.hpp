// MixerAudio plays the game's sound events through SDL_mixer. An event name maps to a file
// <content>/sounds/<name>.wav or .ogg (see SoundEventPath), or else to the design the game gave it
// (rendered by the synthesiser on a worker once it is given); "bus:/Music" plays on the music stream (one at a
// time, looping when asked), every other bus plays one-shots on the mixer's channels. An event with
// neither is logged once and plays a short tone made for its name, so that every event is audible.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/sdl/DesignRenderer.hpp"
#include "engine/sdl/SdlLibraries.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace dunmere::engine::sdl {

class MixerAudio final : public AudioBackend {
public:
    // Opens the audio device; check ok() (CreateAudioBackend does).
    explicit MixerAudio(std::string contentDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    bool ok() const { return open_; }

    AudioEventInstance Play(const std::string& eventName, const std::string& bus, bool loop) override;
    void Stop(AudioEventInstance instance) override;
    void SetBusMuted(const std::string& bus, bool muted) override;
    bool IsBusMuted(const std::string& bus) const override;
    void Define(const std::string& eventName, SoundDesign design) override;
    // Pauses everything that plays while the game is suspended.
    void SetSuspended(bool suspended);

    // The file an event plays from; empty when it has none (a placeholder tone plays).
    std::string FileFor(const std::string& eventName) const;
    // A short mono WAV tone whose pitch depends on the name; music gets a gentle repeating one.
    static std::vector<uint8_t> PlaceholderWav(const std::string& eventName, bool music);

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
        std::vector<uint8_t> bytes;  // music streams from memory that must outlive it
    };
    Sound& Load(const std::string& eventName, bool music);

    SdlLibraries libraries_;
    std::string contentDir_;
    bool open_ = false;
    std::unordered_map<std::string, Sound> chunks_, music_;
    DesignRenderer designs_;
    std::unordered_set<std::string> muted_;
    std::vector<int> channelInstance_;
    int musicInstance_ = 0;
    int next_ = 1;
};

// The game's audio: MixerAudio when a sound device opens, otherwise a RecordingAudio (one log line).
// SDL's dummy and disk drivers count as no device.
std::shared_ptr<AudioBackend> CreateAudioBackend(const std::string& contentDir);

}  // namespace dunmere::engine::sdl
