/*
 * Sets the engine's screen size and audio back end, then steps a World by a fixed period and
 * gathers the draw list only afterwards, so it shows what that step left.
 */
#include "engine/headless/HeadlessBackend.hpp"

#include "engine/Screen.hpp"
#include "engine/Time.hpp"

namespace dunmere::engine::headless {

HeadlessBackend::HeadlessBackend(int width, int height) : audio_(std::make_shared<RecordingAudio>()) {
    Screen::SetSize(width, height);
    Audio::SetBackend(audio_);
}

void HeadlessBackend::RunFrame(World& world) {
    world.Step(Time::TargetFramePeriod());
    Renderer::BuildFrame(lastFrame_);
}

void HeadlessBackend::RunFrames(World& world, int count) {
    for (int i = 0; i < count; ++i) RunFrame(world);
}

}  // namespace dunmere::engine::headless
