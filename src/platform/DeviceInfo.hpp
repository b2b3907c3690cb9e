// Facts about the device: its unique and advertising ids (made once and kept), OS version and network state.
#pragma once

#include <filesystem>
#include <string>

namespace dunmere::platform {

class DeviceInfo {
public:
    static constexpr const char* FILE_NAME = "device.json";
    static constexpr int DEFAULT_OS_VERSION = 34;

    // Reads the ids from <dataDir>/device.json, or makes them (random UUID v4) and writes the file. A file
    // that does not parse is kept aside as device.json.corrupt-<UTC time> (logged) and new ids are made.
    explicit DeviceInfo(std::filesystem::path dataDir);

    const std::string& UniqueId() const { return uniqueId_; }
    const std::string& AdvertisingId() const { return advertisingId_; }

    // The OS version number (like the phone's SDK level), set from the configuration.
    int OsVersion() const { return osVersion_; }
    void SetOsVersion(int version) { osVersion_ = version; }

    // Whether the device reports a network (mobile data or a local network); the game asks before it checks
    // the internet. A desktop has one unless the configuration or a test says otherwise.
    bool IsNetworkReachable() const { return networkReachable_; }
    void SetNetworkReachable(bool reachable) { networkReachable_ = reachable; }

    // A random version-4 UUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex.
    static std::string NewUuid();

private:
    std::string uniqueId_;
    std::string advertisingId_;
    int osVersion_ = DEFAULT_OS_VERSION;
    bool networkReachable_ = true;
};

}  // namespace dunmere::platform
