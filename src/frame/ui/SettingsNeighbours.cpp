/*
 * Passes the notifications switch straight to the local notification manager, for reading and
 * writing, so no copy is kept here.
 */
#include "frame/ui/SettingsNeighbours.hpp"

#include "services/LocalNotificationManager.hpp"

namespace dunmere::frame::ui {

bool SettingsNeighbours::IsNotificationOn() { return services::LocalNotificationManager::IsNotificationOn(); }

void SettingsNeighbours::SetNotificationStatus(bool on) { services::LocalNotificationManager::SetNotificationStatus(on); }

}  // namespace dunmere::frame::ui
