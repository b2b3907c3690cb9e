// SettingsNeighbours is the notifications switch as the settings popup sees it ("isNotificationOn", 1 = on,
// on by default), held by the local notifications.
#pragma once

namespace dunmere::frame::ui {

class SettingsNeighbours {
public:
    static constexpr const char* NOTIFICATION_KEY = "isNotificationOn";

    static bool IsNotificationOn();
    static void SetNotificationStatus(bool on);
};

}  // namespace dunmere::frame::ui
