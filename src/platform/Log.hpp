// The game's log: plain text lines through spdlog, and the switch that silences it on players' devices.
#pragma once

#include <spdlog/spdlog.h>

namespace dunmere::platform {

// Sends the default logger's lines to standard error as "[HH:MM:SS.mmm] [level] text", without colours.
// Safe to call more than once; the last level wins.
void SetUpLog(spdlog::level::level_enum level = spdlog::level::info);

// Silenced, no line is written at any level; unsilenced, the level from before comes back. The game silences
// the log on devices that are not listed as developer devices.
void SetLogSilenced(bool silenced);
bool IsLogSilenced();

}  // namespace dunmere::platform
