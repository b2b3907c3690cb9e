/*
 * Renders the designs in the game's sound table and measures the samples, to check that each sound
 * is audible, keeps within its length and level bounds and can be told from the other effects.
 * Music is checked as a looping tune and left out of the comparison, while effects are reduced to
 * fingerprints that are compared pair by pair. Two further tests cover the rising pitch of the
 * merges and the reading of malformed parameters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "engine/SoundSynth.hpp"
#include "frame/SoundDesignFile.hpp"
#include "frame/SoundManager.hpp"

using namespace dunmere;

namespace {

// What tells two effects apart to the ear, roughly: their length, their pitch (zero crossings) and how
// their loudness moves (the level over 16 slices of the effect).
struct Fingerprint {
    double seconds = 0, crossingsPerSecond = 0;
    // Holds shares of the total loudness that add up to 1, so playing the same effect louder does
    // not make it a different one.
    std::array<double, 16> shape{};
};

// Expects at least one non-zero sample, since the duration and the total loudness both serve as
// divisors.
Fingerprint Print(const std::vector<int16_t>& pcm) {
    Fingerprint f;
    f.seconds = double(pcm.size()) / engine::SynthRate;
    int crossings = 0;
    // Zero counts as positive, so the samples 5, 0, -3 make one crossing. A plain tone crosses
    // twice per cycle: 440 Hz reads as about 880.
    for (size_t i = 1; i < pcm.size(); ++i)
        if ((pcm[i - 1] < 0) != (pcm[i] < 0)) ++crossings;
    f.crossingsPerSecond = crossings / f.seconds;
    double total = 0;
    for (size_t i = 0; i < pcm.size(); ++i) {
        // Multiplying before dividing keeps the index whole and below 16: of 1600 samples, number
        // 99 falls in slice 0, number 100 in slice 1 and number 1599 in slice 15.
        f.shape[i * f.shape.size() / pcm.size()] += std::abs(double(pcm[i]));
        total += std::abs(double(pcm[i]));
    }
    for (double& s : f.shape) s /= total;
    return f;
}

// All three measures have to agree, so a clear difference in one is enough to tell two effects
// apart. The tolerance is 5 % of the larger value: 1.00 s matches 0.96 s but not 0.94 s. The shape
// distance runs from 0 for equal curves to 2 for curves that share no slice.
bool Alike(const Fingerprint& a, const Fingerprint& b) {
    double shape = 0;
    for (size_t i = 0; i < a.shape.size(); ++i) shape += std::abs(a.shape[i] - b.shape[i]);
    return std::abs(a.seconds - b.seconds) < 0.05 * std::max(a.seconds, b.seconds) &&
           std::abs(a.crossingsPerSecond - b.crossingsPerSecond) < 0.05 * std::max(a.crossingsPerSecond, b.crossingsPerSecond) &&
           shape < 0.1;
}

struct Level {
    double peak = 0, rms = 0;
};
// Levels are fractions of full scale, where a sample of -32768 reads 1.0. An empty buffer gives
// zeros, because the divisor is at least 1.
Level LevelOf(const std::vector<int16_t>& pcm) {
    Level l;
    double sum = 0;
    for (int16_t s : pcm) {
        l.peak = std::max(l.peak, std::abs(s / 32768.0));
        sum += (s / 32768.0) * (s / 32768.0);
    }
    l.rms = std::sqrt(sum / double(std::max<size_t>(1, pcm.size())));
    return l;
}

TEST(SoundDesigns, EverySoundOfTheGameIsDesignedAudibleAndUnlikeTheOthers) {
    const auto table = frame::SoundManager::LoadSoundTable(frame::SoundManager::SOUND_TABLE);
    // An empty or cut-down table would otherwise let the loop below pass with little or nothing
    // checked.
    ASSERT_GE(table.size(), 40u);
    std::vector<std::pair<std::string, Fingerprint>> effects;
    for (const frame::FmodSoundEvent& e : table) {
        ASSERT_TRUE(e.design.has_value()) << e.eventName << " has no design";
        const auto pcm = engine::RenderDesign(*e.design);
        const double seconds = double(pcm.size()) / engine::SynthRate;
        const Level level = LevelOf(pcm);
        if (e.bus == engine::MusicBus) {
            // Has to stop the test on failure, because std::get further down throws when the
            // design holds the other type.
            ASSERT_TRUE(std::holds_alternative<engine::Tune>(*e.design)) << e.eventName;
            EXPECT_TRUE(e.loop) << e.eventName;
            EXPECT_GE(seconds, 8.0) << e.eventName;
            EXPECT_LE(seconds, 40.0) << e.eventName;
            EXPECT_EQ(std::get<engine::Tune>(*e.design).voices.size(), 3u) << e.eventName << ": a voice did not read";
            EXPECT_GT(level.rms, 0.05) << e.eventName;
            EXPECT_LE(level.peak, 0.5) << e.eventName << " would drown the effects";
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<engine::SfxrParams>(*e.design)) << e.eventName;
        EXPECT_GE(seconds, 0.03) << e.eventName;
        EXPECT_LE(seconds, 2.5) << e.eventName;
        EXPECT_GE(level.peak, 0.25) << e.eventName;
        EXPECT_LE(level.peak, 0.95) << e.eventName;
        EXPECT_GT(level.rms, 0.02) << e.eventName;
        effects.emplace_back(e.eventName, Print(pcm));
    }
    // Starting at i + 1 compares each pair once and no effect with itself.
    for (size_t i = 0; i < effects.size(); ++i)
        for (size_t j = i + 1; j < effects.size(); ++j)
            EXPECT_FALSE(Alike(effects[i].second, effects[j].second)) << effects[i].first << " sounds like " << effects[j].first;
}

TEST(SoundDesigns, TheMergesRiseWithTheirTier) {
    const auto table = frame::SoundManager::LoadSoundTable(frame::SoundManager::SOUND_TABLE);
    // Starting from 0 asks only for a positive pitch at tier 1; from there each tier must be
    // strictly higher than the one before.
    double previous = 0;
    for (int tier = 1; tier <= 12; ++tier) {
        const std::string name = "event:/SFX/MergeTier_" + std::to_string(tier);
        const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.eventName == name; });
        ASSERT_NE(it, table.end()) << name;
        // Compares the frequency the design starts from, not the rendered samples, so ramps and
        // other parameters play no part.
        const double pitch = engine::SfxrFreqOf(std::get<engine::SfxrParams>(*it->design).baseFreq);
        EXPECT_GT(pitch, previous) << name;
        previous = pitch;
    }
}

TEST(SoundDesigns, ParametersThatDoNotReadKeepTheirDefaults) {
    // One case of each kind: a number above its range, text in place of a number, a number below
    // its range and a valid one.
    const auto effect = data::ContentReader::Parse(R"({"wave_type": 9, "p_base_freq": "high", "p_freq_ramp": -2,
                                                       "p_env_decay": 0.6})",
                                                   "test.sfxr.json");
    const engine::SfxrParams params = frame::ReadSfxrParams(effect.Root());
    EXPECT_EQ(params.waveType, engine::SfxrWave::Noise);  // beyond 0..3: the nearer bound
    // Compared with a freshly made SfxrParams instead of a literal, so the default can be retuned
    // without touching this test.
    EXPECT_EQ(params.baseFreq, engine::SfxrParams{}.baseFreq);
    EXPECT_EQ(params.freqRamp, -1.0);
    EXPECT_EQ(params.envDecay, 0.6);
}

}  // namespace
