#include <gtest/gtest.h>

#include "engine/Audio.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/headless/HeadlessBackend.hpp"

using namespace dunmere::engine;

namespace {

struct OneQuad : DrawSource {
    int drawOrder() const override { return 0; }
    void Collect(DrawList& out) override {
        DrawCommand c;
        c.dst = {0, 0, float(Time::frameCount), 1};
        out.commands.push_back(c);
    }
};

TEST(HeadlessBackend, FixedStepsRecordedAudioAndTheLastFrame) {
    headless::HeadlessBackend backend(320, 480);
    EXPECT_EQ(Screen::width, 320);
    EXPECT_EQ(Screen::height, 480);
    World world;
    OneQuad source;
    Renderer::AddSource(&source);
    backend.RunFrames(world, 3);
    Renderer::RemoveSource(&source);
    EXPECT_EQ(Time::frameCount, 3);
    EXPECT_DOUBLE_EQ(Time::unscaledDeltaTime, 1.0 / 60);
    ASSERT_EQ(backend.lastFrame().commands.size(), 1u);
    EXPECT_EQ(backend.lastFrame().commands[0].dst.width, 3);

    Audio::Backend().Play("event:/UI/Click", SfxBus, false);
    ASSERT_EQ(backend.audio().played.size(), 1u);
    EXPECT_EQ(backend.audio().played[0].eventName, "event:/UI/Click");
    Audio::SetBackend(nullptr);
    Screen::SetSize(540, 960);
}

}  // namespace
