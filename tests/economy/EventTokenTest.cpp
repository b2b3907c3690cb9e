// The flying event tokens shared by the live events: how a token spreads and flies, and that a
// collection's end action (the event's credit) runs exactly once whichever way its flight ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/ui/BalloonTokenCollectObject.hpp"
#include "economy/ui/EventTokenBurst.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/FrameTestWorld.hpp"

using namespace dunmere;
using economy::ui::BalloonTokenCollectObject;
using economy::ui::EventTokenBurst;
using economy::ui::EventTokenCollectObject;
using economy::ui::EventTokenLook;

namespace {

constexpr double FRAME = 1.0 / 60;
const engine::Vec3 START{1, 2, 0}, END{3, 8, 0};

struct TokenWorld : support::FrameTestWorld {
    TokenWorld() { host = engine::ui::CreateUIObject(world->PersistentScene(), "Effects"); }
    void Seconds(double s) { world->StepFrames(int(s / FRAME + 0.5), FRAME); }
    engine::GameObject* host = nullptr;
};

EventTokenLook Look(float moveSeconds = 0.6f) {
    EventTokenLook look;
    look.animationDelay = 0.1f;
    look.spreadAnimationTime = 0.3f;
    look.moveAnimationTime = moveSeconds;
    look.scaleCurve = EventTokenCollectObject::Curve::Linear(0, 0, 1, 1);
    look.moveCurve = EventTokenCollectObject::Curve::Linear(0, 0, 1, 1);
    return look;
}

bool Near(engine::Vec3 a, engine::Vec3 b, float tolerance = 0.02f) { return engine::Vec3::Distance(a, b) < tolerance; }

// The shape of one token through its life: label, spread, flight and landing, for each kind.
TEST(EventToken, SpreadsThenFliesToItsIconAndGoes) {
    struct Row {
        const char* name;
        frame::ObjectTemplatePtr prefab;
        bool large;
        bool labelShown;
        engine::Vec3 spreadEnd;
        float spreadScale;  // at the end of the spread
        float flightStartScale;
    };
    const Row rows[] = {
        {"small balloon token", economy::ui::EventTokenTemplate<BalloonTokenCollectObject>("Balloon", Look()), false, true,
         START + engine::Vec3{0, 0.3f, 0}, 1, 1},
        {"small road token", economy::ui::EventTokenTemplate<EventTokenCollectObject>("Road", Look()), false, true,
         START + engine::Vec3{0, 1, 0}, 1, 1},
        {"large token", economy::ui::EventTokenTemplate<EventTokenCollectObject>("Road", Look()), true, false, START, 2.5f, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TokenWorld w;
        auto* token = row.prefab->build(*w.host)->GetComponent<EventTokenCollectObject>();
        ASSERT_NE(token, nullptr);
        engine::Ref<EventTokenCollectObject> alive(token);
        int ends = 0;
        token->PlayTokenAnimation("emoji:🎈", 5, START, END, row.large, [&] { ++ends; });
        EXPECT_EQ(token->rewardText->text(), "+5");
        EXPECT_EQ(token->rewardText->gameObject().activeSelf(), row.labelShown);
        EXPECT_TRUE(token->rewardParent->activeSelf());
        EXPECT_FLOAT_EQ(token->defaultStartScale.x, row.flightStartScale);
        w.Seconds(0.25);
        EXPECT_FLOAT_EQ(token->rewardText->color.a, 1) << "the label holds until 0.3 s";
        w.Seconds(0.2);
        // The spread stops at the last frame before its end, a frame's worth short of it.
        EXPECT_TRUE(Near(token->rewardImage->transform().position(), row.spreadEnd, 0.07f));
        EXPECT_NEAR(token->rewardImage->transform().localScale.x, row.spreadScale, 0.07f);
        if (row.labelShown) EXPECT_LT(token->rewardText->color.a, 1) << "the label fades after 0.3 s";

        token->PlayMoveAnimation();
        w.Seconds(0.1 + 0.3);
        EXPECT_EQ(ends, 0) << "still in flight";
        w.Seconds(0.35);
        EXPECT_TRUE(token->HasLanded());
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Near(token->rewardImage->transform().position(), END));
        EXPECT_NEAR(token->rewardImage->transform().localScale.x, 1, 0.01f);
        EXPECT_FALSE(token->rewardImage->gameObject().activeSelf());
        EXPECT_GT(token->feedbackParicle->ParticleCount(), 0) << "the burst plays where it lands";
        w.Seconds(1.2);
        EXPECT_TRUE(alive.Get()) << "its burst still plays";
        w.Seconds(0.2);
        EXPECT_FALSE(alive.Get()) << "gone 2 s after its flight started";
        EXPECT_EQ(ends, 1);
    }
}

// Whichever way a collection ends, its end action has run exactly once by the end, and never before its
// end: landing, cancelled by its owner, its host destroyed or switched off, a flight longer than the
// token's life, or no token to fly at all.
TEST(EventToken, EndActionRunsExactlyOnceOnEveryEnding) {
    struct Row {
        const char* name;
        float moveSeconds;
        std::function<void(TokenWorld&, EventTokenBurst&)> midFlight;
        bool noTemplate = false;
    };
    const Row rows[] = {
        {"lands", 0.6f, [](TokenWorld&, EventTokenBurst&) {}},
        {"cancelled by its owner", 0.6f, [](TokenWorld&, EventTokenBurst& b) { b.Cancel(); }},
        {"host destroyed", 0.6f, [](TokenWorld& w, EventTokenBurst&) { w.host->Destroy(); }},
        {"host switched off", 0.6f, [](TokenWorld& w, EventTokenBurst&) { w.host->SetActive(false); }},
        {"flight longer than its life", 5.f, [](TokenWorld&, EventTokenBurst&) {}},
        {"no template", 0.6f, [](TokenWorld&, EventTokenBurst&) {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TokenWorld w;
        const auto prefab = row.noTemplate ? nullptr : economy::ui::EventTokenTemplate<EventTokenCollectObject>("T", Look(row.moveSeconds));
        int ends = 0;
        EventTokenBurst burst = EventTokenBurst::Play(*w.host, prefab, "emoji:🎈", 3, START, [] { return END; }, false,
                                                      [&] { ++ends; });
        EXPECT_EQ(ends, row.noTemplate ? 1 : 0);
        w.Seconds(0.3);
        row.midFlight(w, burst);
        w.Seconds(0.05);
        const int afterMidFlight = ends;
        w.Seconds(4);
        burst.Cancel();
        w.Seconds(0.1);
        EXPECT_EQ(ends, 1);
        if (std::string(row.name) != "lands" && std::string(row.name) != "flight longer than its life")
            EXPECT_EQ(afterMidFlight, 1) << "an early end credits at once";
        for (const auto& token : burst.Tokens()) EXPECT_FALSE(token.Get());
    }
}

// A collection makes one token per unit up to five (at least one), each labelled with the whole count;
// only the first carries the end action, and the flights start one after another.
TEST(EventToken, BurstMakesUpToFiveTokensAndCreditsOnTheFirstLanding) {
    const auto prefab = economy::ui::EventTokenTemplate<BalloonTokenCollectObject>("Balloon", Look());
    for (auto [count, copies] : {std::pair{0, 1}, std::pair{3, 3}, std::pair{5, 5}, std::pair{12, 5}}) {
        SCOPED_TRACE(count);
        TokenWorld w;
        std::vector<engine::Vec3> ends;
        int credits = 0;
        EventTokenBurst burst = EventTokenBurst::Play(
            *w.host, prefab, "emoji:🎈", count, START, [&] { return END + engine::Vec3{float(ends.size()), 0, 0}; }, false,
            [&] { ++credits; });
        ASSERT_EQ(int(burst.Tokens().size()), copies);
        for (const auto& token : burst.Tokens()) EXPECT_EQ(token->rewardText->text(), "+" + std::to_string(count));
        // 0.1 s to the first request, animationDelay 0.1 s, 0.6 s of flight: the first lands at 0.8 s.
        w.Seconds(0.78);
        EXPECT_EQ(credits, 0);
        w.Seconds(0.05);
        EXPECT_EQ(credits, 1);
        EXPECT_TRUE(burst.First()->HasLanded());
        if (copies > 1) EXPECT_FALSE(burst.Tokens().back()->HasLanded()) << "later copies start later";
        w.Seconds(3);
        EXPECT_EQ(credits, 1);
    }
}

}  // namespace
