// GameHarness boots the real game headless for a test: a fresh world with the game's scenes, a fake
// clock, a key-value store in a temporary folder, recorded sound and vibration; it steps frames and
// presses keys. Frames are 1/60 s long and the fake clock moves with them.
//
//   support::GameHarness game;
//   ASSERT_TRUE(game.BootToBoard());
//   game.PressBack();
//   game.Step(10);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "platform/KeyValueStore.hpp"
#include "tutorial/TutorialType.hpp"
#include "FakeClock.hpp"
#include "FakeHttp.hpp"
#include "TempDir.hpp"

namespace dunmere::support {

class GameHarness {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    struct Options {
        // Keep the store of an earlier harness (a restart of the game): its data folder.
        std::filesystem::path dataDir;
        // Register the game's scenes; without it a test registers its own.
        bool registerScenes = true;
        // A real back end ("http://127.0.0.1:PORT", e.g. a DevServer's baseUrl()) instead of the fake peer:
        // the game talks to it over HTTP, so a test steps with real time passing (StepUntilAnswered).
        std::string backEndUrl;
        // The seed of the game's draws (order pools, shuffles, weighted picks, spawners, chests), so that a
        // run repeats.
        uint32_t seed = 1;
        // The player agreed to the terms of service on an earlier launch, so start-up does not wait behind
        // the terms view; a test of the terms gate turns it off.
        bool termsAgreed = true;
        // Most tests play past the tutorials: every tutorial counts as complete, except the ones listed
        // here (a test of those tutorials), or all of them with allTutorials.
        std::vector<tutorial::TutorialType> tutorials;
        bool allTutorials = false;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::World& world() { return *world_; }
    FakeClock& clock() { return *clock_; }
    // The back end as the game sees it (without backEndUrl): it answers the internet check with 200 and
    // the clock's time.
    FakeHttp& http() { return *http_; }
    platform::KeyValueStore& store() { return *store_; }
    engine::RecordingAudio& audio() { return *audio_; }
    // Every vibration asked for, in milliseconds.
    const std::vector<int64_t>& vibrations() const { return *vibrations_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Loads the boot scene "Intro"; its managers start in the next frame.
    void Boot();
    // Boots and steps until start-up has entered the board and the loading screen has closed over it;
    // false when it did not within maxFrames.
    bool BootToBoard(int maxFrames = 600);
    // Boots to the board, then walks to the town.
    bool BootToTown(int maxFrames = 600);
    // Leaves the board for the town and steps until the switch has settled on its home screen.
    bool WalkToTown(int maxFrames = 600);
    // Steps until no scene switch is on screen and input is back on; false when maxFrames passed first.
    bool StepUntilSettled(int maxFrames = 600);

    void Step(int frames = 1);
    // Steps until done() holds (tested after each frame); false when maxFrames passed first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    // As StepUntil, but lets up to `seconds` of real time pass between frames, for answers of a real back end.
    bool StepUntilAnswered(const std::function<bool()>& done, double seconds = 10);

    // The phone's back key: down in the next frame, up in the one after.
    void PressBack();
    // A tap of the first finger at a screen point (pixels, origin bottom-left): down, then up a frame later.
    void TapAt(engine::Vec2 screenPoint);
    // A tap at the centre of a UI widget (through its canvas's camera).
    void Tap(const engine::GameObject& widget);
    // The screen point (pixels, origin bottom-left) at the centre of a UI widget.
    static engine::Vec2 ScreenPointOf(const engine::GameObject& widget);

private:
    std::unique_ptr<TempDir> tempDir_;
    std::filesystem::path dataDir_;
    std::shared_ptr<FakeClock> clock_;
    std::shared_ptr<FakeHttp> http_;
    std::shared_ptr<platform::KeyValueStore> store_;
    std::shared_ptr<engine::RecordingAudio> audio_;
    std::shared_ptr<std::vector<int64_t>> vibrations_;
    std::unique_ptr<engine::World> world_;
    std::string previousNetCheckUrl_;
};

}  // namespace dunmere::support
