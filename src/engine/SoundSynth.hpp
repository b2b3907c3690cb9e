// SoundSynth renders the game's designed sounds to PCM: effects from the parameter sets of the classic
// retro effect generators (a sound designer shapes them in any of those editors and saves them as JSON),
// and short looping tunes whose voices are such effects played at the notes of a score.
//
//   SfxrParams coin;  coin.waveType = SfxrWave::Square;  coin.baseFreq = 0.55;  coin.envDecay = 0.3;
//   std::vector<int16_t> pcm = RenderEffect(coin);         // mono, SynthRate samples a second
//   std::vector<uint8_t> wav = EncodeWav(pcm, SynthRate);   // what SDL_mixer reads from memory
//
// Rendering is deterministic: the noise wave draws from a generator seeded by the caller, so the same
// parameters always give the same samples (tests compare them).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace dunmere::engine {

inline constexpr int SynthRate = 44100;

enum class SfxrWave { Square = 0, Sawtooth = 1, Sine = 2, Noise = 3 };

// One effect, in the generators' own parameter names and ranges (0..1, or -1..1 for the signed ones).
struct SfxrParams {
    SfxrWave waveType = SfxrWave::Square;
    double envAttack = 0, envSustain = 0.3, envPunch = 0, envDecay = 0.4;
    double baseFreq = 0.3, freqLimit = 0, freqRamp = 0, freqDeltaRamp = 0;
    double vibStrength = 0, vibSpeed = 0;
    double arpMod = 0, arpSpeed = 0;
    double duty = 0, dutyRamp = 0;
    double repeatSpeed = 0;
    double phaserOffset = 0, phaserRamp = 0;
    double lpfFreq = 1, lpfRamp = 0, lpfResonance = 0;
    double hpfFreq = 0, hpfRamp = 0;
    // The effect's peak level once rendered (0..1): every effect is normalised to it, so that designers
    // set loudness directly and no parameter set comes out clipped or inaudible.
    double soundVol = 0.5;

    bool operator==(const SfxrParams&) const = default;
};

// Renders one effect; `pitchHz` above 0 replaces the base frequency (a tune's notes), `holdSeconds`
// above 0 replaces the sustain so that attack and sustain last that long.
std::vector<int16_t> RenderEffect(const SfxrParams& params, uint32_t seed = 1, double pitchHz = 0,
                                  double holdSeconds = 0);

// The base-frequency parameter that sounds at `hz`, and back.
double SfxrFreqParamFor(double hz);
double SfxrFreqOf(double param);

// One voice of a tune: an instrument (an effect) and its notes, one per step of the score.
struct TuneVoice {
    SfxrParams instrument;
    double volume = 0.5;  // the voice's share of the mix
    // A held voice sustains each note for most of its length; one that is not (drums) keeps the
    // instrument's own envelope.
    bool held = true;
    // MIDI note numbers (60 is middle C) with their length in steps; a note of -1 is a rest.
    struct Note {
        int midi = -1;
        int steps = 1;
    };
    std::vector<Note> notes;
};

// A looping tune: every voice plays its notes from the start; the loop is as long as the longest voice,
// and the tails of notes that ring past its end sound again at its start, so that the loop has no seam.
struct Tune {
    double bpm = 100;
    double stepBeats = 0.5;  // a step is an eighth note unless said otherwise
    double peak = 0.45;      // the mixed tune's peak level
    std::vector<TuneVoice> voices;
};

std::vector<int16_t> RenderTune(const Tune& tune);
// The length of one loop of a tune, in samples.
size_t TuneLength(const Tune& tune);

// A designed sound: an effect, or a looping tune.
using SoundDesign = std::variant<SfxrParams, Tune>;
std::vector<int16_t> RenderDesign(const SoundDesign& design);

// A mono 16-bit WAV file of the samples.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate);

// Parses a score: notes separated by spaces, as "C5", "F#4", "Bb3", each one step long or longer with
// "*n" ("G4*3"); "-" is a rest of one step ("-*4" of four); "|" marks bars and is skipped. A token that
// does not read is named in `error` and the score is refused (empty).
std::vector<TuneVoice::Note> ParseScore(const std::string& score, std::string* error = nullptr);

}  // namespace dunmere::engine
