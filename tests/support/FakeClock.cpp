/*
 * Keeps a UTC wall time and a separate millisecond count that move together only through Advance,
 * so a test can make them disagree.
 */
#include "FakeClock.hpp"

namespace dunmere::support {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

FakeClock::FakeClock() : utc_(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc) {}

std::optional<int64_t> FakeClock::ElapsedRealtimeMs() const {
    if (monotonicFailing_) return std::nullopt;
    return elapsedMs_;
}

DateTime FakeClock::LocalNow() const {
    // With 12:00 UTC and a current offset of two hours this reads 14:00.
    return DateTime::SpecifyKind(utc_ + currentOffset_, DateTimeKind::Local);
}

void FakeClock::Advance(TimeSpan span) {
    utc_ += span;
    // Integer division: 16.7 ms adds 16.
    elapsedMs_ += span.Ticks() / TimeSpan::TicksPerMillisecond;
}

void FakeClock::SetUtcNow(DateTime utc) {
    utc_ = DateTime::SpecifyKind(utc, DateTimeKind::Utc);
}

void FakeClock::SetZone(TimeSpan standardOffset, TimeSpan currentOffset) {
    standardOffset_ = standardOffset;
    currentOffset_ = currentOffset;
}

}  // namespace dunmere::support
