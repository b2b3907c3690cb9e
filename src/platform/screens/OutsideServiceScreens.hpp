// Puts the stand-ins of the outside SDKs into a World: their frame pump and the canvas of their screens
// (advertisement, banner, consent, test suite, store confirmation), above everything the game draws.
#pragma once

#include "engine/World.hpp"

namespace dunmere::platform::screens {

class OutsideServiceScreens {
public:
    static constexpr int SORTING_ORDER = 30000;
    static constexpr const char* OBJECT_NAME = "OutsideServiceScreens";

    // Starts the SdkPump and makes the canvas in the persistent scene; a second call returns the first
    // canvas. Without it the network and the store still work, answering only by their settings.
    static engine::GameObject& Attach(engine::World& world);
};

}  // namespace dunmere::platform::screens
