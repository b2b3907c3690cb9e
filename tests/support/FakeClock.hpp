// A clock for tests: every reading is set by the test, and Advance moves the wall and monotonic clocks
// together.
#pragma once

#include "platform/Clock.hpp"

namespace dunmere::support {

class FakeClock : public platform::Clock {
public:
    // Starts at 2024-01-01T12:00:00Z, one hour after boot, in a zone at UTC without daylight saving.
    FakeClock();

    std::optional<int64_t> ElapsedRealtimeMs() const override;
    platform::DateTime UtcNow() const override { return utc_; }
    platform::TimeSpan StandardUtcOffset() const override { return standardOffset_; }
    platform::DateTime LocalNow() const override;

    // Time passes: both clocks move (as they do while the device sleeps).
    void Advance(platform::TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(platform::TimeSpan::FromSeconds(seconds)); }
    // The player changes the wall clock; the monotonic clock stays.
    void SetUtcNow(platform::DateTime utc);
    void SetElapsedRealtimeMs(int64_t ms) { elapsedMs_ = ms; }
    // Standard offset, and the offset in force now (differs while daylight saving is on).
    void SetZone(platform::TimeSpan standardOffset, platform::TimeSpan currentOffset);
    void SetZone(platform::TimeSpan offset) { SetZone(offset, offset); }
    // The monotonic clock cannot be read while this is set.
    void SetMonotonicFailing(bool failing) { monotonicFailing_ = failing; }

private:
    platform::DateTime utc_;
    int64_t elapsedMs_ = 3'600'000;
    platform::TimeSpan standardOffset_;
    platform::TimeSpan currentOffset_;
    bool monotonicFailing_ = false;
};

}  // namespace dunmere::support
