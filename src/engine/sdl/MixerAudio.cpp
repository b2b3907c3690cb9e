/*
 * Turns event names into playing SDL_mixer sounds. Play asks Load for the event's sound, which
 * comes from the cache or else from a file, a rendered design or a generated tone, in that order,
 * and then starts it on the music stream or a free channel. Each sound started gets a number that
 * Stop later matches against musicInstance_ and channelInstance_. When the device did not open,
 * open_ stays false and playback calls return early; CreateAudioBackend then picks the recording
 * backend instead.
 */
#include "engine/sdl/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/ContentPath.hpp"

namespace dunmere::engine::sdl {
namespace {

constexpr int Channels = 16;
constexpr int ToneRate = 22050;

bool IsMusicBus(const std::string& bus) { return bus == MusicBus; }

// Hashed by hand because std::hash may differ between standard libraries, and an event should keep
// its tone everywhere.
uint32_t NameHash(const std::string& s) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::vector<uint8_t> MixerAudio::PlaceholderWav(const std::string& eventName, bool music) {
    // A note over two octaves and a length, both picked by the name, so that events tell apart by ear.
    const uint32_t h = NameHash(eventName);
    // Semitone steps from 330 Hz: a remainder of 12 gives 660 Hz, and the highest, 23, about 1246
    // Hz.
    const double freq = 330.0 * std::pow(2.0, double(h % 24) / 12.0);
    // Dividing by 24 first uses the part of the hash that the pitch left over, so length and pitch
    // vary separately. One-shots last 0.08 to 0.16 s.
    const double toneSeconds = music ? 0.4 : 0.08 + 0.02 * double((h / 24) % 5);
    // Music gets 0.4 s of tone and 1.6 s of silence, so a loop sounds as one soft note every two
    // seconds.
    const double totalSeconds = music ? 2.0 : toneSeconds;
    const int samples = int(totalSeconds * ToneRate);
    const int toneSamples = int(toneSeconds * ToneRate);
    const double volume = music ? 0.12 : 0.3;

    std::vector<int16_t> pcm(size_t(samples), 0);
    for (int i = 0; i < toneSamples; ++i) {
        const double t = double(i) / ToneRate;
        // Rising over 200 samples (about 9 ms) and falling towards zero at the end avoids clicks
        // at both edges.
        const double attack = std::min(1.0, double(i) / 200.0);
        const double decay = 1.0 - double(i) / double(toneSamples);
        pcm[size_t(i)] = int16_t(std::lround(std::sin(2 * 3.14159265358979 * freq * t) * attack * decay * volume * 32767));
    }
    return EncodeWav(pcm, ToneRate);
}

MixerAudio::MixerAudio(std::string contentDir) : libraries_(SDL_INIT_AUDIO), contentDir_(std::move(contentDir)) {
    if (!libraries_.ok()) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return;
    open_ = true;
    Mix_AllocateChannels(Channels);
    // One entry per mixer channel; 0 means no instance, which is why next_ starts at 1.
    channelInstance_.assign(Channels, 0);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback stops before the sounds are freed, and they are freed before the device closes.
    // libraries_ is the first member, so it is destroyed after all the others.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, s] : chunks_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    for (auto& [name, s] : music_)
        if (s.music) Mix_FreeMusic(s.music);
    Mix_CloseAudio();
}

std::string MixerAudio::FileFor(const std::string& eventName) const {
    const auto relative = SoundEventPath(eventName);
    if (!relative) return {};
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = contentDir_ + "/sounds/" + *relative + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

MixerAudio::Sound& MixerAudio::Load(const std::string& eventName, bool music) {
    auto& cache = music ? music_ : chunks_;
    auto it = cache.find(eventName);
    if (it != cache.end()) return it->second;
    Sound s;
    const std::string file = FileFor(eventName);
    if (!file.empty()) {
        if (music)
            s.music = Mix_LoadMUS(file.c_str());
        else
            s.chunk = Mix_LoadWAV(file.c_str());
        if (!s.music && !s.chunk) spdlog::warn("sound {} could not be read: {}", file, Mix_GetError());
    }
    // Also reached when a file exists but could not be decoded, so a broken file still falls back
    // to the design or the tone.
    if (!s.music && !s.chunk) {
        if (auto designed = designs_.Take(eventName)) {
            s.bytes = std::move(*designed);
        } else {
            if (file.empty())
                spdlog::warn("sound event '{}' has no file under {}/sounds and no design; a tone plays instead", eventName,
                             contentDir_);
            s.bytes = PlaceholderWav(eventName, music);
        }
        // SDL reads straight from s.bytes without copying it here. Moving s into the cache below
        // keeps the vector's heap buffer, so the address stays valid.
        SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), int(s.bytes.size()));
        if (music)
            s.music = Mix_LoadMUS_RW(rw, 1);
        else
            s.chunk = Mix_LoadWAV_RW(rw, 1);
    }
    // References to unordered_map elements survive rehashing, so the result stays usable as more
    // sounds load. A sound that failed altogether is cached too and is not tried again.
    return cache.emplace(eventName, std::move(s)).first->second;
}

AudioEventInstance MixerAudio::Play(const std::string& eventName, const std::string& bus, bool loop) {
    if (!open_) return {};
    const bool music = IsMusicBus(bus);
    Sound& s = Load(eventName, music);
    const int id = next_++;
    if (music) {
        // The two loop arguments differ: for music 1 plays once, for a channel 0 does, as it
        // counts extra repeats. -1 repeats forever in both.
        if (!s.music || Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) return {};
        // Muted music still starts, at volume zero, so that unmuting lets it be heard from where
        // it has got to.
        Mix_VolumeMusic(IsBusMuted(bus) ? 0 : MIX_MAX_VOLUME);
        musicInstance_ = id;
        return AudioEventInstance{id};
    }
    // A muted bus plays nothing: one-shots are short, nothing is missed when it is unmuted.
    if (IsBusMuted(bus) || !s.chunk) return {};
    // -1 asks for a free channel. With all 16 busy the call fails and the new sound is dropped
    // rather than cutting off another.
    const int channel = Mix_PlayChannel(-1, s.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channelInstance_.size())) return {};
    // The channel may still be at volume zero from an earlier mute.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    // Overwriting the old number makes earlier handles to this channel stale, so stopping one of
    // them cannot cut off the new sound.
    channelInstance_[size_t(channel)] = id;
    return AudioEventInstance{id};
}

