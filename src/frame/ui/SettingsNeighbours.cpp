#include "frame/ui/SettingsNeighbours.hpp"

#include "frame/PlayerPrefsHelper.hpp"

namespace dunmere::frame::ui {

bool SettingsNeighbours::IsNotificationOn() { return PlayerPrefsHelper::GetInt(NOTIFICATION_KEY, 1) == 1; }

void SettingsNeighbours::SetNotificationStatus(bool on) { PlayerPrefsHelper::SetInt(NOTIFICATION_KEY, on ? 1 : 0); }

}  // namespace dunmere::frame::ui
