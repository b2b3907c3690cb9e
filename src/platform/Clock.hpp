// The device's clocks: the monotonic clock that keeps counting in sleep, the UTC wall clock and the local
// zone.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/DateTime.hpp"

namespace dunmere::platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the device booted, counting time spent asleep (CLOCK_BOOTTIME; the phone's
    // elapsedRealtime). nullopt when the clock cannot be read, so that callers can fall back to the wall
    // clock.
    virtual std::optional<int64_t> ElapsedRealtimeMs() const = 0;
    // The wall clock in UTC (kind Utc). The player can change it; the monotonic clock they cannot.
    virtual DateTime UtcNow() const = 0;
    // The device zone's standard offset from UTC, without daylight saving (west of UTC is negative).
    virtual TimeSpan StandardUtcOffset() const = 0;
    // The device's local wall time now, daylight saving included (kind Local).
    virtual DateTime LocalNow() const = 0;

    std::optional<TimeSpan> ElapsedRealtime() const {
        auto ms = ElapsedRealtimeMs();
        if (!ms) return std::nullopt;
        return TimeSpan(*ms * TimeSpan::TicksPerMillisecond);
    }
    DateTime LocalDate() const { return LocalNow().Date(); }
    platform::DayOfWeek LocalDayOfWeek() const { return LocalNow().DayOfWeek(); }
};

// The real clocks of this machine; the zone is the process's (TZ or /etc/localtime).
class SystemClock : public Clock {
public:
    std::optional<int64_t> ElapsedRealtimeMs() const override;
    DateTime UtcNow() const override;
    TimeSpan StandardUtcOffset() const override;
    DateTime LocalNow() const override;
};

}  // namespace dunmere::platform
