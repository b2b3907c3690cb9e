/*
 * Checks how earned XP selects an order reward multiplier from a table of thresholds. The first
 * test asks bare managers for the lookup alone, the second puts a manager in a world and follows
 * the saved current and previous values as XP comes in.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"

using namespace dunmere;
using namespace dunmere::orders;

namespace {
using Table = std::vector<OrderRewardMultiplierManager::MultiplierData>;
}

TEST(RewardMultiplier, TheMultiplierIsTheLastThresholdReachedOrTheDefaultBelowTheFirst) {
    struct Row {
        const char* name;
        float defaultMultiplier;
        Table table;
        int xp;
        float multiplier;
    };
    const Table three = {{0, 1.0f}, {500, 1.2f}, {2000, 1.5f}};
    // Each threshold is tested on both sides: 499 still gives 1.0 and 500 gives 1.2. The default
    // applies only when no row is reached, as with 50 XP against a first threshold of 100, or an
    // empty table.
    const std::vector<Row> rows = {
        {"below second", 1.0f, three, 499, 1.0f}, {"at second", 1.0f, three, 500, 1.2f},
        {"below last", 1.0f, three, 1999, 1.2f},  {"at last", 1.0f, three, 2000, 1.5f},
        {"past last", 1.0f, three, 90000, 1.5f},  {"below only", 0.9f, {{100, 1.1f}}, 50, 0.9f},
        {"at only", 0.9f, {{100, 1.1f}}, 100, 1.1f}, {"empty table", 1.3f, {}, 5000, 1.3f},
    };
    for (const auto& row : rows) {
        OrderRewardMultiplierManager manager;
        manager.defaultMultiplier = row.defaultMultiplier;
        manager.multiplierDataList = row.table;
        EXPECT_FLOAT_EQ(manager.GetMultiplierBasedOnXP(row.xp), row.multiplier) << row.name;
    }
}

TEST(RewardMultiplier, OnlyCrossingAThresholdChangesAndSavesTheMultiplier) {
    frame::DataManager::PlayerData() = frame::PlayerData{};
    engine::World world;
    engine::GameObject* object = world.PersistentScene().CreateGameObject("OrderRewardMultiplierManager");
    auto& manager = object->AddComponent<OrderRewardMultiplierManager>();
    manager.multiplierDataList = {{0, 1.0f}, {500, 1.2f}};
    // The table has to be filled before this frame, after which the saved record is expected to
    // exist.
    world.StepFrames(1);
    const auto& saved = frame::DataManager::PlayerData().rewardMultiplierData;
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->currentMultiplier, 1.0f);

    manager.OnXpPointsEarn(300);
    EXPECT_FLOAT_EQ(saved->currentMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(saved->previousMultiplier, 0.0f);
    // 300 stayed in the first row and left the previous value at 0; this call passes 500, so 1.0
    // becomes the previous value and 1.2 the current one.
    manager.OnXpPointsEarn(650);
    EXPECT_FLOAT_EQ(saved->currentMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(saved->previousMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(OrderRewardMultiplierManager::CurrentMultiplier(), 1.2f);
}
