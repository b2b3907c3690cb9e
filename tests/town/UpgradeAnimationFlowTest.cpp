// The town's flow through its animations in the real game: a paid step that finishes a level plays the
// next look's upgrade animation before the town goes on, a level-up that opens a group drifts its clouds
// away in the unlock sequence, and a restart shows every look, decoration and cloud set as it stands.
#include <gtest/gtest.h>

#include "TownGame.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "town/animation/BuildingAnimations.hpp"
#include "town/animation/Clouds.hpp"
#include "town/animation/SideDecorationAnimation.hpp"
#include "SampleTown.hpp"

namespace dunmere::town::testing {
namespace {

animation::CloudAnimationHandler* CloudsOfGroup(TownGame& game, size_t index) {
    auto* group = dynamic_cast<ParallelBuildingGroup*>(game.Areas().GetArea(1)->buildingGroups.at(index).Get());
    return group ? group->lockedGroupClouds.Get() : nullptr;
}

// Every decoration of the levels up to the building's own stands, in full.
void ExpectDecorationsUpTo(BaseBuilding& building, int level) {
    for (int i = 0; i < building.MaxUpgradeLevel(); ++i) {
        animation::SideDecorationAnimation* decorations = building.buildingUpgrades[size_t(i)].Get()->DecorationAnimation();
        if (!decorations) continue;
        for (auto& item : decorations->decorationItems) {
            SCOPED_TRACE(i);
            EXPECT_EQ(item.Get()->gameObject().activeSelf(), i <= level);
            if (i <= level) {
                EXPECT_FLOAT_EQ(item.Get()->decorationSR.Get()->color.a, 1);
            }
        }
    }
}

TEST(UpgradeAnimationFlow, APaidLevelRisesTheNextLookAndTheOpenedGroupsCloudsDriftAway) {
    TownGame game;
    ASSERT_TRUE(game.EnterTown());
    frame::DataManager::Coin()->SetValue(100);
    animation::CloudAnimationHandler* clouds = CloudsOfGroup(game, 1);
    ASSERT_NE(clouds, nullptr);
    EXPECT_TRUE(clouds->gameObject().activeSelf());
    EXPECT_TRUE(CloudsOfGroup(game, 2)->gameObject().activeSelf());

    BaseBuilding& bakery = game.Building(BAKERY);
    BaseBuildingUpgrade* built = bakery.buildingUpgrades[1].Get();
    auto* rise = dynamic_cast<animation::BuildingMetaAnimation*>(built->BuildingAnimation());
    ASSERT_NE(rise, nullptr);
    ASSERT_FALSE(rise->buildingObjects.empty());

    bakery.ShowTaskIcon();
    bakery.TaskIcon()->OpenBuildingUpgradeView();
    game.game.Step(2);
    // The player reaches the level that opens the market row while paying.
    frame::DataManager::Level()->SetValue(2);
    game.game.Tap(*game.Popup().BuildButton());

    bool sawARise = false, sawInputOff = false, sawCloudsDrift = false;
    int frames = 0;
    ASSERT_TRUE(game.game.StepUntil(
        [&] {
            ++frames;
            for (auto& part : rise->buildingObjects) {
                const engine::world2d::SpriteRenderer* s = part.Get();
                if (s && s->gameObject().activeInHierarchy() && s->transform().localScale.y < 0.9f) sawARise = true;
            }
            sawInputOff = sawInputOff || !frame::EventSystemHelper::IsTouchEnabled();
            if (clouds->gameObject().activeSelf())
                for (auto& entry : clouds->cloudAnimationDatas)
                    if (const auto* cloud = entry.cloudAnimationView.Get()) {
                        const float a = cloud->cloud.Get()->color.a;
                        if (a > 0.05f && a < 0.9f) sawCloudsDrift = true;
                    }
            return frames > 20 && TownGame::Settled();
        },
        1200));
    EXPECT_TRUE(sawARise);
    EXPECT_TRUE(sawInputOff);
    EXPECT_TRUE(sawCloudsDrift);

    // The next level stands, built, with its decoration, and the player has the town back.
    EXPECT_EQ(bakery.PlayerData()->level, 1);
    EXPECT_EQ(game.Picture().shownLook.at(BAKERY), 1);
    EXPECT_FALSE(bakery.buildingUpgrades[0].Get()->gameObject().activeSelf());
    for (auto& part : rise->buildingObjects) {
        EXPECT_TRUE(part.Get()->gameObject().activeSelf());
        EXPECT_NEAR(part.Get()->transform().localScale.y, 1, 1e-3);
    }
    ASSERT_NE(built->DecorationAnimation(), nullptr);
    ExpectDecorationsUpTo(bakery, 1);
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    EXPECT_TRUE(CameraManager::Instance()->CanCameraMove());
    // The opened row's clouds are gone; the row still locked keeps its own.
    EXPECT_FALSE(clouds->gameObject().activeSelf());
    EXPECT_TRUE(CloudsOfGroup(game, 2)->gameObject().activeSelf());
    game.game.Step(2);
}

TEST(UpgradeAnimationFlow, AfterARestartTheTownShowsItsLooksDecorationsAndCloudsAtOnce) {
    support::TempDir data;
    {
        TownGame before(data.Path());
        ASSERT_TRUE(before.EnterTown());
        before.Areas().playerData.areaDatas[1].buildingDatas[BAKERY] = BuildingPlayerData{BAKERY, 2, 0};
        before.Areas().SaveData();
        frame::DataManager::Level()->SetValue(2);
        before.game.Step(2);
    }
    TownGame game(data.Path());
    ASSERT_TRUE(game.EnterTown());
    game.game.Step(30);  // the look the scene began with has had its time to go
    BaseBuilding& bakery = game.Building(BAKERY);
    EXPECT_EQ(game.Picture().shownLook.at(BAKERY), 2);
    EXPECT_FALSE(bakery.buildingUpgrades[0].Get()->gameObject().activeSelf());
    EXPECT_FALSE(bakery.buildingUpgrades[1].Get()->gameObject().activeSelf());
    ExpectDecorationsUpTo(bakery, 2);
    // The market row opened before: no clouds; the keep's row is still locked.
    EXPECT_FALSE(CloudsOfGroup(game, 1)->gameObject().activeSelf());
    EXPECT_TRUE(CloudsOfGroup(game, 2)->gameObject().activeSelf());
}

}  // namespace
}  // namespace dunmere::town::testing
