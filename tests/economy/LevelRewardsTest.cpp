#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/SpriteManager.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "economy/RewardResources.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "platform/Platform.hpp"

using namespace dunmere;
using economy::RewardResources;

namespace {

// The designers' table pays something sound on reaching every level of the XP table, and the last set
// repeats past it.
TEST(LevelRewards, EveryLevelOfTheXpTableHasItsRewards) {
    support::EconomyTestWorld w;
    // The board's picture tables know every currency, item and material the rewards name.
    w.AddManager<board::SpriteManager>("SpriteManager", frame::LoadingType::Auto);
    const auto& paths = platform::Platform::Paths();
    std::vector<std::string> errors;
    const auto currencies = economy::CurrencyAssets::Load(paths.ContentFile(economy::CurrencyAssets::FILE_NAME), &errors);
    ASSERT_TRUE(currencies);
    const auto table = data::XPLevelUpRewards::Load(paths.ContentFile(data::XPLevelUpRewards::FILE_NAME), &errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const int levels = int(currencies->xp->listOfXp.size());
    ASSERT_GE(levels, 30);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(table.levelUpRewards.count(level), 1u);
        const auto& set = table.GetUnlockReward(level).rewards;
        ASSERT_FALSE(set.empty());
        for (const auto& reward : set) {
            EXPECT_GT(reward->Quantity(), 0);
            EXPECT_FALSE(reward->Sprite().empty());
            if (auto* c = dynamic_cast<const economy::CurrencyRewardData*>(reward.get())) {
                EXPECT_TRUE(c->currencyId >= 3 && c->currencyId <= 5) << c->currencyId;
            }
        }
    }
    EXPECT_EQ(&table.GetUnlockReward(levels + 20), &table.GetUnlockReward(levels));
}

TEST(LevelRewards, AMissingLevelPaysTheLastEntryInTheDesignersOrder) {
    std::vector<std::string> errors;
    const auto table = data::XPLevelUpRewards::Parse(R"({"levelUpRewards": {
        "1": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 4, "quantity": 10}]},
        "3": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 4, "quantity": 30}]},
        "2": {"rewards": [{"type": "CurrencyRewardData", "currencyId": 4, "quantity": 20},
                          {"type": "Nonsense"}]},
        "x": {"rewards": []}}})", &errors);
    EXPECT_EQ(errors.size(), 2u);  // the unknown kind and the key that is not a level; the rest is kept
    EXPECT_EQ(table.GetUnlockReward(3).rewards[0]->Quantity(), 30);
    EXPECT_EQ(table.GetUnlockReward(0).rewards[0]->Quantity(), 20);
    EXPECT_EQ(table.GetUnlockReward(9).rewards[0]->Quantity(), 20);
    EXPECT_TRUE(data::XPLevelUpRewards::Parse("{}").GetUnlockReward(1).rewards.empty());
}

// A chest that no entry of the chest catalogue names would be given as nothing: it is refused when the
// table loads, with an error line, and the rest of the set (a chest that exists included) is kept.
TEST(LevelRewards, AChestRewardNamingNoCatalogueChestIsAContentErrorAtLoad) {
    support::LogCapture log;
    std::vector<std::string> errors;
    const auto table = data::XPLevelUpRewards::Parse(R"({"levelUpRewards": {"4": {"rewards": [
        {"type": "CurrencyRewardData", "currencyId": 4, "quantity": 10},
        {"type": "CurrencyChestRewardData", "quantity": 1, "chestId": {"chestId": 999, "tier": 2}},
        {"type": "CurrencyChestRewardData", "quantity": 1, "chestId": {"chestId": 110, "tier": 2}}]}}})", &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("level 4: reward [1]: no reward chest has the id 999 tier 2"), std::string::npos) << errors[0];
    EXPECT_TRUE(log.Has("[error] level rewards: level 4: reward [1]: no reward chest")) << log.Text();
    const auto& set = table.GetUnlockReward(4).rewards;
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0]->RewardType(), economy::RewardType::Currency);
    EXPECT_EQ(set[1]->RewardType(), economy::RewardType::CurrencyChest);
}

TEST(LevelRewards, ASetGivesEveryRewardInOrderAndAnimatesEachFromItsWidget) {
    support::EconomyTestWorld w;
    std::vector<int> coinsSeen;
    auto* owner = w.world->PersistentScene().CreateGameObject("listener");
    frame::DataManager::Coin()->RegisterOnCurrencyChangeEvent(owner, "seen", [&](int v) { coinsSeen.push_back(v); });
    RewardResources::SetLevelUpRewards(data::XPLevelUpRewards::Parse(R"({"levelUpRewards": {"1": {"rewards": [
        {"type": "CurrencyRewardData", "currencyId": 4, "quantity": 50},
        {"type": "ItemRewardData", "itemID": {"categoryId": 23, "tier": 1}, "quantity": 2},
        {"type": "CurrencyRewardData", "currencyId": 4, "quantity": 25}]}}})"));
    const auto& set = RewardResources::GetLevelUpRewards(1);
    set.GiveReward();
    EXPECT_EQ(coinsSeen, (std::vector<int>{150, 175}));
    EXPECT_EQ(frame::DataManager::GameplayData().rewardStackData,
              (std::vector<board::ItemId>{{23, 1}, {23, 1}}));
    // Fewer widgets than rewards: the rewards without one are not animated, nothing breaks.
    set.PlayAnimaion({&owner->transform()});
    RewardResources::SetLevelUpRewards({});
}

}  // namespace
