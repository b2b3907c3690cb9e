// LocalNotificationService stands in for the phone's local notifications: channels, scheduled notifications
// and their cancelling. A desktop shows none, so the pending ones are kept in notifications.json in the data
// folder (what the phone would show, and when) and each call is logged and written as a line of the
// "notifications" service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::platform::notifications {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // high
    bool enableVibration = true;
    bool canShowBadge = false;
    bool enableLights = false;
    bool canBypassDnd = false;
};

struct Notification {
    int64_t id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string fireTime;  // ISO 8601, the game clock's time at which it would show
    bool autoCancel = true;
    std::string intentData;
    std::string channelId;
};
DUNMERE_RECORD(Notification, id, title, text, smallIcon, largeIcon, fireTime, autoCancel, intentData, channelId)

class LocalNotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    void RegisterNotificationChannel(const NotificationChannel& channel);
    // Schedules it and returns its id (counting from 1 in this process).
    int64_t SendNotification(Notification notification, DateTime fireTime);
    void CancelAllNotifications();
    // The pending notifications, oldest first (read back from the data folder).
    std::vector<Notification> Pending() const;

    bool HasPermission() const { return permissionGranted_; }
    void RequestPermission();

private:
    void Store(const std::vector<Notification>& pending) const;

    int64_t nextId_ = 1;
    bool permissionGranted_ = false;
};

}  // namespace dunmere::platform::notifications
