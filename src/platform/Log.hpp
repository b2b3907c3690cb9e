// The game's log: plain text lines through spdlog, the filter that keeps only errors on players' devices,
// and the switch that silences it altogether (benchmarks).
#pragma once

#include <spdlog/spdlog.h>

namespace dunmere::platform {

// Sends the default logger's lines to standard error as "[HH:MM:SS.mmm] [level] text", without colours.
// Safe to call more than once; the last level wins.
void SetUpLog(spdlog::level::level_enum level = spdlog::level::info);

// What the log lets through: every line from the set-up level on, or errors (and critical faults) only.
// The game keeps only errors on devices that are not listed as developer devices.
enum class LogFilter { Everything, ErrorsOnly };
void SetLogFilter(LogFilter filter);
LogFilter CurrentLogFilter();

// Silenced, no line is written at any level; unsilenced, the level and filter from before come back.
void SetLogSilenced(bool silenced);
bool IsLogSilenced();

}  // namespace dunmere::platform
