// What a flight shows around its landing in the real game: sparkles where each icon lands, the reward
// stack's button popping in before an item reaches it and shaking when it does, and the counter's bounce
// with its sound in the split-value flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/ui/RewardStackView.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/ui/CurrencyAnimation.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "economy/ui/MaterialItemAnimation.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "economy/ui/RewardStackAnimation.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "economy/EconomyGame.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using economy::ui::FlightParticles;
using economy::ui::VFXViewRevamp;

namespace {

using Game = support::EconomyGame;

// The sparkles playing under an animator.
std::vector<FlightParticles*> Sparkles(const engine::Component& animator) {
    std::vector<FlightParticles*> playing;
    for (auto* p : animator.gameObject().GetComponentsInChildren<FlightParticles>())
        if (p->ParticleCount() > 0) playing.push_back(p);
    return playing;
}

bool NearlyAt(const engine::Transform& t, engine::Vec3 at) { return engine::Vec3::Distance(t.position(), at) < 0.05f; }

// Every kind of landing sparkles where the icon lands, once per landing; the sparkles go back to the pool
// when they have played.
TEST(FlightEffects, EachLandingSparklesWhereItLands) {
    struct Row {
        const char* name;
        std::function<const engine::Component&(Game&, engine::Transform& target)> play;
        std::function<size_t(Game&)> inFlight;
        std::function<engine::Vec3(Game&, engine::Transform& target)> landsAt;
    };
    auto currency = [](int id) {
        return Row{"", [id](Game& g, engine::Transform&) -> const engine::Component& {
                       economy::CurrencyRewardData(id, 2).PlayAnimation(&g.Cell(10), false);
                       return *g.vfx->AnimationOf(id);
                   },
                   [id](Game& g) { return g.vfx->AnimationOf(id)->FlyersInFlight(); },
                   [id](Game& g, engine::Transform&) { return g.vfx->AnimationOf(id)->endPos->position(); }};
    };
    std::vector<Row> rows = {currency(2), currency(3), currency(4), currency(5)};
    const char* names[] = {"xp", "energy", "coins", "gems"};
    for (size_t i = 0; i < 4; ++i) rows[i].name = names[i];
    rows.push_back({"item to a button",
                    [](Game& g, engine::Transform& target) -> const engine::Component& {
                        g.vfx->PlayItemAnimation(economy::ItemRewardData({51, 2}, 2), g.vfx->transform(), target, true);
                        return *g.vfx->rewardAnimation.Get();
                    },
                    [](Game& g) { return g.vfx->rewardAnimation->FlyersInFlight(); },
                    [](Game&, engine::Transform& target) { return target.position(); }});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game game;
        engine::GameObject* target = engine::ui::CreateUIObject(&game.vfx->gameObject(), "Target");
        target->transform().SetPosition({1.5f, 2.5f, 0});
        const engine::Component& animator = row.play(game, target->transform());
        ASSERT_EQ(row.inFlight(game), 2u);
        EXPECT_TRUE(Sparkles(animator).empty());
        ASSERT_TRUE(game.harness.StepUntil([&] { return row.inFlight(game) < 2; }));
        auto sparkles = Sparkles(animator);
        ASSERT_EQ(sparkles.size(), 1u);
        EXPECT_TRUE(NearlyAt(sparkles[0]->transform(), row.landsAt(game, target->transform())));
        ASSERT_TRUE(game.harness.StepUntil([&] { return row.inFlight(game) == 0; }));
        EXPECT_EQ(Sparkles(animator).size(), 2u);
        game.harness.Step(100);  // past their 1.5 s
        EXPECT_TRUE(animator.gameObject().GetComponentsInChildren<FlightParticles>().empty());
    }
}

