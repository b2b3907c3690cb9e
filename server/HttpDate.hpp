// Formats instants as HTTP dates (IMF-fixdate, always GMT), the form clients read from a `Date` header.
#pragma once

#include <chrono>
#include <string>

namespace dunmere::server {

// "Tue, 29 Dec 2026 06:00:00 GMT". Independent of the process locale and safe to call from any thread.
std::string FormatHttpDate(std::chrono::system_clock::time_point when);

// The same instant as ISO 8601 UTC text to the second ("2026-12-29T06:00:00Z"), for log lines.
std::string FormatIsoUtc(std::chrono::system_clock::time_point when);

}  // namespace dunmere::server
