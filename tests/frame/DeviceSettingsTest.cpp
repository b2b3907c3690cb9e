/*
 * Checks the effect of the device manager on two process-wide settings: which log lines pass, and
 * the length of a frame. Start puts a configured manager into the world and Stop removes it, so
 * several set-ups can follow one another in one test. The log rows then hand over a list of
 * developer device ids, against which the manager compares its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/headless/HeadlessBackend.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/util/DeviceManager.hpp"
#include "platform/Log.hpp"

using namespace dunmere;
using frame::DeviceManager;

namespace {

class DeviceSettings : public ::testing::Test {
protected:
    // The object is inactive while the fields are set, so the manager wakes with the wanted values
    // and not with its defaults.
    DeviceManager& Start(int targetFps = 60, bool logEnabled = false) {
        engine::GameObject* go = w.world->PersistentScene().CreateGameObject("DeviceManager");
        go->SetActive(false);
        auto& manager = go->AddComponent<DeviceManager>();
        manager.tergetFPS = targetFps;
        manager.isLogEnable = logEnabled;
        go->SetActive(true);
        return manager;
    }
    // Gone at the end of the frame, so that the next Start registers a new one.
    void Stop(DeviceManager& manager) {
        manager.gameObject().Destroy();
        // A step of zero seconds completes the destruction without moving game time.
        w.world->Step(0.0);
    }
    // The log filter belongs to the whole process, so it is opened again for the tests that
    // follow.
    void TearDown() override {
        platform::SetLogFilter(platform::LogFilter::Everything);
        platform::SetUpLog();
    }
    support::FrameTestWorld w;
};

TEST_F(DeviceSettings, LogKeepsOnlyErrorsOnOrdinaryDevices) {
    struct Row {
        const char* what;
        bool listed;
        bool logEnabled;
        bool everything;
    };
    const Row rows[] = {
        {"an ordinary device", false, false, false},
        {"an ordinary device with logging on", false, true, true},
        {"a developer device", true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::SetUpLog(spdlog::level::info);
        DeviceManager& device = Start(60, r.logEnabled);
        // The list is never empty here, so an ordinary device is one that is absent from a real
        // list.
        std::vector<std::string> ids = {"someone-else"};
        if (r.listed) ids.push_back(DeviceManager::GetDeviceID());
        device.SetDeviceIds(ids);
        EXPECT_EQ(device.IsDeveloper(), r.listed);
        const auto* log = spdlog::default_logger_raw();
        EXPECT_EQ(log->should_log(spdlog::level::info), r.everything);
        // Warnings are held back together with the information lines; errors and critical lines
        // pass in all rows.
        EXPECT_EQ(log->should_log(spdlog::level::warn), r.everything);
        EXPECT_TRUE(log->should_log(spdlog::level::err));
        EXPECT_TRUE(log->should_log(spdlog::level::critical));
        Stop(device);
    }
}

TEST_F(DeviceSettings, DeviceListedLaterGetsEveryLineBack) {
    platform::SetUpLog(spdlog::level::debug);
    DeviceManager& device = Start();
    device.SetDeviceIds({});
    EXPECT_FALSE(spdlog::default_logger_raw()->should_log(spdlog::level::warn));
    // Lifting the filter brings back the debug level chosen at the start of the test, not some
    // fixed level.
    device.SetDeviceIds({DeviceManager::GetDeviceID()});
    EXPECT_TRUE(spdlog::default_logger_raw()->should_log(spdlog::level::debug));
}

TEST_F(DeviceSettings, TargetFrameRateSetsTheStepOfEveryFrame) {
    engine::headless::HeadlessBackend backend;
    for (int fps : {60, 30, 120}) {
        SCOPED_TRACE(fps);
        DeviceManager& device = Start(fps);
        EXPECT_EQ(engine::Time::targetFrameRate, fps);
        backend.RunFrames(*w.world, 2);
        // The step follows from the target rate and not from real time: 60 frames per second give
        // exactly 1/60 s.
        EXPECT_DOUBLE_EQ(engine::Time::unscaledDeltaTime, 1.0 / fps);
        Stop(device);
    }
    engine::Audio::SetBackend(nullptr);
}

}  // namespace
