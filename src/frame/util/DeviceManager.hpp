// DeviceManager knows this device's identity and whether it is one of the developers' test devices, which
// lets every log line through, keeps analytics to the log and opens the developer panel.
#pragma once

#include <string>
#include <vector>

#include "frame/Manager.hpp"

namespace dunmere::frame {

class DeviceManager : public Manager<DeviceManager> {
public:
    // Scene data: verbose logging on devices that are not developer devices, and the frame rate the game
    // runs at (set on the engine when the manager starts).
    bool isLogEnable = false;
    int tergetFPS = 60;
    // The developer devices' ids; empty until remote configuration supplies them.
    std::vector<std::string> deviceIds;

    // The device's unique id (made once and kept in the data folder by the platform).
    static std::string GetDeviceID();
    bool IsDeveloper() const;
    // Replaces the developer list and sets the log filter: everything on a developer device or with
    // isLogEnable, otherwise errors only.
    void SetDeviceIds(std::vector<std::string> ids);

protected:
    // Paces the frame loop to tergetFPS.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::frame
