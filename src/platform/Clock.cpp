#include "platform/Clock.hpp"

#include <time.h>

#include <chrono>

namespace dunmere::platform {

std::optional<int64_t> SystemClock::ElapsedRealtimeMs() const {
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return std::nullopt;
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

DateTime SystemClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemClock::StandardUtcOffset() const {
    // Midwinter of one hemisphere is midsummer of the other: of 1 January and 1 July, the one without
    // daylight saving carries the standard offset. A zone with daylight saving all year keeps the smaller
    // offset.
    const time_t now = time(nullptr);
    tm today{};
    localtime_r(&now, &today);
    long best = 0;
    bool found = false;
    for (int month : {0, 6}) {
        tm probe{};
        probe.tm_year = today.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        probe.tm_isdst = -1;
        const time_t t = mktime(&probe);
        tm local{};
        localtime_r(&t, &local);
        if (local.tm_isdst == 0) return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
        if (!found || local.tm_gmtoff < best) best = local.tm_gmtoff;
        found = true;
    }
    return TimeSpan(best * TimeSpan::TicksPerSecond);
}

DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const time_t now = static_cast<time_t>(utc.ToUnixMilliseconds() / 1000);
    tm local{};
    localtime_r(&now, &local);
    return DateTime::SpecifyKind(utc.AddSeconds(static_cast<double>(local.tm_gmtoff)), DateTimeKind::Local);
}

}  // namespace dunmere::platform
