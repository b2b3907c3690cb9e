// DesignRenderer renders designed sounds to WAV on a worker thread as soon as they are defined, so that no
// first play waits for the synthesiser (a tune takes tenths of a second); a play that comes before its
// render takes it over on the spot, or waits for the one under way.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/SoundSynth.hpp"

namespace dunmere::engine::sdl {

class DesignRenderer {
public:
    DesignRenderer() = default;
    ~DesignRenderer();  // the render under way finishes; the rest are dropped
    DesignRenderer(const DesignRenderer&) = delete;
    DesignRenderer& operator=(const DesignRenderer&) = delete;

    // Queues a design; a later one of the same name replaces it, rendered or not.
    void Add(const std::string& name, SoundDesign design);
    // The design's WAV file; none when no design has that name.
    std::optional<std::vector<uint8_t>> Take(const std::string& name);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, SoundDesign> pending_;
    std::unordered_map<std::string, std::vector<uint8_t>> done_;
    std::string rendering_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace dunmere::engine::sdl