// With an empty stack the button is hidden: an item flying to it pops it in at once, and only its arrival
// shows the item, goes off in sparkles and shakes the button, which comes back to rest.
TEST(FlightEffects, AnItemFlyingIntoTheHiddenStackPopsTheButtonInFirstAndShakesItOnArrival) {
    Game game;
    auto* stack = board::ui::RewardStackView::Current();
    ASSERT_NE(stack, nullptr);
    frame::DataManager::GameplayData().rewardStackData.Set({});
    stack->Init();
    game.harness.Step(30);
    ASSERT_FALSE(stack->IsShown());

    const economy::ItemRewardData reward({51, 2}, 1);
    reward.GiveReward();
    reward.PlayAnimation(&game.Cell(40), false);
    auto& flight = *game.vfx->rewardStackAnimation.Get();
    ASSERT_TRUE(flight.IsFlying());
    EXPECT_TRUE(stack->IsShown());
    EXPECT_FALSE(stack->RewardImage->gameObject().activeSelf());  // the item is not there yet
    engine::Transform& button = stack->RewardStackButton->transform();
    game.harness.Step(15);
    EXPECT_TRUE(flight.IsFlying());
    EXPECT_FLOAT_EQ(button.localScale.x, 1);  // popped in while the item is on its way
    EXPECT_GT(flight.trailPS->ParticleCount(), 0);

    ASSERT_TRUE(game.harness.StepUntil([&] { return !flight.IsFlying(); }));
    EXPECT_TRUE(stack->RewardImage->gameObject().activeSelf());
    EXPECT_EQ(stack->RewardCountText->text(), "1");
    EXPECT_GT(flight.blastPS->ParticleCount(), 0);
    bool shaken = false;
    for (int frame = 0; frame < 20; ++frame) {
        game.harness.Step();
        shaken = shaken || std::abs(button.localScale.x - 1) > 0.01f;
    }
    EXPECT_TRUE(shaken);
    game.harness.Step(30);
    EXPECT_FLOAT_EQ(button.localScale.x, 1);
    EXPECT_FLOAT_EQ(button.localScale.y, 1);
}

// A split-value flight placed beside the effects view's animators, with the coin flight's icons and
// sparkles, landing on a counter of its own.
economy::ui::CurrencyAnimation& SplitValueFlight(Game& game, float interval = 0.06f) {
    engine::GameObject* g = engine::ui::CreateUIObject(&game.vfx->gameObject(), "SplitValueFlight");
    g->SetActive(false);
    engine::GameObject* counter = engine::ui::CreateUIObject(g, "Counter");
    counter->transform().localPosition = {40, 900, 0};
    auto& flight = g->AddComponent<economy::ui::CurrencyAnimation>();
    const auto& coins = *game.vfx->CoinAnimation();
    flight.objectToAnimate = coins.objectToAnimate;
    flight.feedBackParticles = coins.feedBackParticles;
    flight.startRect = engine::ui::RectTransform::Of(*engine::ui::CreateUIObject(g, "Start"));
    flight.endPos = &counter->transform();
    flight.sfxType = frame::SFXType::CollectCoins;
    flight.positionCurveOnPlace = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);  // rises, then back to rest
    flight.interval = interval;
    g->SetActive(true);
    return flight;
}

