#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/AdLimitConfigsData.hpp"
#include "economy/store/LogCapture.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using economy::AdPlacement;
using economy::ads::AdLimitManager;
using frame::LoadingType;
using platform::DateTime;
using platform::TimeSpan;

namespace {

std::shared_ptr<data::AdLimitConfigsData> Limits(int maxAdCount, int minutes) {
    auto config = std::make_shared<data::AdLimitConfigsData>();
    config->adLimitConfigDatas[AdPlacement::ClaimBubble] = {maxAdCount, minutes};
    config->adLimitConfigDatas[AdPlacement::SourceRecharge] = {2, 1440};
    return config;
}

// One launch of the game over a kept store: the clock anchored at `serverNow`, the limits loaded in the
// manager's first frame.
struct Launch {
    Launch(std::shared_ptr<platform::KeyValueStore> kv, DateTime serverNow, std::shared_ptr<data::AdLimitConfigsData> config)
        : w(std::move(kv)) {
        w.AddManager<frame::TimeManager>("TimeManager", LoadingType::Auto);
        frame::TimeManager::StartTimer(serverNow);
        frame::PlayerPrefsHelper::SetSaveData(true);
        limits = &w.AddManager<AdLimitManager>("AdLimitManager", LoadingType::Auto, std::move(config));
        w.world->StepFrames(1);
    }
    void Watch(int times) {
        for (int i = 0; i < times; ++i) limits->OnAdWatched(AdPlacement::ClaimBubble);
    }
    bool Available() { return limits->IsAdAvailable(AdPlacement::ClaimBubble); }
    economy::ads::AdLimitPlayerData Saved() const {
        auto record = platform::FromJsonText<economy::ads::AdsLimitPlayerData>(w.store->GetString(AdLimitManager::PREFS_KEY));
        return record ? record->adLimitPlayerDatas[AdPlacement::ClaimBubble] : economy::ads::AdLimitPlayerData{};
    }

