#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/SoundSynth.hpp"

using namespace dunmere::engine;

namespace {

// Rising zero crossings per second: the pitch of a plain tone.
double CrossingsPerSecond(const std::vector<int16_t>& pcm) {
    int crossings = 0;
    for (size_t i = 1; i < pcm.size(); ++i)
        if (pcm[i - 1] < 0 && pcm[i] >= 0) ++crossings;
    return crossings / (double(pcm.size()) / SynthRate);
}

int Peak(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SoundSynth, EffectsLastTheirEnvelopeSoundTheirPitchAndRepeatExactly) {
    SfxrParams tone;
    tone.waveType = SfxrWave::Sine;
    tone.envSustain = 0.3;  // 9 000 samples
    tone.envDecay = 0.2;    // 4 000 samples
    tone.soundVol = 0.5;
    const auto pcm = RenderEffect(tone, 1, 440);
    EXPECT_NEAR(double(pcm.size()), 13000, 5);
    EXPECT_NEAR(CrossingsPerSecond(pcm), 440, 15);
    EXPECT_NEAR(Peak(pcm), 0.5 * 32767, 200);  // normalised to its level

    SfxrParams noise = tone;
    noise.waveType = SfxrWave::Noise;
    EXPECT_EQ(RenderEffect(noise, 7), RenderEffect(noise, 7));
    EXPECT_NE(RenderEffect(noise, 7), RenderEffect(noise, 8));

    // A hold replaces the sustain: attack and sustain together last that long.
    tone.envAttack = 0.1;  // 1 000 samples
    EXPECT_NEAR(double(RenderEffect(tone, 1, 440, 0.5).size()), 0.5 * SynthRate + 4000, 5);
    EXPECT_NEAR(SfxrFreqOf(SfxrFreqParamFor(523.25)), 523.25, 0.01);
}

TEST(SoundSynth, ScoresReadNotesRestsAndLengthsAndRefuseWhatIsNotANote) {
    struct Row {
        const char* score;
        std::vector<TuneVoice::Note> notes;  // empty: refused
    };
    const Row rows[] = {
        {"C4 A4 | C#5*2 Bb3 -*3 -", {{60, 1}, {69, 1}, {73, 2}, {58, 1}, {-1, 3}, {-1, 1}}},
        {"  g2*12  ", {{43, 12}}},
        {"H4", {}},
        {"C", {}},
        {"C4*", {}},
        {"C4*0", {}},
        {"C4*999", {}},
        {"C4x", {}},
    };
    for (const Row& row : rows) {
        std::string error;
        const auto notes = ParseScore(row.score, &error);
        ASSERT_EQ(notes.size(), row.notes.size()) << row.score;
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(notes[i].midi, row.notes[i].midi) << row.score;
            EXPECT_EQ(notes[i].steps, row.notes[i].steps) << row.score;
        }
        EXPECT_EQ(error.empty(), !row.notes.empty()) << row.score;
    }
}

TEST(SoundSynth, ATuneLoopsOverItsLongestVoiceAndItsLastNoteRingsIntoItsStart) {
    Tune tune;
    tune.bpm = 120;  // a step of an eighth: 0.25 s
    TuneVoice lead;
    lead.instrument.waveType = SfxrWave::Sine;
    lead.instrument.envDecay = 0.5;  // rings 0.57 s past its hold
    lead.notes = ParseScore("-*3 C5");
    TuneVoice bass = lead;
    bass.notes = ParseScore("C3*2");
    tune.voices = {lead, bass};

    const auto pcm = RenderTune(tune);
    ASSERT_EQ(pcm.size(), TuneLength(tune));
    EXPECT_EQ(pcm.size(), size_t(SynthRate));  // four steps of the longer voice
    // The bass note ends within its two steps; the lead's ring wraps over the start and sounds there
    // with the bass: the start of the loop is louder than the bass's own onset alone.
    std::vector<int16_t> start(pcm.begin(), pcm.begin() + SynthRate / 8);
    tune.voices = {bass};
    tune.voices[0].notes = ParseScore("C3*2 -*2");
    const auto bassAlone = RenderTune(tune);
    EXPECT_NE(std::vector<int16_t>(bassAlone.begin(), bassAlone.begin() + SynthRate / 8), start);
    EXPECT_GT(Peak(pcm), 0.3 * 32767);
}

}  // namespace
