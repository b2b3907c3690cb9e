/*
 * Compares the device's id with the developer list to choose the log filter, and sets the engine's
 * frame rate when the manager starts.
 */
#include "frame/util/DeviceManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Time.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame {

std::string DeviceManager::GetDeviceID() { return platform::Platform::Device().UniqueId(); }

bool DeviceManager::IsDeveloper() const {
    return std::find(deviceIds.begin(), deviceIds.end(), GetDeviceID()) != deviceIds.end();
}

void DeviceManager::SetDeviceIds(std::vector<std::string> ids) {
    // Logged before the new filter applies, which may let errors through and nothing else.
    spdlog::info("Device ID: {}", GetDeviceID());
    // The list must be stored before IsDeveloper searches it below.
    deviceIds = std::move(ids);
    platform::SetLogFilter(IsDeveloper() || isLogEnable ? platform::LogFilter::Everything : platform::LogFilter::ErrorsOnly);
}

void DeviceManager::OnManagerAwake() { engine::Time::targetFrameRate = tergetFPS; }

}  // namespace dunmere::frame
