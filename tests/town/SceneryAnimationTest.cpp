// The town scene's scenery as its content builds it: the trees start swaying one after another, and one
// idle cloud at a time drifts over the town, picked anew every minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "frame/ui/anim/MoveWithCurveCoroutine.hpp"
#include "support/GameHarness.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/animation/Clouds.hpp"
#include "town/animation/TreeSpineAnimation.hpp"
#include "SampleTown.hpp"

namespace dunmere::town::testing {
namespace {

TEST(TownScenery, TreesSwayInTurnAndOneIdleCloudAtATimeDrifts) {
    support::GameHarness game{support::GameHarness::Options{{}, false}};
    engine::GameObject* root = game.world().PersistentScene().CreateGameObject("Town");
    animation::BuildTownScenery(*root);
    auto* trees = root->GetComponentInChildren<animation::TreeSpineAnimation>();
    auto* sky = root->GetComponentInChildren<animation::CloudIdleAnimation>();
    ASSERT_TRUE(trees && sky);
    ASSERT_GE(trees->skeletonGraphics.size(), 2u);
    ASSERT_FALSE(sky->cloudList.empty());

    auto swaying = [&] {
        std::vector<bool> out;
        for (auto& tree : trees->skeletonGraphics) out.push_back(tree.Get()->IsInState(animation::TreeSpineAnimation::IDLE));
        return out;
    };
    auto drifting = [&] {
        std::vector<frame::ui::anim::MoveWithCurveCoroutine*> on;
        for (auto& cloud : sky->cloudList)
            if (cloud.Get()->gameObject().activeSelf()) on.push_back(cloud.Get());
        return on;
    };
    // Half a second after the start the first tree sways, half a second later the second too.
    game.world().StepFrames(int(0.5 / FRAME) + 3, FRAME);
    std::vector<bool> now = swaying();
    EXPECT_TRUE(now[0]);
    EXPECT_FALSE(now[1]);
    game.world().StepFrames(int(0.5 / FRAME), FRAME);
    EXPECT_TRUE(swaying()[1]);

    ASSERT_EQ(drifting().size(), 1u);
    engine::Transform& cloud = drifting()[0]->transform();
    const engine::Vec3 before = cloud.localPosition;
    // The trees lean to and fro about their feet meanwhile.
    float widest = 0;
    for (int i = 0; i < int(3 / FRAME); ++i) {
        game.world().Step(FRAME);
        widest = std::max(widest, std::abs(trees->skeletonGraphics[0].Get()->transform().localRotation));
    }
    EXPECT_GT(widest, 1.f);
    EXPECT_NE(cloud.localPosition, before);
    // A minute on, a cloud is picked again: still exactly one drifts.
    game.world().StepFrames(int(animation::CloudIdleAnimation::PERIOD / FRAME), FRAME);
    EXPECT_EQ(drifting().size(), 1u);
}

}  // namespace
}  // namespace dunmere::town::testing
