/*
 * Keeps scheduled notifications as a JSON list in the data folder and reports each call to the
 * event sink. The file is the only copy of the list: scheduling reads it whole, appends one entry
 * and writes it back, and cancelling writes an empty list.
 */
#include "platform/notifications/LocalNotificationService.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <spdlog/spdlog.h>

#include "platform/Platform.hpp"
#include "platform/analytics/EventSink.hpp"

namespace dunmere::platform::notifications {

namespace {
std::filesystem::path File() { return Platform::Paths().DataFile(LocalNotificationService::FILE_NAME); }

void Line(std::string_view event, Json fields = Json::object()) {
    Json e{{"event", event}};
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    analytics::WriteEvent(analytics::NOTIFICATIONS, e);
}
}  // namespace

void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    spdlog::info("notifications: channel \"{}\" registered", channel.id);
    Line("channel", Json{{"id", channel.id}, {"importance", channel.importance}});
}

int64_t LocalNotificationService::SendNotification(Notification notification, DateTime fireTime) {
    // The id and fire time passed in are overwritten. Ids continue after a cancel but restart with
    // a new object, while the file may still hold entries from an earlier run.
    notification.id = nextId_++;
    notification.fireTime = fireTime.ToIsoString();
    spdlog::info("notifications: \"{}\" - \"{}\" at {}", notification.title, notification.text, notification.fireTime);
    Line("schedule", ToJson(notification));
    auto pending = Pending();
    // Entries stand in the order of scheduling, not of fire time, and stay listed after that time
    // has passed.
    pending.push_back(notification);
    Store(pending);
    return notification.id;
}

void LocalNotificationService::CancelAllNotifications() {
    Line("cancel_all");
    Store({});
}

std::vector<Notification> LocalNotificationService::Pending() const {
    std::ifstream in(File(), std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto pending = FromJsonText<std::vector<Notification>>(text.str(), &error);
    if (!pending) {
        // The unreadable file stays in place until the next Store overwrites it.
        spdlog::warn("notifications: {} does not read ({}); it is started anew", File().string(), error);
        return {};
    }
    return std::move(*pending);
}

void LocalNotificationService::RequestPermission() {
    // A desktop asks nobody: the request is granted, as a player who allows it would.
    permissionGranted_ = true;
    // The grant is not saved, and SendNotification does not look at it, so a caller that depends
    // on it has to ask HasPermission.
    Line("permission", Json{{"granted", true}});
}

void LocalNotificationService::Store(const std::vector<Notification>& pending) const {
    std::error_code error;
    if (!std::filesystem::is_directory(Platform::Paths().DataDir(), error)) return;
    // Truncating is right because the list passed in is always the complete one.
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    if (!out || !(out << ToJsonText(pending))) spdlog::warn("notifications: cannot write {}", File().string());
}

}  // namespace dunmere::platform::notifications
