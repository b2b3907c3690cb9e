// A building level's upgrade animation, built from content as the town builds it, played through the
// level: when it calls back, and how the look and its decorations stand afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/Backdrop.hpp"
#include "support/GameHarness.hpp"
#include "town/Building.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/animation/BuildingAnimations.hpp"
#include "town/animation/SideDecorationAnimation.hpp"
#include "SampleTown.hpp"
#include "support/CaseNames.hpp"

namespace dunmere::town::testing {
namespace {

using engine::world2d::SpriteRenderer;

// A house of three parts.
const char* PARTS = R"([{"sprite": "circle.png", "position": [0, -0.5], "size": [2, 1]},
                        {"sprite": "emoji:🏠", "position": [0, 0.2], "size": 2},
                        {"sprite": "emoji:🌷", "position": [1, -0.5], "size": 0.5}])";

class LevelAnimation : public ::testing::Test {
protected:
    // The level `entry` of a building, its look at the given index; the finished look is a MaxUpgrade.
    BaseBuildingUpgrade& Build(const std::string& entry, bool finished) {
        building_ = game.world().PersistentScene().CreateGameObject("Building");
        look_ = building_->CreateChild("Level1");
        BaseBuildingUpgrade* upgrade = finished ? static_cast<BaseBuildingUpgrade*>(&look_->AddComponent<MaxUpgrade>())
                                                : &look_->AddComponent<NormalUpgrade>();
        const auto parts = data::ContentReader::Over(platform::Json::parse(PARTS), "parts");
        for (const data::ContentValue& part : parts.Root().Elements())
            parts_.push_back(&frame::AddSprite(*look_, "Part", 0, part, 10));
        for (SpriteRenderer* part : parts_) rest_.push_back(part->transform().localPosition);
        const auto level = data::ContentReader::Over(platform::Json::parse(entry), "level");
        animation::BuildLevelAnimation(*upgrade, *building_, *look_, parts_, level.Root());
        look_->SetActive(false);
        return *upgrade;
    }

    // Plays the upgrade and steps until it calls back; the seconds it took, none after 10 s.
    std::optional<double> PlayUpgrade(BaseBuildingUpgrade& upgrade) {
        game.world().Step(FRAME);
        const double start = engine::Time::time;
        std::optional<double> done;
        int calls = 0;
        upgrade.PlayUpgradeAnimation([&] {
            ++calls;
            done = engine::Time::time - start;
        });
        for (int i = 0; i < 600 && !done; ++i) game.world().Step(FRAME);
        // Whatever still runs (a decoration landing after the first) is given time to end.
        for (int i = 0; i < 120; ++i) game.world().Step(FRAME);
        EXPECT_LE(calls, 1);
        return done;
    }

    std::vector<animation::DecorationData*> Decorations() const {
        return building_->GetComponentsInChildren<animation::DecorationData>(true);
    }

    support::GameHarness game{support::GameHarness::Options{{}, false}};
    engine::GameObject* building_ = nullptr;
    engine::GameObject* look_ = nullptr;
    std::vector<SpriteRenderer*> parts_;
    std::vector<engine::Vec3> rest_;
};

struct AnimationCase {
    const char* name;
    std::string entry;
    bool finished;
    double doneAt;  // seconds from the start of the upgrade, to within a few frames
};

class AnUpgradeAnimation : public LevelAnimation, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnUpgradeAnimation, CallsBackOnceInTimeAndLeavesTheLookBuilt) {
    const AnimationCase& c = GetParam();
    BaseBuildingUpgrade& upgrade = Build(c.entry, c.finished);
    const std::optional<double> done = PlayUpgrade(upgrade);
    ASSERT_TRUE(done.has_value()) << "the upgrade never called back";
    EXPECT_NEAR(*done, c.doneAt, 4 * FRAME);

