// Ends each frame's saving, so that everything one frame wrote is in the store or none of it is.
#pragma once

#include <functional>
#include <string>

namespace dunmere::platform {

// The engine's World calls Run last in every frame, when the application pauses and when the World is torn
// down (the game quits). Main thread only.
class FrameCommit {
public:
    // Runs the writers in the order they were first set, then commits the store's writes since the last
    // commit as one (only a store that was made: a frame with nothing saved opens none).
    static void Run();
    // A writer gathers what a record saved during the frame into one write to the store; setting a key
    // again replaces its writer and keeps its place.
    static void SetWriter(const std::string& key, std::function<void()> writer);
    static void RemoveWriter(const std::string& key);
};

}  // namespace dunmere::platform
