// The designers' flight settings: a flight whose speed is not above 0 would never land, so it is a content
// error at load and the default speed stays.
#include <gtest/gtest.h>

#include <string>

#include "data/ContentReader.hpp"
#include "scenes/main/EconomyViews.hpp"
#include "support/ErrorLines.hpp"

namespace dunmere {
namespace {

TEST(EffectsContent, AFlightSpeedOfZeroOrBelowIsAnErrorAndKeepsTheDefault) {
    const float defaultSpeed = scenes::main::EffectsContent{}.coins.speed;
    struct Row {
        const char* speed;
        float expected;
        bool error;
    };
    const Row rows[] = {{"0", defaultSpeed, true}, {"-3.5", defaultSpeed, true}, {"20", 20, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        support::ErrorLines errors;
        const auto file = data::ContentReader::Parse(
            std::string(R"({"flights": {"coins": {"speed": )") + row.speed + R"(}, "gems": {"speed": 7}}})", "economy/effects.json");
        const scenes::main::EffectsContent c = scenes::main::ReadEffects(file.Root());
        EXPECT_FLOAT_EQ(c.coins.speed, row.expected);
        EXPECT_FLOAT_EQ(c.gems.speed, 7);  // its neighbour is read as written
        EXPECT_EQ(errors.Has("economy/effects.json: flights.coins.speed: a flight's speed must be above 0"), row.error)
            << errors.Text();
    }
}

}  // namespace
}  // namespace dunmere
