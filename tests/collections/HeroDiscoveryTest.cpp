/*
 * Drives the hero collection through a full reward cycle on a fake clock, then checks recovery
 * from a stored list that does not read, and the price of skipping a wait. The first two tests
 * hand each CollectionWorld a key-value store that the test owns, so a second world over the same
 * store acts as a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/CollectionWorld.hpp"
#include "platform/FrameCommit.hpp"

using namespace dunmere;
using platform::DateTime;
using platform::TimeSpan;
using support::CollectionWorld;
using town::discovery::DiscoveryConfig;
using town::discovery::DiscoveryHeroManager;
using town::discovery::HeroState;

namespace {

constexpr int32_t HERO = 241;
// The due times below are written as offsets from this instant, so the world's fake clock has to
// start here; the first unlock, made before any advance, is due at START plus 60 minutes.
const DateTime START(2026, 6, 1, 12, 0, 0);

std::string StoredHeroes(const CollectionWorld& w) {
    // The frame's commit runs before the read, so that a save still pending is in the store when
    // its text is compared.
    platform::FrameCommit::Run();
    return w.store->GetString(DiscoveryHeroManager::PrefsKey);
}

// Seen at the chest, unlocked by its order: the record's states and its reward wait on the fake clock, a
// repeated unlock restarting the wait, a claim starting the next one, and a restart keeping it all.
TEST(HeroDiscovery, ChestThenOrderUnlocksTheHeroAndItsRewardCycles) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    {
        CollectionWorld w(DiscoveryConfig{}, kv);
        w.heroes->OnNewHeroDiscover(HERO);
        EXPECT_EQ(w.heroes->GetPlayerHeroData(HERO), nullptr) << "an order of a hero never seen leaves it a mystery";
        EXPECT_FALSE(w.store->HasKey(DiscoveryHeroManager::PrefsKey)) << "nothing is written before the first chest";

        // Neither the repeated chest nor the unknown id adds a record, so the list holds exactly
        // one.
        w.heroes->OnHeroChestDiscover(HERO);
        w.heroes->OnHeroChestDiscover(HERO);
        w.heroes->OnHeroChestDiscover(7);  // not a hero
        ASSERT_EQ(w.heroes->playerData.heroData.size(), 1u);
        EXPECT_EQ(w.heroes->GetPlayerHeroData(HERO)->heroState, HeroState::Locked);
        EXPECT_FALSE(w.heroes->IsHeroUnlocked(HERO));
        EXPECT_NE(StoredHeroes(w).find(R"("heroState":2)"), std::string::npos);

        w.heroes->OnNewHeroDiscover(HERO);
        // This pointer is read again after later calls, so it must refer to the live record and
        // not to a copy.
        const auto* record = w.heroes->GetPlayerHeroData(HERO);
        EXPECT_TRUE(w.heroes->IsHeroUnlocked(HERO));
        EXPECT_TRUE(record->isHeroDiscover);
        EXPECT_EQ(record->rewardGiveTime, START + TimeSpan::FromMinutes(60));

        w.clock->Advance(TimeSpan::FromMinutes(10));
        w.heroes->OnNewHeroDiscover(HERO);
        EXPECT_EQ(record->rewardGiveTime, START + TimeSpan::FromMinutes(70)) << "a second serve restarts the wait";
        w.heroes->OnHeroChestDiscover(HERO);
        EXPECT_EQ(record->heroState, HeroState::Unlocked) << "a later chest keeps the hero unlocked";

        // The clock stands at 10 minutes, so this stops at 69:59 of a wait due at 70:00. The
        // reward is ready at the due instant itself, not only after it.
        w.clock->Advance(TimeSpan::FromMinutes(60) - TimeSpan::FromSeconds(1));
        EXPECT_FALSE(DiscoveryHeroManager::IsRewardReady(*record, frame::TimeManager::Now())) << "a second left";
        w.clock->Advance(TimeSpan::FromSeconds(1));
        EXPECT_TRUE(DiscoveryHeroManager::IsRewardReady(*record, frame::TimeManager::Now()));
        const int coins = w.Coins();
        // The next wait counts from the claim: 70 minutes plus 60 gives 130.
        w.heroes->GetHeroData(HERO)->GiveReward();
        EXPECT_EQ(w.Coins(), coins + 50);
        EXPECT_EQ(record->rewardGiveTime, START + TimeSpan::FromMinutes(130));
        EXPECT_FALSE(DiscoveryHeroManager::IsRewardReady(*record, frame::TimeManager::Now()));
    }
    CollectionWorld restarted(DiscoveryConfig{}, kv);
    const auto* record = restarted.heroes->GetPlayerHeroData(HERO);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->heroState, HeroState::Unlocked);
    EXPECT_EQ(record->rewardGiveTime, START + TimeSpan::FromMinutes(130));
}

// A stored list that does not read ("null" included) is kept aside and the game starts with no heroes.
TEST(HeroDiscovery, UnreadableStoredListIsKeptAside) {
    // One text for each way to fail: valid JSON holding nothing, broken syntax, a list where an
    // object belongs, and a field of the wrong type.
    for (const char* text : {"null", "{not json", "[1, 2]", R"({"heroData": 5})"}) {
        auto kv = std::make_shared<platform::MemoryKeyValueStore>();
        kv->SetString(DiscoveryHeroManager::PrefsKey, text);
        CollectionWorld w(DiscoveryConfig{}, kv);
        EXPECT_TRUE(w.heroes->playerData.heroData.empty()) << text;
        platform::FrameCommit::Run();
        EXPECT_EQ(w.store->GetString(DiscoveryHeroManager::CORRUPT_BACKUP_KEY), text);
        w.heroes->OnHeroChestDiscover(HERO);
        EXPECT_NE(StoredHeroes(w).find(R"("characterId":241)"), std::string::npos) << text;
    }
}

TEST(HeroDiscovery, SkipPriceFollowsTheRemainingMinutes) {
    struct Row {
        int seconds;
        float perMinute;
        int gems;
    };
    // A minute or less costs a flat 1 gem, even at zero or below. Above that the product is
    // rounded up, not the minutes: 61 s at 2 is 2.03, so 3 gems and not 4.
    for (const Row& row : {Row{60, 2, 1}, Row{0, 2, 1}, Row{-30, 2, 1}, Row{61, 2, 3}, Row{3600, 0.5f, 30}, Row{1800, 2, 60}}) {
        town::discovery::DiscoveryHeroData hero;
        hero.rechargeCostPerMinute = row.perMinute;
        EXPECT_EQ(hero.GetRechargeCost(row.seconds), row.gems) << row.seconds << " s at " << row.perMinute;
    }
}

}  // namespace