void MixerAudio::Stop(AudioEventInstance instance) {
    if (!open_ || !instance) return;
    if (instance.id == musicInstance_) {
        Mix_HaltMusic();
        musicInstance_ = 0;
        return;
    }
    for (size_t c = 0; c < channelInstance_.size(); ++c) {
        if (channelInstance_[c] != instance.id) continue;
        // A one-shot that ended by itself leaves its number behind, so the channel may already be
        // silent.
        if (Mix_Playing(int(c))) Mix_HaltChannel(int(c));
        channelInstance_[c] = 0;
    }
}

void MixerAudio::SetBusMuted(const std::string& bus, bool muted) {
    // Recorded even without a device, so IsBusMuted answers correctly either way.
    if (muted)
        muted_.insert(bus);
    else
        muted_.erase(bus);
    if (!open_) return;
    if (IsMusicBus(bus))
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
    else
        Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}

void MixerAudio::Define(const std::string& eventName, SoundDesign design) {
    // Without a device nothing would collect the result, so no worker is started.
    if (open_) designs_.Add(eventName, std::move(design));
}

bool MixerAudio::IsBusMuted(const std::string& bus) const { return muted_.count(bus) > 0; }

void MixerAudio::SetSuspended(bool suspended) {
    if (!open_) return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

std::shared_ptr<AudioBackend> CreateAudioBackend(const std::string& contentDir) {
    const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
    // Tested before the device is opened, so these drivers cost no mixer set-up.
    if (wanted && (std::strcmp(wanted, "dummy") == 0 || std::strcmp(wanted, "disk") == 0)) {
        spdlog::info("no sound device (SDL_AUDIODRIVER={}): sounds are recorded, not played", wanted);
        return std::make_shared<RecordingAudio>();
    }
    auto mixer = std::make_shared<MixerAudio>(contentDir);
    if (!mixer->ok()) {
        spdlog::info("no sound device ({}): sounds are recorded, not played", SDL_GetError());
        return std::make_shared<RecordingAudio>();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL may settle on one of these drivers by itself, which shows only after opening. The mixer
    // made above is closed again on return.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
        spdlog::info("no sound device (only the {} driver): sounds are recorded, not played", driver);
        return std::make_shared<RecordingAudio>();
    }
    return mixer;
}

}  // namespace dunmere::engine::sdl
