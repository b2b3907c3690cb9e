// The clouds over a locked group, built from content as the town builds them: how long their hide lasts,
// where each cloud ends, and the hide that finds the set already off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "support/GameHarness.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/animation/Clouds.hpp"
#include "SampleTown.hpp"
#include "support/CaseNames.hpp"

namespace dunmere::town::testing {
namespace {

using animation::CloudAnimation;
using animation::CloudAnimationHandler;

// The timing of one cloud in seconds: the wait before it moves, then the length of its drift.
// Build fills in everything else the same way for each cloud.
struct Cloud {
    float delay, time;
};

// Build makes the set that a test plays and ExpectAt compares one cloud with its expected state.
// The values that Build writes into the content are repeated in the tests' expectations, so both
// must change together.
class Clouds : public ::testing::Test {
protected:
    // A cloud set under a group, switched on as a locked group does, and started.
    CloudAnimationHandler& Build(const std::vector<Cloud>& clouds) {
        platform::Json entry = platform::Json::array();
        // The index spreads the clouds out and sets each one's target: cloud 2 starts at (2, 1)
        // and ends at (-2, 5), so a mix-up between clouds shows in the positions.
        for (size_t i = 0; i < clouds.size(); ++i)
            entry.push_back({{"sprite", "emoji:☁️"}, {"color", "#FFFFFFF0"}, {"position", {float(i), 1}}, {"size", 3},
                             {"delay", clouds[i].delay}, {"time", clouds[i].time}, {"endPosition", {float(i) - 4, 5}},
                             {"endScale", 1.5}, {"endAlpha", 0}});
        group_ = game.world().PersistentScene().CreateGameObject("Group");
        const auto content = data::ContentReader::Over(entry, "clouds");
        CloudAnimationHandler* handler = animation::BuildCloudSet(*group_, content.Root());
        EXPECT_NE(handler, nullptr);
        handler->gameObject().SetActive(true);
        // One frame lets the clouds start and take their start values before a test plays
        // anything.
        game.world().Step(FRAME);
        return *handler;
    }

    // One tolerance serves position, scale and alpha alike. Only x and y of the position and x of
    // the scale are compared.
    static void ExpectAt(const CloudAnimation& cloud, engine::Vec3 position, float scale, float alpha, float within) {
        EXPECT_NEAR(cloud.transform().localPosition.x, position.x, within);
        EXPECT_NEAR(cloud.transform().localPosition.y, position.y, within);
        EXPECT_NEAR(cloud.transform().localScale.x, scale, within);
        EXPECT_NEAR(cloud.cloud.Get()->color.a, alpha, within);
    }

    support::GameHarness game{support::GameHarness::Options{{}, false}};
    engine::GameObject* group_ = nullptr;
};

struct HideCase {
    const char* name;
    std::vector<Cloud> clouds;
    bool entryWithoutCloud;  // one more entry, without a cloud, with a long delay
    // Seconds until the last cloud lands; 0 means the hide must finish inside the HideAnimation
    // call.
    double hideTime;
};

// Clouds is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class HidingClouds : public Clouds, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HidingClouds, DriftEveryCloudAwayThenSwitchTheSetOff) {
    const HideCase& c = GetParam();
    CloudAnimationHandler& handler = Build(c.clouds);
    // The empty reference goes in last, so the indexes of the real clouds stay valid. If its delay
    // counted, the time would be at least 10 s instead of 1.
    if (c.entryWithoutCloud) handler.cloudAnimationDatas.emplace_back(engine::Ref<CloudAnimation>{}, 10.f);
    EXPECT_FLOAT_EQ(handler.GetHideAnimationTime(), float(c.hideTime));
    EXPECT_FLOAT_EQ(handler.GetShowAnimationTime(), float(c.hideTime));

