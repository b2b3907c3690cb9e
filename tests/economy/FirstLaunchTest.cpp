#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/store/LogCapture.hpp"
#include "frame/DataManager.hpp"
#include "platform/analytics/EventSink.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;

namespace {

// What a launch of the game in the data folder reported, up to its board, as the currencies' starting
// amounts and the player level's progression, and the values it started with.
struct LaunchReports {
    std::vector<platform::Json> initial;      // resource events "Core" / "Initial"
    std::vector<platform::Json> levels;       // progression events of the player level
    int coins = 0, gems = 0, energy = 0, level = 0;
};

LaunchReports LaunchIn(const std::filesystem::path& dataDir) {
    auto sink = std::make_shared<platform::analytics::MemoryEventSink>();
    platform::analytics::SetSink(sink);
    LaunchReports reports;
    {
        support::GameHarness game({.dataDir = dataDir});
        EXPECT_TRUE(game.BootToBoard());
        reports.coins = frame::DataManager::Coin()->Value();
        reports.gems = frame::DataManager::Gems()->Value();
        reports.energy = frame::DataManager::Energy()->Value();
        reports.level = frame::DataManager::Level()->Value();
    }
    platform::analytics::SetSink(nullptr);
    for (const auto& line : sink->Lines(platform::analytics::GAME_ANALYTICS)) {
        if (line.value("event", "") == "resource" && line.value("itemId", "") == "Initial") reports.initial.push_back(line);
        if (line.value("event", "") == "progression" && line.value("progression01", "") == "XpLevel")
            reports.levels.push_back(line);
    }
    return reports;
}

// The starting amounts and the first level's start are reported by the first launch alone, also when the
// next launch comes before any of those values has changed; the amounts themselves are the same.
TEST(FirstLaunch, StartingAmountsAndTheFirstLevelAreReportedOnceOnly) {
    support::TempDir dir;
    const LaunchReports first = LaunchIn(dir.Path());
    EXPECT_EQ(first.initial.size(), 3u) << "coins, energy and gems (XP starts at nothing, which is not sent)";
    ASSERT_EQ(first.levels.size(), 1u);
    EXPECT_EQ(first.levels[0].value("progressionStatus", ""), "Start");
    EXPECT_EQ(first.levels[0].value("progression02", ""), "1");

    const LaunchReports second = LaunchIn(dir.Path());
    EXPECT_TRUE(second.initial.empty()) << platform::Json(second.initial).dump();
    EXPECT_TRUE(second.levels.empty()) << platform::Json(second.levels).dump();
    EXPECT_EQ(std::vector<int>({second.coins, second.gems, second.energy, second.level}),
              std::vector<int>({first.coins, first.gems, first.energy, first.level}));
}

}  // namespace
