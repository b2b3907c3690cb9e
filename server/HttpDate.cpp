#include "HttpDate.hpp"

#include <cstdio>

#include "platform/DateTime.hpp"

namespace dunmere::server {
namespace {

// Seconds are truncated, not rounded: a clock must never be reported ahead of the real time.
platform::DateTime WholeSecondsUtc(std::chrono::system_clock::time_point when) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
    return platform::DateTime::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(seconds.time_since_epoch()).count());
}

}  // namespace

std::string FormatHttpDate(std::chrono::system_clock::time_point when) { return WholeSecondsUtc(when).ToHttpDate(); }

std::string FormatIsoUtc(std::chrono::system_clock::time_point when) {
    const platform::DateTime utc = WholeSecondsUtc(when);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return text;
}

}  // namespace dunmere::server
