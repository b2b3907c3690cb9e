/*
 * Checks two calculations of a bare source asset: the gem price for ending a cooldown, and the
 * reading of its stack table.
 */
#include <gtest/gtest.h>

#include "data/SimpleSourceDataSO.hpp"

using namespace dunmere;

TEST(SourceRecharge, PriceFallsMinuteByMinute) {
    struct Row {
        int64_t seconds;
        float gemsPerMinute;
        int gems;
    };
    // The last minute costs 1 gem even at 5 gems a minute; longer waits scale with the rate, so
    // 600 s at 2.0 is 10 * 2 = 20.
    const Row rows[] = {{1, 5.f, 1}, {60, 5.f, 1}, {61, 0.5f, 1}, {600, 2.0f, 20}, {3599, 1.5f, 90}, {86400, 1.f, 1440}};
    for (const Row& row : rows) {
        data::SimpleSourceDataSO asset;
        asset.sourceStackData[1] = {1, 0, row.gemsPerMinute};
        EXPECT_EQ(asset.GetRechargeCost(1, row.seconds), row.gems) << row.seconds << " s at " << row.gemsPerMinute;
    }
}

TEST(SourceRecharge, StacksAreReadOneToNWithoutGaps) {
    data::SimpleSourceDataSO asset;
    asset.FromJson(nlohmann::ordered_json::parse(R"({"Itemtype": 12, "itemId": {"categoryId": 53, "tier": 1},
        "refillInterval": 0, "sourceStackData": {"2": {"spawnCount": 4}, "1": {"spawnCount": 3}, "4": {"spawnCount": 9}}})"));
    // Counting stops at the gap before stack 4; index 7 falls back to stack 2, and the interval 0
    // is raised to 1.
    EXPECT_EQ(asset.StackCount(), 2);
    EXPECT_EQ(asset.Stack(7).spawnCount, 4);
    EXPECT_EQ(asset.refillInterval, 1);
}
