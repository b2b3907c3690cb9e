// Audio plays sound events by name on two buses, "bus:/Music" and "bus:/SFX", each with its own mute.
// The SDL back end plays them through SDL_mixer; the headless one records them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SoundSynth.hpp"

namespace dunmere::engine {

inline constexpr const char* MusicBus = "bus:/Music";
inline constexpr const char* SfxBus = "bus:/SFX";

// An event name resolves to a sound file under content/sounds/ (see AudioBackend implementations).
struct AudioEventInstance {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Plays a one-shot (SFX) or a looping event (music) on a bus; returns an instance to stop later.
    virtual AudioEventInstance Play(const std::string& eventName, const std::string& bus, bool loop) = 0;
    virtual void Stop(AudioEventInstance instance) = 0;
    virtual void SetBusMuted(const std::string& bus, bool muted) = 0;
    virtual bool IsBusMuted(const std::string& bus) const = 0;
    // Gives an event its designed sound, rendered when it first plays (a sound file of the event's own
    // still comes first). A later design of the same event replaces an earlier one not yet played.
    virtual void Define(const std::string& eventName, SoundDesign design) = 0;
};

// What the headless back end and tests use: remembers every call.
class RecordingAudio final : public AudioBackend {
public:
    struct Played {
        std::string eventName, bus;
        bool loop;
        bool audible;  // false when its bus was muted
    };
    std::vector<Played> played;
    std::vector<int> stopped;
    AudioEventInstance Play(const std::string& eventName, const std::string& bus, bool loop) override;
    // The events given a design, in order.
    std::vector<std::string> defined;
    void Stop(AudioEventInstance instance) override { stopped.push_back(instance.id); }
    void Define(const std::string& eventName, SoundDesign) override { defined.push_back(eventName); }
    void SetBusMuted(const std::string& bus, bool muted) override;
    bool IsBusMuted(const std::string& bus) const override;

private:
    std::vector<std::string> muted_;
    int next_ = 1;
};

class Audio {
public:
    static void SetBackend(std::shared_ptr<AudioBackend> b);
    static AudioBackend& Backend();  // a RecordingAudio until a back end is set
};

}  // namespace dunmere::engine
