/*
 * Feeds hand-made SDL events to SdlInput and reads the result back through the static Input class.
 * Handle takes events as they come, and Input::BeginFrame makes them visible as the state of one
 * frame, so each check follows a BeginFrame. Input is shared by the process and is reset around
 * each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Input.hpp"
#include "engine/sdl/SdlInput.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;

namespace {

// Motion and button events use different members of the SDL_Event union, so the position must go
// into the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // A window of 540 x 960 points drawn at twice the pixels, as on a high-density screen.
        input.SetWindowSize({540, 960}, {1080, 1920});
    }
    void TearDown() override { Input::Reset(); }
    SdlInput input;
};

TEST_F(SdlInputTest, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Point (10, 20) is pixel (20, 40) from the top. Measured from the bottom, y is 1920 - 40 =
    // 1880.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{20, 1880}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    input.Handle(Mouse(SDL_MOUSEMOTION, 15, 20));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 15, 20));
    // The move and the release fall in the same frame, so the ended touch must carry the last
    // position, x = 15 * 2 = 30.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{30, 1880}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A click that SDL copied from a touch is not a second pointer.
    SDL_Event copied = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    copied.button.which = SDL_TOUCH_MOUSEID;
    input.Handle(copied);
    Input::BeginFrame();
    // By the second frame the ended touch is gone; a copied click, had it been accepted, would
    // still be held down.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, CtrlDragIsAPinchMirroredAboutTheCentre) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_LCTRL));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 170, 480));  // 200 px left of the centre
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{340, 960}));
    // The centre is at x = 540, so a finger at 340 is mirrored to 2 * 540 - 340 = 740.
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{740, 960}));
    input.Handle(Mouse(SDL_MOUSEMOTION, 120, 480));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{840, 960}));
    input.Handle(Key(SDL_KEYUP, SDLK_LCTRL));  // letting go of Ctrl lifts the mirrored finger only
    Input::BeginFrame();
    // A lifted finger is still reported for one frame as ended, so it takes a second frame to
    // leave the count.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(SdlInputTest, TouchesGetFreeFingerIdsAndKeysMap) {
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 0.5 * 1080 = 540 across and 1920 - 0.25 * 1920 = 1440 up.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{540, 1440}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Input::BeginFrame();
    Input::BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));  // takes the id that was freed
    Input::BeginFrame();
    // The index follows the order of arrival and not the id: finger 78 moved to index 0 and keeps
    // id 1, while the newcomer sits at index 1 with id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);

    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        input.Handle(Key(SDL_KEYDOWN, back));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        // The key is released in each round, so that the second back key counts as a fresh press.
        input.Handle(Key(SDL_KEYUP, back));
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    }
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    input.Handle(wheel);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), -2);
}

}  // namespace
