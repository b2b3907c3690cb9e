/*
 * Ties the notification generators to the application's life cycle and passes what is to be sent
 * on to the platform service. LoadContent fills the generator list, waking registers the channel
 * and sets isInit, and a pause then runs each generator. The shorter SendNotification overloads
 * fill in text, icons and channel and end in the longest one, which alone schedules.
 */
#include "services/LocalNotificationManager.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "frame/SwitchDefaults.hpp"
#include "frame/TimeManager.hpp"
#include "platform/JsonParse.hpp"
#include "platform/Platform.hpp"

namespace dunmere::services {

using Constants = LocalNotificationManager::LocalNotificationConstans;
using platform::Json;

namespace {
// The small icon is drawn from the large one from OS version 29 on.
constexpr int LARGE_SMALL_ICON_FROM = 29;
}  // namespace

// The switch's default applies while nothing is stored; a stored value other than 1 reads as off.
bool LocalNotificationManager::IsNotificationOn() { return platform::Platform::KeyValues().GetInt(PREFS_KEY, frame::SwitchDefaults::Get().notifications ? 1 : 0) == 1; }

void LocalNotificationManager::SetNotificationStatus(bool on) {
    platform::Platform::KeyValues().SetInt(PREFS_KEY, on ? 1 : 0);
}

int LocalNotificationManager::GetSDKInt() { return platform::Platform::Device().OsVersion(); }

void LocalNotificationManager::OnManagerAwake() {
    CancelAllNotification();
    // The channel is registered before isInit opens the way for OnApplicationPause, so the
    // generators do not run ahead of it.
    service_.RegisterNotificationChannel({Constants::default_ChannelId, Constants::default_Name,
                                          Constants::default_Description});
    isInit = true;
    // The answer is not awaited; isInit is set whatever the player decides.
    if (!service_.HasPermission()) service_.RequestPermission();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (focused && IsNotificationOn()) CancelAllNotification();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!paused || !IsNotificationOn() || !isInit) return;
    // Clearing first keeps repeated pauses from piling up copies of the same notifications.
    CancelAllNotification();
    if (!IsNotificationOn()) return;
    for (const auto& generator : notifications) generator->GenerateNotification();
}

void LocalNotificationManager::SendNotification(const notifications::BaseNotificationDataSO& data, int seconds) {
    SendNotification(data, data.text, seconds);
}

void LocalNotificationManager::SendNotification(const notifications::BaseNotificationDataSO& data, const std::string& text,
                                                int seconds) {
    // Version 28 still gets the small icon's own image; version 29 gets the large one in both
    // places.
    const char* small = GetSDKInt() >= LARGE_SMALL_ICON_FROM ? Constants::default_largeIcon : Constants::default_smallIcon;
    SendNotification(data.title, text, seconds, small, Constants::default_largeIcon, Constants::default_ChannelId, true);
}

int64_t LocalNotificationManager::SendNotification(const std::string& title, const std::string& body, int64_t seconds,
                                                   const std::string& smallIcon, const std::string& largeIcon,
                                                   const std::string& channelId, bool autoCancel) {
    if (seconds <= 0) return 0;
    platform::notifications::Notification n;
    n.title = title;
    n.text = body;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    n.autoCancel = autoCancel;
    n.intentData = Constants::default_ChannelId;
    n.channelId = channelId;
    // The delay becomes a point in time on the game's clock: 3600 seconds asked for at 10:00 is
    // due at 11:00.
    return service_.SendNotification(std::move(n), frame::TimeManager::Now() + platform::TimeSpan::FromSeconds(double(seconds)));
}

void LocalNotificationManager::CancelAllNotification() { service_.CancelAllNotifications(); }

void LocalNotificationManager::LoadContent(const std::string& file) {
    // Emptied before the read, so a failed load leaves no generators from an earlier one.
    notifications.clear();
    const auto text = data::ReadContentFile(file, "the notification texts");
    if (!text) return;
    // Text that does not parse becomes a null value, which the object test below rejects with the
    // same message.
    const Json content = platform::ParseJson(*text).value_or(Json());
    if (!content.is_object()) {
        spdlog::error("{}: expected an object; no notification is scheduled", file);
        return;
    }
    const auto read = [&](const char* key, auto& into) {
        // A missing key is no error: the generator is still added, with its data as constructed.
        if (!content.contains(key)) return;
        std::string error;
        if (!platform::ReadJson(content[key], into, &error)) spdlog::error("{}: {}: {}; left out", file, key, error);
    };
    auto daily = std::make_unique<notifications::DailyNudgeNotification>();
    read("dailyNudges", daily->notificationDatas);
    auto fixed = std::make_unique<notifications::FixHourNotification>();
    read("fixHour", fixed->notificationDatas);
    auto energy = std::make_unique<notifications::EnergyRefillNotification>();
    read("energyRefill", energy->notificationData);
    auto source = std::make_unique<notifications::SourceCoolDownNotification>();
    read("sourceCoolDown", source->notificationData);
    // This is the order in which a pause runs them.
    notifications.push_back(std::move(daily));
    notifications.push_back(std::move(fixed));
    notifications.push_back(std::move(energy));
    notifications.push_back(std::move(source));
}

}  // namespace dunmere::services
