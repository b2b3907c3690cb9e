// SettingsNeighbours is the notifications switch as the settings popup sees it ("isNotificationOn", 1 = on,
// on by default), kept here until the local notifications have their own manager.
#pragma once

namespace dunmere::frame::ui {

class SettingsNeighbours {
public:
    static constexpr const char* NOTIFICATION_KEY = "isNotificationOn";

    static bool IsNotificationOn();
    static void SetNotificationStatus(bool on);
};

}  // namespace dunmere::frame::ui