    EXPECT_TRUE(look_->activeInHierarchy());
    for (size_t i = 0; i < parts_.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(parts_[i]->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(parts_[i]->color.a, 1);
        EXPECT_NEAR(parts_[i]->transform().localPosition.y, rest_[i].y, 1e-3);
        EXPECT_NEAR(parts_[i]->transform().localScale.x, 1, 1e-3);
        EXPECT_NEAR(parts_[i]->transform().localScale.y, 1, 1e-3);
    }
    // Effects are gone once the building stands.
    for (const auto& child : building_->children()) {
        if (child->name().find("Effect") != std::string::npos) {
            EXPECT_FALSE(child->activeInHierarchy()) << child->name();
        }
    }
    for (const auto& child : look_->children()) {
        if (child->name() == "Effect") {
            EXPECT_FALSE(child->activeSelf());
        }
    }
    for (animation::DecorationData* d : Decorations()) {
        EXPECT_TRUE(d->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(d->decorationSR.Get()->color.a, 1);
        EXPECT_NEAR(d->transform().localScale.y, 1, 1e-3);
    }
}

// An effect of one picture, with a clip "In" and a clip "Out" of the given lengths.
std::string Effect(const char* kind, double in, double out) {
    return std::string(R"({"kind": ")") + kind + R"(", "show": "In", "hide": "Out",
        "effect": [{"sprite": "emoji:🏗️", "size": 2}], "clips": [
        {"name": "In", "length": )" + std::to_string(in) + R"(, "tracks": [{"target": 0, "alpha": [[0, 0], [1, 1]]}]},
        {"name": "Out", "length": )" + std::to_string(out) + R"(, "tracks": [{"target": 0, "alpha": [[0, 1], [1, 0]]}]}]})";
}

INSTANTIATE_TEST_SUITE_P(
    Town, AnUpgradeAnimation,
    ::testing::Values(
        // Three parts rise at about 0.2, 0.4 and 0.6 s; the call comes 3 x 0.5 s after the third.
        AnimationCase{"PartsRise", R"({"kind": "Rise", "time": 0.5})", false, 0.6 + 2 * FRAME + 1.5},
        // A rise of no time puts each part in its place at once.
        AnimationCase{"PartsRiseInNoTime", R"({"kind": "Rise", "time": 0})", false, 0.6 + 2 * FRAME},
        // Clip 1.3 s: the building comes 0.5 s before its end, the clear clip 1 s later and lasts 0.6 s.
        AnimationCase{"Reveal", Effect("Reveal", 1.3, 0.6), true,
                      0.8 + 1 + 0.6},
        // A build clip shorter than 0.5 s brings the building in the next frame.
        AnimationCase{"RevealAfterAShortClip", Effect("Reveal", 0.3, 0.6),
                      true, FRAME + 1 + 0.6},
        AnimationCase{"TheLooksOwnClip",
                      R"({"kind": "Clips", "upgrade": "Up", "clips": [{"name": "Up", "length": 0.5,
                          "tracks": [{"target": -1, "scale": [[0, 0.5], [1, 1]]}]}]})",
                      false, 0.5},
        // A clip the animator lacks lasts no time.
        AnimationCase{"AClipThatIsNotThere", R"({"kind": "Clips", "upgrade": "Missing", "clips": []})", false, FRAME},
        AnimationCase{"EffectOverTheBuilding", Effect("Clips", 0.9, 0.6),
                      true, 0.9 + 1 + 0.6},
        // The look rises (done at 0.2 s + a frame + 0.25 s), then the first decoration shows at once and the
        // second lands 0.3 s + a frame + 0.5 s later.
        AnimationCase{"DecorationsAfterTheLook",
                      R"({"kind": "Rise", "time": 0.0833, "decorations": {"items": [
                          {"sprite": "emoji:🪣", "position": [-1.5, 0], "size": 0.5, "speed": 0},
                          {"sprite": "emoji:🌻", "position": [1.5, 0], "size": 0.5, "speed": 2, "delay": 0.3,
                           "sparkle": {"count": 3}}]}})",
                      false, 0.6 + 2 * FRAME + 0.25 + 0.3 + FRAME + 0.5},
        // Decorations that are all shown at once still let the level go on, right after the last.
        AnimationCase{"DecorationsAllStill",
                      R"({"kind": "Rise", "time": 0.0833, "decorations": {"items": [
                          {"sprite": "emoji:🪣", "position": [-1.5, 0], "size": 0.5, "speed": 0},
                          {"sprite": "emoji:🌻", "position": [1.5, 0], "size": 0.5, "speed": 0}]}})",
                      false, 0.6 + 2 * FRAME + 0.25},
        AnimationCase{"NoDecorations", R"({"kind": "Rise", "time": 0.0833, "decorations": {"items": []}})", false,
                      0.6 + 2 * FRAME + 0.25}),
    support::CaseName{});

TEST_F(LevelAnimation, PartsRiseOneAfterAnotherAndTheSmokeFollowsTheLast) {
    BaseBuildingUpgrade& upgrade =
        Build(R"({"kind": "Rise", "time": 0.5, "smoke": {"count": 4, "position": [0, -0.4]}})", false);
    game.world().Step(FRAME);
    const double start = engine::Time::time;
    bool done = false;
    upgrade.PlayUpgradeAnimation([&] { done = true; });
    auto* rise = dynamic_cast<animation::BuildingMetaAnimation*>(upgrade.BuildingAnimation());
    ASSERT_NE(rise, nullptr);
    ASSERT_EQ(rise->animationObjectList.size(), 1u);
    engine::GameObject* smoke = rise->animationObjectList[0].Get();
    std::vector<double> started(parts_.size(), -1);
    double smokeAt = -1;
    for (int i = 0; i < 300 && !done; ++i) {
        game.world().Step(FRAME);
        for (size_t p = 0; p < parts_.size(); ++p)
            if (started[p] < 0 && parts_[p]->gameObject().activeSelf()) started[p] = engine::Time::time - start;
        if (smokeAt < 0 && smoke && smoke->activeSelf()) smokeAt = engine::Time::time - start;
    }
    ASSERT_TRUE(done);
    // A part every 0.2 s (and the frame of the short wait after each).
    for (size_t p = 0; p < parts_.size(); ++p)
        EXPECT_NEAR(started[p] - (p > 0 ? started[p - 1] : 0), 0.2, 2 * FRAME) << p;
    EXPECT_NEAR(smokeAt, started[2] + 0.45, 2 * FRAME);
    EXPECT_NEAR(engine::Time::time - start, started[2] + 1.5, 2 * FRAME);
}

}  // namespace
}  // namespace dunmere::town::testing
