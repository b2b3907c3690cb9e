/*
 * Tests how long before a daily nudge is due, and which local notifications wait while the game is
 * in the background. The parameterised cases call the time calculation directly with fixed times.
 * The other tests boot a whole game to the board, drive pause and focus through its world, and
 * read the manager's pending list after each step. Expected times come from the game clock, and
 * the device's OS version and the player's energy decide the icon and the fourth notice.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/DataManager.hpp"
#include "frame/TimeManager.hpp"
#include "platform/DeviceInfo.hpp"
#include "platform/Platform.hpp"
#include "services/LocalNotificationManager.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

namespace dunmere {
namespace {

using services::LocalNotificationManager;
using services::notifications::DailyNudgeNotification;

struct NudgeCase {
    const char* name;
    int hour, minute;  // the time of the pause
    int nudgeHour;
    // The expected wait from the pause to the next nudge, in seconds.
    int seconds;
};
class DailyNudge : public testing::TestWithParam<NudgeCase> {};

// A nudge whose hour has passed today is scheduled for tomorrow.
TEST_P(DailyNudge, IsScheduledAtItsHourTodayOrTomorrow) {
    const NudgeCase& c = GetParam();
    EXPECT_EQ(DailyNudgeNotification::SecondsUntilHour(platform::DateTime(2026, 12, 29, c.hour, c.minute, 0), c.nudgeHour),
              c.seconds);
}

// Passed: 21:30 to 20:00 the next day is 22 h 30 min, 81000 s. Midnight: hour 0 seen from 23:00 is
// one hour away, across the date change. RightNow: a pause exactly on the hour gives 0, not a full
// day.
INSTANTIATE_TEST_SUITE_P(Hours, DailyNudge,
                         testing::Values(NudgeCase{"Passed", 21, 30, 20, 22 * 3600 + 1800},
                                         NudgeCase{"Later", 21, 30, 22, 1800},
                                         NudgeCase{"Midnight", 23, 0, 0, 3600},
                                         NudgeCase{"RightNow", 20, 0, 20, 0}),
                         support::CaseName{});

std::vector<std::string> Titles(const LocalNotificationManager& manager) {
    std::vector<std::string> titles;
    // Sixteen characters of the ISO time keep the date, the T, the hour and the minute.
    for (const auto& n : manager.Service().Pending()) titles.push_back(n.title + " @" + n.fireTime.substr(0, 16));
    return titles;
}

// Going to the background schedules the nudges and the energy notice from the game clock; coming back
// cancels them; with the switch off a pause schedules nothing.
TEST(LocalNotifications, ScheduledOnBackgroundAndCancelledOnReturn) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto* manager = LocalNotificationManager::Instance();
    ASSERT_TRUE(manager && manager->isInit);
    frame::DataManager::Instance()->Subtract(3, 5);  // five units of energy to refill
    // Taken from the game clock rather than the machine's, and cut to the ten characters of the
    // date, so it can be compared with the scheduled times below.
    const std::string today = frame::TimeManager::Now().ToIsoString().substr(0, 10);
    EXPECT_TRUE(manager->Service().Pending().empty());

    game.world().SetApplicationPaused(true);
    const auto pending = manager->Service().Pending();
    ASSERT_EQ(pending.size(), 4u) << testing::PrintToString(Titles(*manager));
    EXPECT_EQ(pending[0].title, "Your orders are waiting");
    EXPECT_FALSE(pending[0].fireTime.starts_with(today)) << "nine has passed: tomorrow's " << pending[0].fireTime;
    // Still today, so this test relies on a game clock that stands after nine and not after 19:00.
    EXPECT_EQ(pending[1].fireTime.substr(0, 16), today + "T19:00");
    EXPECT_EQ(pending[2].title, "Dunmere misses you");
    EXPECT_EQ(pending[3].title, "Energy full!");
    const auto refill = platform::DateTime::ParseIso(pending[3].fireTime);
    ASSERT_TRUE(refill);
    // Each missing unit takes 120 s to refill, so five give 600 s; one second of tolerance covers
    // rounding.
    EXPECT_NEAR((*refill - frame::TimeManager::Now()).TotalSeconds(), 5 * 120, 1);
    EXPECT_EQ(pending[3].smallIcon, "large_icon") << "OS version 34 draws the small icon from the large one";
    EXPECT_EQ(pending[3].channelId, "Notifications");

    game.world().SetApplicationPaused(false);
    game.world().SetApplicationFocus(true);
    EXPECT_TRUE(manager->Service().Pending().empty());

    LocalNotificationManager::SetNotificationStatus(false);
    // The default of 1 makes a missing key fail here, so the switch must really have been stored
    // as 0.
    EXPECT_EQ(platform::Platform::KeyValues().GetInt("isNotificationOn", 1), 0);
    game.world().SetApplicationFocus(false);
    game.world().SetApplicationPaused(true);
    // The list was already empty before this pause, so anything found here would have been
    // scheduled with the switch off.
    EXPECT_TRUE(manager->Service().Pending().empty());
}

// Full energy makes no energy notice, and an older OS keeps the small icon.
TEST(LocalNotifications, FullEnergyGivesNoNoticeAndOldSystemsKeepTheSmallIcon) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    // Set before the pause, because the pause is what builds the notifications and picks their
    // icons.
    platform::Platform::Device().SetOsVersion(28);
    game.world().SetApplicationPaused(true);
    const auto pending = LocalNotificationManager::Instance()->Service().Pending();
    ASSERT_EQ(pending.size(), 3u);
    for (const auto& n : pending) {
        EXPECT_NE(n.title, "Energy full!");
        EXPECT_EQ(n.smallIcon, "small_icon");
    }
}

}  // namespace
}  // namespace dunmere