    support::FrameTestWorld w;
    AdLimitManager* limits = nullptr;
};

struct PeriodCase {
    const char* name;
    int maxAdCount;
    int minutes;
    DateTime start;
    DateTime reset;  // the boundary the watched-out placement opens again at
};

class AdLimitPeriods : public testing::TestWithParam<PeriodCase> {};

// Watching the placement out closes it until its slot boundary, in the same launch and across a restart.
TEST_P(AdLimitPeriods, WatchedOutPlacementOpensAtItsBoundary) {
    const PeriodCase& c = GetParam();
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    {
        Launch game(kv, c.start, Limits(c.maxAdCount, c.minutes));
        EXPECT_TRUE(game.Available());
        EXPECT_EQ(game.Saved().adCount, c.maxAdCount);
        EXPECT_EQ(game.Saved().nextLimitRefresh, c.reset);
        game.Watch(c.maxAdCount);
        EXPECT_FALSE(game.Available());
        game.w.clock->Advance(c.reset - c.start - TimeSpan::FromSeconds(1));
        EXPECT_FALSE(game.Available()) << "a second before the boundary";
    }
    {
        Launch restarted(kv, c.reset - TimeSpan::FromSeconds(30), Limits(c.maxAdCount, c.minutes));
        EXPECT_FALSE(restarted.Available()) << "the restart keeps the watched-out count";
        restarted.w.clock->AdvanceSeconds(30);
        EXPECT_TRUE(restarted.Available()) << "at the boundary";
        EXPECT_EQ(restarted.Saved().adCount, c.maxAdCount);
    }
    {
        Launch later(kv, c.reset + TimeSpan::FromDays(3), Limits(c.maxAdCount, c.minutes));
        later.Watch(c.maxAdCount);
        EXPECT_FALSE(later.Available()) << "the reset pass at loading gave a full count for the new period";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, AdLimitPeriods,
    testing::Values(PeriodCase{"Daily", 3, 1440, DateTime(2026, 6, 1, 14, 10, 0), DateTime(2026, 6, 2, 0, 0, 0)},
                    PeriodCase{"SixHoursAfternoon", 2, 360, DateTime(2026, 6, 1, 14, 10, 0), DateTime(2026, 6, 1, 18, 0, 0)},
                    PeriodCase{"SixHoursLateEvening", 1, 360, DateTime(2026, 6, 1, 23, 30, 0), DateTime(2026, 6, 2, 0, 0, 0)}),
    support::CaseName{});

// The record's layout marker: written with the very first record, so the second launch keeps the counts; a
// record stored without it (an older layout) starts again full, once.
TEST(AdLimits, LayoutMarkerKeepsCountsFromTheFirstLaunchAndReplacesOlderRecordsOnce) {
    const DateTime noon(2026, 6, 1, 12, 0, 0);
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    {
        Launch fresh(kv, noon, Limits(3, 1440));
        fresh.Watch(2);
        EXPECT_EQ(kv->GetString(AdLimitManager::LAYOUT_KEY), "Done");
    }
    {
        Launch second(kv, noon + TimeSpan::FromMinutes(5), Limits(3, 1440));
        EXPECT_EQ(second.Saved().adCount, 1);
    }
    kv->DeleteKey(AdLimitManager::LAYOUT_KEY);
    {
        Launch migrated(kv, noon + TimeSpan::FromMinutes(10), Limits(3, 1440));
        EXPECT_EQ(migrated.Saved().adCount, 3);
        migrated.Watch(1);
    }
    Launch after(kv, noon + TimeSpan::FromMinutes(15), Limits(3, 1440));
    EXPECT_EQ(after.Saved().adCount, 2);
}

TEST(AdLimits, CorruptRecordIsKeptAsBackupAndReplacedByFullCounts) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    kv->SetString(AdLimitManager::LAYOUT_KEY, "Done");
    kv->SetString(AdLimitManager::PREFS_KEY, "{\"adLimitPlayerDatas\": [");
    Launch game(kv, DateTime(2026, 6, 1, 12, 0, 0), Limits(3, 1440));
    EXPECT_EQ(kv->GetString(AdLimitManager::CORRUPT_BACKUP_KEY), "{\"adLimitPlayerDatas\": [");
    EXPECT_EQ(game.Saved().adCount, 3);
}

// A session under a server clock a week ahead saved resets a week away; once the clock is right again, the
// watched-out placement waits one period at most, not the week.
TEST(AdLimits, AResetSavedUnderAClockAheadWaitsOnePeriodAtMost) {
    const DateTime noon(2026, 6, 1, 12, 0, 0);
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    {
        Launch ahead(kv, noon + TimeSpan::FromDays(7), Limits(2, 360));
        ahead.Watch(2);
        EXPECT_FALSE(ahead.Available());
        ASSERT_EQ(ahead.limits->adsLimitPlayerData.adLimitPlayerDatas.at(AdPlacement::SourceRecharge).nextLimitRefresh,
                  DateTime(2026, 6, 9, 0, 0, 0));
    }
    {
        support::LogCapture log;
        Launch righted(kv, noon, Limits(2, 360));
        EXPECT_FALSE(righted.Available()) << "the count watched out stays out for the period";
        EXPECT_EQ(righted.Saved().nextLimitRefresh, noon + TimeSpan::FromMinutes(360));
        EXPECT_EQ(righted.limits->adsLimitPlayerData.adLimitPlayerDatas.at(AdPlacement::SourceRecharge).nextLimitRefresh,
                  noon + TimeSpan::FromMinutes(1440));
        EXPECT_TRUE(log.Has("ClaimBubble")) << log.Text();
        EXPECT_TRUE(log.Has("SourceRecharge")) << log.Text();
        righted.w.clock->Advance(TimeSpan::FromMinutes(360));
        EXPECT_TRUE(righted.Available()) << "one period later";
        righted.Watch(2);
    }
    // A reset within its period is left as it is.
    Launch next(kv, noon + TimeSpan::FromMinutes(362), Limits(2, 360));
    EXPECT_EQ(next.Saved().nextLimitRefresh, DateTime(2026, 6, 2, 0, 0, 0));
    EXPECT_FALSE(next.Available());
}

// A placement switched off (no videos per period) or missing from the tuning is unavailable whatever is saved;
// its saved entry stays for when the tuning brings it back.
TEST(AdLimits, PlacementOffOrUnconfiguredIsUnavailableAndKeepsItsEntry) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    const DateTime noon(2026, 6, 1, 12, 0, 0);
    { Launch first(kv, noon, Limits(3, 1440)); }
    {
        Launch off(kv, noon, Limits(0, 1440));
        EXPECT_FALSE(off.Available());
        EXPECT_EQ(off.Saved().adCount, 3);
    }
    auto without = Limits(3, 1440);
    without->adLimitConfigDatas.erase(AdPlacement::ClaimBubble);
    Launch missing(kv, noon + TimeSpan::FromDays(2), without);
    EXPECT_FALSE(missing.Available());
    EXPECT_EQ(missing.Saved().adCount, 3);
    EXPECT_TRUE(missing.limits->IsAdAvailable(AdPlacement::SourceRecharge));
}

// Content or a remote value that does not read keeps the base tuning; members it leaves out keep theirs.
TEST(AdLimitDocument, MalformedDocumentsKeepTheBase) {
    const data::AdLimitConfigsData base = data::AdLimitConfigsData::Defaults();
    for (const char* text : {"", "{\"grandCondition\": ", "[1, 2]", "{\"adShowTime\": \"long\"}",
                             "{\"adLimitConfigDatas\": {\"ClaimBubble\": {\"maxAdCount\": 1.5}}}"}) {
        const auto read = data::AdLimitConfigsData::FromJsonText(text, base, "test limits");
        EXPECT_EQ(platform::ToJsonText(read), platform::ToJsonText(base)) << text;
    }
    const auto partial = data::AdLimitConfigsData::FromJsonText(
        R"({"grandCondition": 0, "adLimitConfigDatas": {"TreasureHunt": {"maxAdCount": 9}}})", base, "test limits");
    EXPECT_EQ(partial.grandCondition, 0);
    EXPECT_EQ(partial.adShowTime, base.adShowTime);
    ASSERT_EQ(partial.adLimitConfigDatas.size(), 1u);
    EXPECT_EQ(partial.adLimitConfigDatas.at(AdPlacement::TreasureHunt), (data::AdLimitConfigData{9, 1440}));
}

TEST(AdLimitDocument, ContentConfiguresEverySevenPlacements) {
    const auto content = data::AdLimitConfigsData::LoadContent();
    EXPECT_EQ(content.adLimitConfigDatas.size(), 7u);
    for (const auto& [placement, config] : content.adLimitConfigDatas) EXPECT_TRUE(config.IsAdActive()) << int(placement);
}

}  // namespace