// The split-value flight lands like the top bar's: each icon sparkles on the counter, which bounces with
// its sound and comes back to rest.
TEST(FlightEffects, TheSplitValueFlightSparklesAndBouncesItsCounterWithItsSound) {
    Game game;
    auto& flight = SplitValueFlight(game);
    engine::GameObject* counter = &flight.endPos->gameObject();

    const size_t soundsBefore = game.harness.audio().played.size();
    flight.PlayUIAnimation(game.vfx->transform().position(), 3, true);
    float largest = 1, highest = 900;
    size_t sparkled = 0;
    ASSERT_TRUE(game.harness.StepUntil([&] {
        largest = std::max(largest, counter->transform().localScale.x);
        highest = std::max(highest, counter->transform().localPosition.y);
        sparkled = std::max(sparkled, Sparkles(flight).size());
        return !flight.IsAnimationInProgress();
    }));
    game.harness.Step(30);
    const auto& played = game.harness.audio().played;
    EXPECT_EQ(std::count_if(played.begin() + long(soundsBefore), played.end(),
                            [](const auto& p) { return p.eventName == "event:/SFX/CollectCoins"; }),
              3);
    EXPECT_GT(largest, 1.1f);
    EXPECT_GT(highest, 900);
    EXPECT_GE(sparkled, 1u);
    EXPECT_FLOAT_EQ(counter->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(counter->transform().localPosition.y, 900);
}

// Every icon of a split-value flight shows from its launch until it lands: the first at once, the others
// an interval apart, all together when there is no interval.
TEST(FlightEffects, TheSplitValueFlightShowsEachIconFromItsLaunch) {
    for (const float interval : {0.f, 0.1f}) {
        SCOPED_TRACE(interval);
        Game game;
        auto& flight = SplitValueFlight(game, interval);
        auto shown = [&] {
            int n = 0;
            for (const auto* image : flight.gameObject().GetComponentsInChildren<engine::ui::Image>())
                if (image->gameObject().name() == "Flyer" && image->gameObject().activeInHierarchy()) ++n;
            return n;
        };
        flight.PlayUIAnimation(game.vfx->transform().position(), 4, true);
        EXPECT_EQ(shown(), interval > 0 ? 1 : 4);
        int most = 0;
        double firstAllShown = -1, t = 0;
        ASSERT_TRUE(game.harness.StepUntil([&] {
            t += support::GameHarness::FrameSeconds;
            const int now = shown();
            if (now == 4 && firstAllShown < 0) firstAllShown = t;
            most = std::max(most, now);
            return !flight.IsAnimationInProgress();
        }));
        EXPECT_EQ(most, 4);
        EXPECT_NEAR(firstAllShown, interval > 0 ? 3 * interval : support::GameHarness::FrameSeconds, 0.04);
        EXPECT_EQ(shown(), 0);  // landed icons went back to the pool
    }
}

// The copies of a material's picture that are shown (flying), with their positions.
std::vector<engine::Vec3> ShownCopies(const economy::ui::MaterialItemAnimation& flight) {
    std::vector<engine::Vec3> at;
    for (auto* image : flight.gameObject().GetComponentsInChildren<engine::ui::Image>())
        if (image->enabled()) at.push_back(image->transform().position());
    return at;
}

float OffTheLine(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = b - a, q = p - a;
    return std::abs(d.x * q.y - d.y * q.x) / engine::Vec3::Distance(a, b);
}

// A collected material flies as one to three copies along a curve that bows out to the side; the action
// (the storage button's punch) runs once, when the last copy lands, and the copies go back to the pool
// a moment later.
TEST(FlightEffects, ACollectedMaterialBowsToItsTargetAndActsWhenTheLastCopyLands) {
    struct Row {
        int amount;
        size_t copies;
    };
    for (const Row row : {Row{0, 1}, Row{2, 2}, Row{7, 3}}) {
        SCOPED_TRACE(row.amount);
        Game game;
        auto& flight = *game.vfx->MaterialItemAnimation();
        const engine::Vec3 start = game.Cell(30).position(), end = start + engine::Vec3{2, 4, 0};
        int acted = 0;
        bool allLandedWhenActed = false;
        flight.StartCollectAnimation("emoji:🧱", start, end, [&] {
            ++acted;
            allLandedWhenActed = ShownCopies(flight).empty();
        }, row.amount);
        EXPECT_EQ(flight.FlyersInAir(), row.copies);
        float bow = 0;
        ASSERT_TRUE(game.harness.StepUntil([&] {
            for (const engine::Vec3 p : ShownCopies(flight)) bow = std::max(bow, OffTheLine(p, start, end));
            return acted > 0;
        }));
        EXPECT_GT(bow, 0.2f * engine::Vec3::Distance(start, end));
        EXPECT_TRUE(allLandedWhenActed);
        game.harness.Step(40);
        EXPECT_EQ(acted, 1);
        EXPECT_EQ(flight.FlyersInAir(), 0u);
    }
}

// The material is in the stock before its picture moves: switched off mid-way, the flight ends at once and
// still acts.
TEST(FlightEffects, AMaterialFlightCutShortStillActs) {
    Game game;
    auto& flight = *game.vfx->MaterialItemAnimation();
    int acted = 0;
    flight.StartCollectAnimation("emoji:🧱", game.Cell(30).position(), game.Cell(2).position(), [&] { ++acted; }, 3);
    game.harness.Step(5);
    game.vfx->gameObject().SetActive(false);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(flight.FlyersInAir(), 0u);
    game.vfx->gameObject().SetActive(true);
    game.harness.Step(60);
    EXPECT_EQ(acted, 1);
}

}  // namespace
