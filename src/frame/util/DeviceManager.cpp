#include "frame/util/DeviceManager.hpp"

#include <algorithm>
#include <fstream>
#include <random>

#include <spdlog/spdlog.h>

#include "platform/Log.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame {

std::string DeviceManager::GetDeviceID() {
    static std::string id;
    if (!id.empty()) return id;
    const auto& paths = platform::Platform::Paths();
    const auto file = paths.DataFile("device-id");
    if (std::ifstream in(file); in && std::getline(in, id) && !id.empty()) return id;
    std::random_device rd;
    static constexpr char hex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    if (paths.EnsureDataDir()) {
        std::ofstream out(file);
        out << id << '\n';
        if (!out) spdlog::warn("the device id cannot be kept in {}", file.string());
    }
    return id;
}

bool DeviceManager::IsDeveloper() const {
    return std::find(deviceIds.begin(), deviceIds.end(), GetDeviceID()) != deviceIds.end();
}

void DeviceManager::SetDeviceIds(std::vector<std::string> ids) {
    spdlog::info("Device ID: {}", GetDeviceID());
    deviceIds = std::move(ids);
    platform::SetLogSilenced(!(IsDeveloper() || isLogEnable));
}

}  // namespace dunmere::frame