    int calls = 0;
    handler.HideAnimation([&] { ++calls; });
    if (c.hideTime == 0) {
        // No time: the clouds are gone in the same moment.
        EXPECT_FALSE(handler.gameObject().activeSelf());
        EXPECT_EQ(calls, 1);
    }
    // Stops about two frames short of the end; the four steps further down then cross it, which
    // pins the switch-off from both sides. For a time of 0 this is -2 and the loop doesn't run.
    const int before = int(c.hideTime / FRAME) - 2;
    for (int i = 0; i < before; ++i) game.world().Step(FRAME);
    if (c.hideTime > 0) {
        EXPECT_TRUE(handler.gameObject().activeSelf());
        EXPECT_EQ(calls, 0);
    }
    for (int i = 0; i < 4; ++i) game.world().Step(FRAME);
    EXPECT_FALSE(handler.gameObject().activeSelf());
    EXPECT_EQ(calls, 1);
    for (size_t i = 0; i < c.clouds.size(); ++i) {
        SCOPED_TRACE(i);
        // Within a frame's step of the end (the last cloud lands in the frame the set goes off).
        ExpectAt(*handler.cloudAnimationDatas[i].cloudAnimationView.Get(), {float(i) - 4, 5, 0}, 1.5f, 0, 0.05f);
    }
    // More frames after the end would reveal a second callback.
    for (int i = 0; i < 60; ++i) game.world().Step(FRAME);
    EXPECT_EQ(calls, 1);
}

// The expected time is the largest delay plus drift, not the largest of either: in the first case
// 0 + 2, 0.5 + 2 and 1 + 1.5 give 2.5.
INSTANTIATE_TEST_SUITE_P(
    Town, HidingClouds,
    ::testing::Values(HideCase{"TheLongestDelayAndDrift", {{0, 2}, {0.5f, 2}, {1, 1.5f}}, false, 2.5},
                      HideCase{"AnEntryWithoutACloudCountsForNothing", {{0, 1}, {0.25f, 0.5f}}, true, 1},
                      HideCase{"DriftsOfNoTime", {{0, 0}, {0, 0}}, false, 0},
                      HideCase{"ADelayedDriftOfNoTime", {{0.5f, 0}}, false, 0.5}),
    support::CaseName{});

TEST_F(Clouds, AHideWhileTheSetIsOffDoesNothing) {
    CloudAnimationHandler& handler = Build({{0, 0.5f}});
    handler.gameObject().SetActive(false);
    bool called = false;
    handler.HideAnimation([&] { called = true; });
    handler.gameObject().SetActive(true);
    // Runs well past the 0.5 s drift, so a hide that was merely postponed until the set came back
    // on would show.
    for (int i = 0; i < 90; ++i) game.world().Step(FRAME);
    EXPECT_FALSE(called);
    EXPECT_TRUE(handler.gameObject().activeSelf());
    // The start alpha is the F0 of the content's colour, 240 of 255. The scale is 1 because the
    // size of 3 isn't part of the transform's scale.
    ExpectAt(*handler.cloudAnimationDatas[0].cloudAnimationView.Get(), {0, 1, 0}, 1, 240.f / 255.f, 1e-6f);
}

TEST_F(Clouds, AReversedDriftEndsExactlyWhereTheCloudStarted) {
    engine::GameObject* g = game.world().PersistentScene().CreateGameObject("Cloud");
    auto& sprite = g->AddComponent<engine::world2d::SpriteRenderer>();
    // Start values differ from a new object's defaults, so a return to defaults can't pass for a
    // return to the start.
    sprite.color.a = 0.8f;
    g->transform().localPosition = engine::Vec3(0.3f, 1.7f, 0);
    g->transform().localScale = engine::Vec3(1.25f, 1.25f, 1);
    auto& cloud = g->AddComponent<CloudAnimation>();
    cloud.cloud = &sprite;
    cloud.animationTime = 0.4f;
    cloud.endPosition = engine::Vec3(-3, 4, 0);
    cloud.endScale = engine::Vec3(2, 2, 1);
    cloud.endAlpha = 0;
    game.world().Step(FRAME);  // it starts, taking its start values

    cloud.PlayCloudFadeOutAnimation(0);
    // Forty frames outlast the 0.4 s drift, and below also the 0.1 s delay plus the drift back.
    for (int i = 0; i < 40; ++i) game.world().Step(FRAME);
    ExpectAt(cloud, {-3, 4, 0}, 2, 0, 1e-6f);
    cloud.PlayCloudFadeInAnimation(0.1f);
    for (int i = 0; i < 40; ++i) game.world().Step(FRAME);
    // Compared without tolerance: the drift back must end on the stored start values themselves,
    // not on an interpolated value close to them.
    EXPECT_EQ(g->transform().localPosition, engine::Vec3(0.3f, 1.7f, 0));
    EXPECT_EQ(g->transform().localScale, engine::Vec3(1.25f, 1.25f, 1));
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
}

}  // namespace
}  // namespace dunmere::town::testing
