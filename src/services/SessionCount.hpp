// The launch counter of the device day, read by the daily tasks' automatic opening. The start-up gates
// own it; until they count launches themselves, the daily task manager counts each launch it starts in
// their stored form ("LastSessionID" starting with the launch's local date, "SessionCount" from 1).
#pragma once

namespace dunmere::services {

// Launches on the current device day, counting from 1.
int SessionCount();
// Counts this launch: once per launch.
void CountSession();

}  // namespace dunmere::services
