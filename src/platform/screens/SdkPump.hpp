// Drives the stand-ins of the outside SDKs from the engine's frame: once a frame, in the early phase, the
// advertising network and the store advance and deliver their callbacks on the main thread.
#pragma once

#include "engine/World.hpp"

namespace dunmere::platform::screens {

// A per-World service: world.Service<SdkPump>() starts it. It calls whatever network and store are installed
// (Ads::Network(), Store::Get()) at that frame, so tests may swap them at any time.
class SdkPump final : public engine::FrameSystem {
public:
    void Step(engine::FramePhase phase) override;
};

}  // namespace dunmere::platform::screens
