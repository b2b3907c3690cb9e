// LocalNotificationManager schedules the game's local notifications: nothing while the game is in front;
// each time it goes to the background every pending notification is cancelled and each generator
// schedules afresh, and each time it comes back they are all cancelled. The player's switch
// ("isNotificationOn"; first-run state in ui/switches.json) turns the feature off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/Manager.hpp"
#include "platform/notifications/LocalNotificationService.hpp"
#include "services/notifications/Notifications.hpp"

namespace dunmere::services {

class LocalNotificationManager : public frame::SerializedManager<LocalNotificationManager> {
public:
    static constexpr const char* PREFS_KEY = "isNotificationOn";
    static constexpr const char* CONTENT_FILE = "services/notifications.json";

    struct LocalNotificationConstans {
        static constexpr const char* default_ChannelId = "Notifications";
        static constexpr const char* default_Name = "Notifications";
        static constexpr const char* default_Description = "Notifications";
        static constexpr const char* default_TitleText = "Quillhaven";
        static constexpr const char* default_BodyText = "Let's Play Game.";
        static constexpr const char* default_smallIcon = "small_icon";
        static constexpr const char* default_largeIcon = "large_icon";
    };

    // Scene data: the generators, scheduled in this order.
    std::vector<std::unique_ptr<notifications::BaseNotification>> notifications;
    bool isInit = false;

    // The stored switch, read and written straight in the store (not through the save gate).
    static bool IsNotificationOn();
    static void SetNotificationStatus(bool on);

    void SendNotification(const notifications::BaseNotificationDataSO& data, int seconds);
    void SendNotification(const notifications::BaseNotificationDataSO& data, const std::string& text, int seconds);
    // The service's id, or 0 without scheduling when seconds is 0 or less.
    int64_t SendNotification(const std::string& title, const std::string& body, int64_t seconds,
                             const std::string& smallIcon, const std::string& largeIcon, const std::string& channelId,
                             bool autoCancel);
    void CancelAllNotification();
    template <typename T> T* GetNotification() const {
        for (const auto& n : notifications)
            if (auto* found = dynamic_cast<T*>(n.get())) return found;
        return nullptr;
    }
    // The OS version number (0 when it cannot be read).
    static int GetSDKInt();
    // The generators with the designers' texts; none (logged) when the file cannot be read.
    void LoadContent(const std::string& file = CONTENT_FILE);

    const platform::notifications::LocalNotificationService& Service() const { return service_; }

protected:
    void OnManagerAwake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdate() const override { return false; }

private:
    platform::notifications::LocalNotificationService service_;
};

}  // namespace dunmere::services
