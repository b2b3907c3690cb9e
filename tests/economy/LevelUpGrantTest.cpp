// Each level's rewards are paid exactly once, when the level is stored, however the XP arrives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "economy/EconomyTestWorld.hpp"
#include "economy/LevelUpRewardGrant.hpp"
#include "economy/RewardResources.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;

namespace {

// Reaching stored level 1 pays 7 gems, level 2 pays 11, level 3 and beyond 13; the XP table is 10, 20, 30.
void UseTable() {
    economy::RewardResources::SetLevelUpRewards(data::XPLevelUpRewards::Parse(R"({"levelUpRewards": {
        "1": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 7}]},
        "2": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 11}]},
        "3": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 13}]}}})"));
}

void AddXp(int amount) { frame::DataManager::XP()->Add(amount); }

struct GrantCase {
    const char* name;
    // Runs on a fresh store; `restart` replaces the world by a new one on the same store.
    std::function<void(std::unique_ptr<support::EconomyTestWorld>& world, const std::function<void()>& restart)> steps;
    int level;
    int gems;  // starting from 10
};

class LevelUpGrant : public ::testing::TestWithParam<GrantCase> {};

TEST_P(LevelUpGrant, PaysEveryLevelOnce) {
    const GrantCase& c = GetParam();
    UseTable();
    auto store = std::make_shared<platform::MemoryKeyValueStore>();
    auto world = std::make_unique<support::EconomyTestWorld>(store);
    auto restart = [&] {
        platform::FrameCommit::Run();
        world.reset();
        world = std::make_unique<support::EconomyTestWorld>(store);
    };
    c.steps(world, restart);
    EXPECT_EQ(frame::DataManager::Level()->Value(), c.level);
    EXPECT_EQ(world->Gems(), c.gems);
    EXPECT_EQ(economy::LevelUpRewardGrant::GrantedLevel(), c.level);
    restart();  // nothing more is paid at start-up
    EXPECT_EQ(world->Gems(), c.gems);
    economy::RewardResources::SetLevelUpRewards({});
}

INSTANTIATE_TEST_SUITE_P(
    Economy, LevelUpGrant,
    ::testing::Values(
        GrantCase{"OneLevel", [](auto&, auto&) { AddXp(12); }, 1, 17},
        GrantCase{"TwoLevelsBeforeAnyBarFills", [](auto&, auto&) { AddXp(10); AddXp(25); }, 2, 28},
        GrantCase{"ARestartBetweenEarningAndMore",
                  [](auto&, auto& restart) {
                      AddXp(10);
                      restart();
                      AddXp(20);
                  },
                  2, 28},
        // No top bar, no flight, no board: the XP alone pays.
        GrantCase{"XpWithNothingOnScreen", [](auto&, auto&) { AddXp(9); AddXp(1); }, 1, 17},
        // A save from before levels were paid this way: its levels count as paid, the next one pays.
        GrantCase{"AnOlderSaveIsNotPaidAgain",
                  [](auto&, auto& restart) {
                      frame::DataManager::Level()->SetValue(2);
                      frame::PlayerPrefsHelper::DeleteKey(economy::LevelUpRewardGrant::KEY);
                      restart();
                      AddXp(30);
                  },
                  3, 23}),
    support::CaseName{});

}  // namespace
