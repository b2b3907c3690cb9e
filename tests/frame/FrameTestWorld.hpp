// A small world for the frame's storage, clock, internet and currency tests: an in-memory store, a fake
// clock, a fake HTTP peer, device facts in a temporary folder, fresh caches, and managers put on objects of
// the persistent scene behind their loading gates.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "support/FakeClock.hpp"
#include "support/FakeHttp.hpp"
#include "support/ManagerObject.hpp"
#include "support/TempDir.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"

namespace dunmere::support {

class FrameTestWorld {
public:
    explicit FrameTestWorld(std::shared_ptr<platform::KeyValueStore> kv = std::make_shared<platform::MemoryKeyValueStore>())
        : store(std::move(kv)),
          clock(std::make_shared<FakeClock>()),
          http(std::make_shared<FakeHttp>()),
          device(std::make_shared<platform::DeviceInfo>(dataDir.Path())) {
        platform::Platform::Reset();
        platform::Platform::SetKeyValues(store);
        platform::Platform::SetClock(clock);
        platform::Platform::SetHttp(http);
        platform::Platform::SetDevice(device);
        frame::PlayerPrefsHelper::ResetForNewStore();
        frame::TimeManager::ResetClockForTests();
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
    }
    ~FrameTestWorld() {
        world.reset();
        frame::PlayerPrefsHelper::ResetForNewStore();
        frame::TimeManager::ResetClockForTests();
        platform::Platform::Reset();
    }

    template <typename T, typename... Args>
    T& AddManager(const std::string& name, frame::LoadingType type, Args&&... args) {
        return AddManagerObject<T>(*world, name, type, std::forward<Args>(args)...);
    }

    // Steps whole seconds of game time in frames of a quarter second.
    void StepSeconds(double seconds) { world->StepFrames(int(seconds * 4 + 0.5), 0.25); }

    TempDir dataDir;
    std::shared_ptr<platform::KeyValueStore> store;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeHttp> http;
    std::shared_ptr<platform::DeviceInfo> device;
    std::unique_ptr<engine::World> world;
};

}  // namespace dunmere::support
