// The catalogue entries of the analytics and platform service managers of the boot scene.
#pragma once

namespace dunmere::services {

// Registers "AnalyticsManager" (the manager with its three service wrappers on one object) and
// "FirebaseManager" (with the remote configuration and its consumers from content) and
// "LocalNotificationManager" (with its generators and their texts from content).
void RegisterServiceManagers();

}  // namespace dunmere::services
