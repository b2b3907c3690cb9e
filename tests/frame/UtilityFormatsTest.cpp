/*
 * Checks small helpers: time and price texts, name and JSON conversion, shuffling, weighted picks,
 * dates of recurring events, the input switch and the coroutine host. Several tests run a table of
 * inputs and expected results through one loop, with rows for zero, negative and empty input. The
 * last two need a living engine world, because the helpers reach it through static calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/motion/Animator.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "frame/util/Extension.hpp"
#include "frame/util/ProbabilityCalculator.hpp"

using namespace dunmere;
using frame::Extension;
using frame::ProbabilityCalculator;
using platform::DateTime;
using platform::TimeSpan;

TEST(UtilityFormats, RemainingTimeTexts) {
    struct Row {
        TimeSpan span;
        std::string shortText, colon;
    };
    // Three arguments start at hours, four at days. The short text begins at the largest unit in
    // use and leaves out seconds once there are hours, so 5:03:09 becomes "5h 3m". The colon form
    // has no days and folds them into the hours: 5 days and 3 hours are 5 * 24 + 3 = 123.
    const std::vector<Row> rows = {
        {TimeSpan(1, 0, 5, 0), "1d 0h 5m", "24:05:00"},
        {TimeSpan(2, 1, 0, 0), "2d 1h 0m", "49:00:00"},
        {TimeSpan(5, 3, 9), "5h 3m", "05:03:09"},
        {TimeSpan(1, 0, 0), "1h 0m", "01:00:00"},
        {TimeSpan(0, 3, 9), "3m 9s", "00:03:09"},
        {TimeSpan(0, 0, 59), "59s", "00:00:59"},
        {TimeSpan(0, 0, 0), "0s", "00:00:00"},
        {TimeSpan(0, 0, -9), "-9s", "00:00:-09"},
        {TimeSpan(5, 3, 0, 0), "5d 3h 0m", "123:00:00"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Extension::FormatString(r.span), r.shortText) << r.span;
        EXPECT_EQ(Extension::FormatTimerColon(r.span), r.colon) << r.span;
    }
}

TEST(UtilityFormats, PriceLabelsRoundToCentsTiesToEven) {
    // Rounding comes first and trailing zeros are dropped afterwards: 4.999 becomes 5.00 and then
    // 5.
    EXPECT_EQ(Extension::GetIapPriceText("USD", "4.999"), "USD 5");
    EXPECT_EQ(Extension::GetIapPriceText("USD", "4.99"), "USD 4.99");
    EXPECT_EQ(Extension::GetIapPriceText("EUR", "5.00"), "EUR 5");
    // Halfway between 12 and 13 cents, so the even 12 wins; 0.135 lies between 13 and 14 and goes
    // up to the even 14.
    EXPECT_EQ(Extension::GetIapPriceText("USD", "0.125"), "USD 0.12");
    EXPECT_EQ(Extension::GetIapPriceText("USD", "0.135"), "USD 0.14");
    // The comma is taken as a thousands separator, not as a decimal point. Text that is no number,
    // as in the next row, is passed through unchanged.
    EXPECT_EQ(Extension::GetIapPriceText("INR", "1,299"), "INR 1299");
    EXPECT_EQ(Extension::GetIapPriceText("USD", "free"), "USD free");
    EXPECT_EQ(Extension::GetIapPriceText("USD", ""), "USD ");
}

TEST(UtilityFormats, SnakeCaseAndEditorFieldsRemoved) {
    // Outer spaces vanish and a run of spaces counts as one: the two before "Gems" give a single
    // underscore.
    EXPECT_EQ(Extension::ToSnakeCase("  Energy By  Gems "), "energy_by_gems");
    EXPECT_EQ(Extension::ToSnakeCase(""), "");
    nlohmann::ordered_json asset = {{"name", "Ads"}, {"hideFlags", 0}, {"maxAdCount", 3}};
    EXPECT_EQ(Extension::ToJsonWithoutExtraFields(asset), R"({"maxAdCount":3})");
}

TEST(UtilityFormats, ShuffleKeepsTheElements) {
    std::vector<int> none, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
    Extension::Shuffle(none);
    Extension::Shuffle(one);
    Extension::Shuffle(many);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    // The order after a shuffle is random, so only the sorted contents can be compared.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(WeightedPick, NeverPicksAZeroWeightAndReportsNoneForNothingToPick) {
    struct Row {
        std::vector<float> weights;
        double draw;
        std::optional<int> picked;
    };
    // The draw is a fraction of the total weight. For {1, 0, 1} a draw of 0.5 lands on 1.0, just
    // past the first entry; the second has no width, so index 2 is picked. For {3, 0} the draw
    // comes so close to 3 that a float would round it up to 3, and the pick must still not slip to
    // the zero weight.
    const std::vector<Row> rows = {
        {{0, 0, 5}, 0.0, 2},
        {{0, 0, 5}, 0.999999, 2},
        {{1, 1}, 0.25, 0},
        {{1, 1}, 0.5, 1},
        {{1, 0, 1}, 0.5, 2},
        {{3, 0}, 0.9999999999, 0},
        {{}, 0.3, std::nullopt},
        {{0, 0}, 0.3, std::nullopt},
        {{-2, 0}, 0.3, std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(ProbabilityCalculator::CalculateFor(r.weights, r.draw), r.picked);
    // Uses the helper's own random draw, so it is repeated; whatever is drawn, only index 2 has
    // any weight.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ProbabilityCalculator::Calculate({0, 0, 5, 0}), 2);
}

TEST(EventDates, CurrentOrNextOccurrence) {
    const DateTime ref(2026, 6, 1);
    const TimeSpan duration(2, 0, 0, 0), interval(5, 0, 0, 0);
    struct Row {
        DateTime now, start, end;
    };
    // Duration and interval add up to a period of 7 days, so occurrences start on 1 and 8 June.
    // The exact end, midnight on 3 June, still belongs to the running occurrence; from then until
    // 8 June the next one is given.
    const std::vector<Row> rows = {
        {DateTime(2026, 6, 2), DateTime(2026, 6, 1), DateTime(2026, 6, 3)},
        {DateTime(2026, 6, 4), DateTime(2026, 6, 8), DateTime(2026, 6, 10)},
        {DateTime(2026, 6, 3), DateTime(2026, 6, 1), DateTime(2026, 6, 3)},
        {DateTime(2026, 6, 9, 12, 0, 0), DateTime(2026, 6, 8), DateTime(2026, 6, 10)},
    };
    for (const auto& r : rows) {
        auto [start, end] = Extension::EventDatesAt(r.now, ref, duration, interval);
        EXPECT_EQ(start, r.start) << r.now;
        EXPECT_EQ(end, r.end) << r.now;
    }
    // Without a period there is nothing to divide by: one occurrence from the reference.
    auto [s, e] = Extension::EventDatesAt(DateTime(2026, 7, 1), ref, TimeSpan::Zero, TimeSpan::Zero);
    EXPECT_EQ(s, ref);
    EXPECT_EQ(e, ref);
}


TEST(InputSwitch, TurnsTheWorldsPointerRoutingOffAndOn) {
    // Not used by name, but the static calls below act on the event system that is current while
    // this world exists.
    dunmere::engine::World world;
    frame::EventSystemHelper::DisableInput();
    EXPECT_FALSE(dunmere::engine::ui::EventSystem::current()->enabled());
    EXPECT_FALSE(frame::EventSystemHelper::IsTouchEnabled());
    frame::EventSystemHelper::EnableInput();
    EXPECT_TRUE(dunmere::engine::ui::EventSystem::current()->enabled());
}

TEST(RoutineHost, WaitAndCallWaitsForTheClipAndAMissingClipCostsOneFrame) {
    dunmere::engine::World world;
    auto* runner = frame::CoroutineRunner::Instance();
    ASSERT_TRUE(runner);
    auto& animator = world.PersistentScene().CreateGameObject("fx")->AddComponent<dunmere::engine::motion::Animator>();
    animator.AddState({.name = "Pop", .length = 0.4f});
    EXPECT_FLOAT_EQ(frame::CoroutineRunner::GetAnimatorClipLength(&animator, "Pop"), 0.4f);
    int popped = 0, missing = 0;
    runner->WaitAndCall(&animator, "Pop", [&] { ++popped; });
    // A clip that cannot be found must still lead to the callback, or a caller waiting for it
    // would be stuck.
    runner->WaitAndCall(&animator, "Nope", [&] { ++missing; });
    // One frame of 0.1 s is enough for the missing clip but covers only a quarter of the 0.4 s of
    // "Pop".
    world.StepFrames(1, 0.1);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(popped, 0);
    // Five frames make 0.5 s, past the end of the clip, and the count of 1 also shows that the
    // callback is not repeated.
    world.StepFrames(4, 0.1);
    EXPECT_EQ(popped, 1);
}
