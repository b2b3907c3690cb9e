/*
 * Checks the machine clock and the process-wide Platform services. The SystemClock cases switch
 * the process to several time zones through WithZone and compare the offsets read there, then hold
 * the clocks against the standard library's. The Platform case uses the default services in a
 * temporary folder first, then installs a fake clock and reads it back through the static
 * accessors. TZ and Platform are shared by the whole process, so the cases put both back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/Clock.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "support/FakeClock.hpp"
#include "support/TempDir.hpp"

using namespace dunmere::platform;

namespace {

// Runs the body with TZ set to a POSIX zone rule (no zone database needed), then restores the zone.
void WithZone(const char* tz, const std::function<void()>& body) {
    const char* old = getenv("TZ");
    // The text is copied because the setenv below may invalidate the pointer getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("TZ", tz, 1);
    // The C library takes up the changed variable here; both changes of TZ are followed by this
    // call.
    tzset();
    body();
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(SystemClock, StandardOffsetIgnoresDaylightSaving) {
    struct Case {
        const char* tz;
        TimeSpan standard;
    };
    // POSIX offsets count westwards, so EST5 means UTC-5 and IST-5:30 means UTC+5:30.
    const Case cases[] = {
        {"UTC0", TimeSpan::Zero},
        {"EST5EDT,M3.2.0,M11.1.0", -TimeSpan(5, 0, 0)},        // daylight saving in the northern summer
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", TimeSpan(10, 0, 0)},  // and in the southern summer
        {"IST-5:30", TimeSpan(5, 30, 0)},
        {"<-04>4", -TimeSpan(4, 0, 0)},
    };
    SystemClock clock;
    for (const Case& c : cases) {
        WithZone(c.tz, [&] { EXPECT_EQ(clock.StandardUtcOffset(), c.standard) << c.tz; });
    }
    WithZone("IST-5:30", [&] {
        // The two clocks are read one after the other, hence a tolerance of 0.01 hours, or 36
        // seconds.
        const TimeSpan shift = clock.LocalNow() - clock.UtcNow();
        EXPECT_NEAR(shift.TotalHours(), 5.5, 0.01);
        EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
    });
}

TEST(SystemClock, ReadsTheMachineClocks) {
    SystemClock clock;
    const auto a = clock.ElapsedRealtimeMs();
    ASSERT_TRUE(a);
    EXPECT_GE(*clock.ElapsedRealtimeMs(), *a);
    const auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    EXPECT_NEAR(static_cast<double>(clock.UtcNow().ToUnixMilliseconds()), static_cast<double>(unixMs.count()),
                5000);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(Platform, InjectedServicesAndDefaultsInTheDataFolder) {
    dunmere::support::TempDir dir;
    Platform::Reset();
    Platform::Paths().SetDataDir(dir / "data");
    Platform::KeyValues().SetInt("SessionCount", 3);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / SqliteKeyValueStore::FILE_NAME));
    EXPECT_EQ(Platform::Clock().UtcNow().Kind(), DateTimeKind::Utc);

    auto fake = std::make_shared<dunmere::support::FakeClock>();
    Platform::SetClock(fake);
    // The first offset is the standard one, the second the one in force: 12:01:30 UTC becomes
    // 09:01:30 local.
    fake->SetZone(TimeSpan(-4, 0, 0), TimeSpan(-3, 0, 0));
    fake->Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Platform::Clock().UtcNow(), DateTime(2024, 1, 1, 12, 1, 30));
    EXPECT_EQ(Platform::Clock().ElapsedRealtimeMs(), 3'690'000);
    EXPECT_EQ(Platform::Clock().StandardUtcOffset().ToString(), "-04:00:00");
    EXPECT_EQ(Platform::Clock().LocalNow(), DateTime(2024, 1, 1, 9, 1, 30));
    fake->SetMonotonicFailing(true);
    EXPECT_FALSE(Platform::Clock().ElapsedRealtime());
    Platform::Reset();
}

}  // namespace
