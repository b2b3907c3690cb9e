/*
 * Keeps a log of sound calls in place of playing them, and holds the process-wide back end, which
 * is such a recorder until another is set.
 */
#include "engine/Audio.hpp"

#include <algorithm>

namespace dunmere::engine {

AudioEventInstance RecordingAudio::Play(const std::string& eventName, const std::string& bus, bool loop) {
    played.push_back({eventName, bus, loop, !IsBusMuted(bus)});
    return AudioEventInstance{next_++};
}

void RecordingAudio::SetBusMuted(const std::string& bus, bool muted) {
    // Erasing first keeps at most one entry per bus, so muting twice still needs only one unmute.
    std::erase(muted_, bus);
    if (muted) muted_.push_back(bus);
}

bool RecordingAudio::IsBusMuted(const std::string& bus) const {
    return std::find(muted_.begin(), muted_.end(), bus) != muted_.end();
}

namespace {
std::shared_ptr<AudioBackend>& Current() {
    static std::shared_ptr<AudioBackend> b = std::make_shared<RecordingAudio>();
    return b;
}
}  // namespace

void Audio::SetBackend(std::shared_ptr<AudioBackend> b) { Current() = b ? std::move(b) : std::make_shared<RecordingAudio>(); }
AudioBackend& Audio::Backend() { return *Current(); }

}  // namespace dunmere::engine
