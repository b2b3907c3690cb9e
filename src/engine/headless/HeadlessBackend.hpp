// HeadlessBackend runs the game without a window, for tests and tools: frames advance by a fixed step
// (one period of the engine's target frame rate),
// audio is recorded instead of played, input is only what the caller feeds into Input, and each frame's
// DrawList is kept so that it can be inspected or drawn offscreen (see engine/sdl/OffscreenRenderer).
#pragma once

#include <memory>

#include "engine/Audio.hpp"
#include "engine/Render.hpp"
#include "engine/World.hpp"

namespace dunmere::engine::headless {

class HeadlessBackend {
public:
    // Sets the screen to width x height pixels and installs a RecordingAudio as the audio back end.
    explicit HeadlessBackend(int width = 540, int height = 960);

    // One frame of Time::TargetFramePeriod(), then the frame's DrawList is gathered.
    void RunFrame(World& world);
    void RunFrames(World& world, int count);

    const DrawList& lastFrame() const { return lastFrame_; }
    RecordingAudio& audio() { return *audio_; }

private:
    std::shared_ptr<RecordingAudio> audio_;
    DrawList lastFrame_;
};

}  // namespace dunmere::engine::headless
