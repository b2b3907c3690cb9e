/*
 * Turns sound parameters and note scores into 16-bit mono samples, and wraps samples as a WAV file
 * in memory. RenderRaw steps an EffectVoice until its envelope ends and returns unscaled doubles;
 * RenderEffect normalises those directly. RenderTune calls RenderRaw for each distinct note of a
 * voice, adds the results into a loop buffer that wraps round, and normalises only the finished
 * mix. TuneLength and RenderTune must count steps alike, because the first sizes the buffer that
 * the second fills. No state outlives a call, so equal input gives equal samples.
 */
#include "engine/SoundSynth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace dunmere::engine {
namespace {

constexpr double Pi = 3.14159265358979323846;
// Each output sample is the mean of eight sub-samples, as the generators compute it.
constexpr int SubSamples = 8;
// The generators count envelope stages in samples of 1/44100 s: a parameter p lasts p^2 * 100000.
constexpr double EnvelopeScale = 100000.0;
// Longest effect: three envelope stages at their longest.
constexpr size_t MaxEffectSamples = size_t(3 * EnvelopeScale) + 3;
// Two minutes at SynthRate; TuneLength cuts longer tunes to this.
constexpr size_t MaxTuneSamples = size_t(SynthRate) * 120;

double Clamp(double v, double lo, double hi) { return std::min(hi, std::max(lo, v)); }

// Small, fast and seedable: the noise wave must come out the same on every run.
class NoiseSource {
public:
    // A xorshift state of zero would stay zero for good, so seed 0 is replaced by a fixed non-zero
    // value.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next() {  // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483647.5 - 1.0;
    }

private:
    uint32_t state_;
};

// One effect being rendered: the generators' state machine, sample by sample.
class EffectVoice {
public:
    // The overrides edit the private copy of the parameters and must come before Reset, which
    // derives the period and stage lengths from them. A hold of 0.5 s with envAttack 0.1 leaves
    // 22050 - 1000 = 21050 samples of sustain, so envSustain becomes about 0.459. A hold shorter
    // than the attack gives no sustain; the attack is not shortened.
    EffectVoice(const SfxrParams& p, uint32_t seed, double pitchHz, double holdSeconds) : p_(p), noise_(seed) {
        if (pitchHz > 0) p_.baseFreq = SfxrFreqParamFor(pitchHz);
        if (holdSeconds > 0) {
            const double attack = p_.envAttack * p_.envAttack * EnvelopeScale;
            const double sustain = std::max(0.0, holdSeconds * SynthRate - attack);
            p_.envSustain = std::sqrt(sustain / EnvelopeScale);
        }
        Reset(false);
    }

    bool Playing() const { return playing_; }

    double Sample() {
        if (repeatLimit_ != 0 && ++repeatTime_ >= repeatLimit_) {
            repeatTime_ = 0;
            Reset(true);
        }
        // The arpeggio is a single jump in pitch: clearing the limit disarms it until a repeat
        // sets it again.
        if (arpLimit_ != 0 && ++arpTime_ >= arpLimit_) {
            arpLimit_ = 0;
            period_ *= arpMod_;
        }
        // slide_ multiplies the period on every sample, so the pitch moves exponentially; below 1
        // the period shrinks and the pitch rises.
        slide_ += deltaSlide_;
        period_ *= slide_;
        // A period at its maximum is the lowest pitch allowed. Reaching it ends the effect only if
        // freqLimit is set; otherwise the pitch stays there.
        if (period_ > maxPeriod_) {
            period_ = maxPeriod_;
            if (p_.freqLimit > 0) playing_ = false;
        }
        double shownPeriod = period_;
        // Vibrato bends a copy of the period, so its swings do not build up in period_.
        if (vibAmp_ > 0) {
            vibPhase_ += vibSpeed_;
            shownPeriod = period_ * (1.0 + std::sin(vibPhase_) * vibAmp_);
        }
        const int period = std::max(8, int(shownPeriod));
        duty_ = Clamp(duty_ + dutySlide_, 0.0, 0.5);

        // At most one stage is passed per sample, so even a stage of length 0 between others
        // sounds for one sample, with t = 0. Leaving the third stage ends the effect, and
        // RenderRaw drops the 0 returned here.
        if (++envTime_ > envLength_[envStage_]) {
            envTime_ = 0;
            if (++envStage_ == 3) {
                playing_ = false;
                return 0;
            }
        }
        // The minimum of 1 avoids dividing by zero in an empty stage.
        const double stageLength = std::max(1, envLength_[envStage_]);
        const double t = double(envTime_) / stageLength;
        if (envStage_ == 0) envVolume_ = t;
        // The punch starts the sustain louder and fades to 1 over the stage: envPunch 0.5 begins
        // at 2.0.
        if (envStage_ == 1) envVolume_ = 1.0 + (1.0 - t) * 2.0 * p_.envPunch;
        if (envStage_ == 2) envVolume_ = 1.0 - t;

        phaserPhase_ += phaserDelta_;
        const int phaserOffset = std::min(1023, std::abs(int(phaserPhase_)));
        // The lower bound holds even for hpfFreq 0, so a constant offset in the wave still drains
        // away slowly.
        if (hpfDelta_ != 0) hpfCut_ = Clamp(hpfCut_ * hpfDelta_, 0.00001, 0.1);

        double sum = 0;
        for (int s = 0; s < SubSamples; ++s) {
            // phase_ counts sub-samples within one wave cycle. The remainder is carried over to
            // keep the pitch exact, and noise gets 32 new levels per cycle, which is why its pitch
            // follows the period too.
            if (++phase_ >= period) {
                phase_ %= period;
                if (p_.waveType == SfxrWave::Noise)
                    for (double& n : noiseTable_) n = noise_.Next();
            }
            const double fp = double(phase_) / period;
            double sample = 0;
            switch (p_.waveType) {
                case SfxrWave::Square: sample = fp < duty_ ? 0.5 : -0.5; break;
                case SfxrWave::Sawtooth: sample = 1.0 - fp * 2; break;
                case SfxrWave::Sine: sample = std::sin(fp * 2 * Pi); break;
                case SfxrWave::Noise: sample = noiseTable_[size_t(phase_ * 32 / period) % noiseTable_.size()]; break;
            }
            // Low-pass with resonance, then high-pass, then the phaser's comb.
            const double before = lpfOut_;
            lpfCut_ = Clamp(lpfCut_ * lpfDelta_, 0.0, 0.1);
            // The filter output is pulled towards the sample like a damped spring. lpfFreq of
            // exactly 1 bypasses it and passes the sample unchanged.
            if (p_.lpfFreq != 1.0) {
                lpfVelocity_ += (sample - lpfOut_) * lpfCut_;
                lpfVelocity_ -= lpfVelocity_ * lpfDamping_;
            } else {
                lpfOut_ = sample;
                lpfVelocity_ = 0;
            }
            lpfOut_ += lpfVelocity_;
            // The high-pass adds up the changes of the low-pass output and leaks a fraction of the
            // sum each time, so fast changes pass and slow ones fade.
            hpfOut_ += lpfOut_ - before;
            hpfOut_ -= hpfOut_ * hpfCut_;
            sample = hpfOut_;
            // The write comes before the read, so offset 0 adds the sample to itself. This
            // doubling is evened out by the later normalising. Adding 1024 keeps the index
            // positive at the largest offset, 1023.
            phaserBuffer_[size_t(phaserIndex_ & 1023)] = sample;
            sample += phaserBuffer_[size_t((phaserIndex_ - phaserOffset + 1024) & 1023)];
            phaserIndex_ = (phaserIndex_ + 1) & 1023;
            sum += sample * envVolume_;
        }
        return sum / SubSamples;
    }

private:
    // A repeat restarts the pitch, its slides and the arpeggio; the rest runs on.
    void Reset(bool repeat) {
        if (!repeat) phase_ = 0;
        // The period is in sub-samples: baseFreq 0.3 gives 100 / 0.091, about 1099, or some 321 Hz
        // at 352800 sub-samples a second.
        period_ = 100.0 / (p_.baseFreq * p_.baseFreq + 0.001);
        maxPeriod_ = 100.0 / (p_.freqLimit * p_.freqLimit + 0.001);
        slide_ = 1.0 - std::pow(p_.freqRamp, 3.0) * 0.01;
        deltaSlide_ = -std::pow(p_.freqDeltaRamp, 3.0) * 0.000001;
        duty_ = 0.5 - p_.duty * 0.5;
        dutySlide_ = -p_.dutyRamp * 0.00005;
        // A positive arpMod shortens the period and raises the pitch (0.5 gives a factor of
        // 0.775); a negative one lowers it (-0.5 gives 3.5).
        arpMod_ = p_.arpMod >= 0 ? 1.0 - p_.arpMod * p_.arpMod * 0.9 : 1.0 + p_.arpMod * p_.arpMod * 10.0;
        arpTime_ = 0;
        // A higher speed means an earlier jump: 0 waits 20032 samples, 0.5 waits 5032, and exactly
        // 1 turns the jump off.
        arpLimit_ = p_.arpSpeed == 1.0 ? 0 : int(std::pow(1.0 - p_.arpSpeed, 2.0) * 20000 + 32);
        if (repeat) return;

        lpfOut_ = lpfVelocity_ = 0;
        lpfCut_ = std::pow(p_.lpfFreq, 3.0) * 0.1;
        lpfDelta_ = 1.0 + p_.lpfRamp * 0.0001;
        // More resonance means less damping, so the filter rings longer. With lpfFreq 0.5 the
        // damping is 0.1125 at resonance 0 and about 0.0054 at 1.
        lpfDamping_ = std::min(0.8, 5.0 / (1.0 + std::pow(p_.lpfResonance, 2.0) * 20.0) * (0.01 + lpfCut_));
        hpfOut_ = 0;
        hpfCut_ = std::pow(p_.hpfFreq, 2.0) * 0.1;
        hpfDelta_ = 1.0 + p_.hpfRamp * 0.0003;
        vibPhase_ = 0;
        vibSpeed_ = std::pow(p_.vibSpeed, 2.0) * 0.01;
        vibAmp_ = p_.vibStrength * 0.5;
        envVolume_ = 0;
        envStage_ = 0;
        envTime_ = 0;
        envLength_ = {int(p_.envAttack * p_.envAttack * EnvelopeScale),
                      int(p_.envSustain * p_.envSustain * EnvelopeScale),
                      int(p_.envDecay * p_.envDecay * EnvelopeScale), 0};
        // Squaring loses the sign, so it is put back by hand here and for the ramp.
        phaserPhase_ = std::pow(p_.phaserOffset, 2.0) * 1020.0 * (p_.phaserOffset < 0 ? -1 : 1);
        phaserDelta_ = std::pow(p_.phaserRamp, 2.0) * (p_.phaserRamp < 0 ? -1 : 1);
        phaserIndex_ = 0;
        phaserBuffer_.fill(0);
        for (double& n : noiseTable_) n = noise_.Next();
        repeatTime_ = 0;
        repeatLimit_ = p_.repeatSpeed == 0 ? 0 : int(std::pow(1.0 - p_.repeatSpeed, 2.0) * 20000 + 32);
    }

    SfxrParams p_;
    NoiseSource noise_;
    bool playing_ = true;
    int phase_ = 0;
    double period_ = 0, maxPeriod_ = 0, slide_ = 0, deltaSlide_ = 0;
    double duty_ = 0, dutySlide_ = 0;
    double arpMod_ = 1;
    int arpTime_ = 0, arpLimit_ = 0;
    double lpfOut_ = 0, lpfVelocity_ = 0, lpfCut_ = 0, lpfDelta_ = 1, lpfDamping_ = 0;
    double hpfOut_ = 0, hpfCut_ = 0, hpfDelta_ = 1;
    double vibPhase_ = 0, vibSpeed_ = 0, vibAmp_ = 0;
    double envVolume_ = 0;
    int envStage_ = 0, envTime_ = 0;
    std::array<int, 4> envLength_{};
    double phaserPhase_ = 0, phaserDelta_ = 0;
    int phaserIndex_ = 0;
    std::array<double, 1024> phaserBuffer_{};
    std::array<double, 32> noiseTable_{};
    int repeatTime_ = 0, repeatLimit_ = 0;
};

// Scales the samples so that their peak is `peak`, and quantises them. Silence stays silence.
std::vector<int16_t> Normalised(const std::vector<double>& samples, double peak) {
    double highest = 0;
    for (double s : samples) highest = std::max(highest, std::abs(s));
    // The peak is kept within 0.02 to 0.95, so a requested level of 0 still sounds faintly. The
    // 1e-9 threshold avoids dividing by zero on silence.
    const double gain = highest > 1e-9 ? Clamp(peak, 0.02, 0.95) / highest : 0.0;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = int16_t(std::lround(Clamp(samples[i] * gain, -1, 1) * 32767));
    return out;
}

std::vector<double> RenderRaw(const SfxrParams& params, uint32_t seed, double pitchHz, double holdSeconds) {
    EffectVoice voice(params, seed, pitchHz, holdSeconds);
    std::vector<double> out;
    while (voice.Playing() && out.size() < MaxEffectSamples) {
        const double s = voice.Sample();
        // The sample during which the voice stops is discarded.
        if (!voice.Playing()) break;
        out.push_back(s);
    }
    return out;
}

double MidiHz(int midi) { return 440.0 * std::pow(2.0, double(midi - 69) / 12.0); }

// The clamps keep a step from ever rounding to 0 samples: the shortest is 413. At 100 bpm and half
// a beat it is 13230.
size_t StepSamples(const Tune& tune) {
    const double bpm = Clamp(tune.bpm, 20, 400);
    const double beats = Clamp(tune.stepBeats, 1.0 / 16, 8);
    return size_t(std::lround(60.0 / bpm * beats * SynthRate));
}

}  // namespace

// Inverse of SfxrFreqOf: 440 Hz gives about 0.352. Below roughly 3.5 Hz the result is 0, the
// lowest pitch the parameter can express.
double SfxrFreqParamFor(double hz) { return std::sqrt(std::max(0.0, hz / (SynthRate * SubSamples / 100.0) - 0.001)); }
double SfxrFreqOf(double param) { return SynthRate * SubSamples / 100.0 * (param * param + 0.001); }

std::vector<int16_t> RenderEffect(const SfxrParams& params, uint32_t seed, double pitchHz, double holdSeconds) {
    return Normalised(RenderRaw(params, seed, pitchHz, holdSeconds), params.soundVol);
}

size_t TuneLength(const Tune& tune) {
    size_t steps = 0;
    for (const TuneVoice& v : tune.voices) {
        size_t n = 0;
        for (const auto& note : v.notes) n += size_t(std::max(1, note.steps));
        steps = std::max(steps, n);
    }
    return std::min(MaxTuneSamples, steps * StepSamples(tune));
}

std::vector<int16_t> RenderTune(const Tune& tune) {
    const size_t length = TuneLength(tune);
    if (length == 0) return {};
    const size_t step = StepSamples(tune);
    std::vector<double> mix(length, 0.0);
    for (size_t v = 0; v < tune.voices.size(); ++v) {
        const TuneVoice& voice = tune.voices[v];
        // A score repeats its notes: each (note, length) is rendered once per voice.
        std::map<std::pair<int, int>, std::vector<double>> rendered;
        size_t at = 0;
        for (const auto& note : voice.notes) {
            const int steps = std::max(1, note.steps);
            // A start past the end occurs only when the length was capped; rests and such notes
            // still advance the position.
            if (note.midi >= 0 && at < length) {
                auto key = std::make_pair(note.midi, steps);
                auto it = rendered.find(key);
                if (it == rendered.end()) {
                    // Notes are held for most of their length, so that repeated notes stay apart.
                    const double hold = voice.held ? double(step * size_t(steps)) / SynthRate * 0.8 : 0.0;
                    // The seed depends on the voice's index, so noise voices differ from each
                    // other but repeat exactly between renders.
                    auto raw = RenderRaw(voice.instrument, uint32_t(v * 131 + 7), MidiHz(note.midi), hold);
                    double highest = 0;
                    for (double s : raw) highest = std::max(highest, std::abs(s));
                    // Each note is brought to a peak of 1, so voice.volume alone sets its share;
                    // the instrument's soundVol has no effect in a tune.
                    if (highest > 1e-9)
                        for (double& s : raw) s /= highest;
                    it = rendered.emplace(key, std::move(raw)).first;
                }
                const std::vector<double>& samples = it->second;
                // The modulo folds a tail past the end back to the start, several times over if
                // the note outlasts the loop.
                for (size_t i = 0; i < samples.size(); ++i) mix[(at + i) % length] += samples[i] * voice.volume;
            }
            at += step * size_t(steps);
        }
    }
    return Normalised(mix, tune.peak);
}

std::vector<int16_t> RenderDesign(const SoundDesign& design) {
    if (const auto* effect = std::get_if<SfxrParams>(&design)) return RenderEffect(*effect);
    return RenderTune(std::get<Tune>(design));
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate) {
    std::vector<uint8_t> wav;
    wav.reserve(44 + samples.size() * 2);
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order.
    auto put = [&wav](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(uint8_t(v >> (8 * i)));
    };
    const uint32_t dataBytes = uint32_t(samples.size()) * 2;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the first 8 of the 44 header bytes: 1000 samples give 2036 here and
    // 2000 in the data chunk.
    put(36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(uint32_t(rate), 4);
    put(uint32_t(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (int16_t s : samples) put(uint16_t(s), 2);
    return wav;
}

std::vector<TuneVoice::Note> ParseScore(const std::string& score, std::string* error) {
    static constexpr std::array<int, 7> Semitones = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<TuneVoice::Note> notes;
    size_t i = 0;
    // One bad token discards the notes already read as well.
    auto fail = [&](const std::string& token) {
        if (error) *error = "\"" + token + "\" is not a note";
        return std::vector<TuneVoice::Note>{};
    };
    while (i < score.size()) {
        if (score[i] == ' ' || score[i] == '|' || score[i] == '\n' || score[i] == '\t') {
            ++i;
            continue;
        }
        const size_t end = std::min(score.find_first_of(" |\n\t", i), score.size());
        const std::string token = score.substr(i, end - i);
        i = end;
        TuneVoice::Note note;
        size_t k = 0;
        if (token[0] == '-') {
            k = 1;
        } else {
            // Clearing the case bit accepts lower-case letters, so "bb3" reads as B flat 3.
            const char letter = char(token[0] & ~0x20);
            if (letter < 'A' || letter > 'G') return fail(token);
            int semitone = Semitones[size_t(letter - 'A')];
            k = 1;
            if (k < token.size() && (token[k] == '#' || token[k] == 'b')) semitone += token[k++] == '#' ? 1 : -1;
            if (k >= token.size() || token[k] < '0' || token[k] > '8') return fail(token);
            // Octaves start at C, so A and B lie at the top of theirs: "C4" is 12 * 5 + 0 = 60 and
            // "Bb3" is 12 * 4 + 10 = 58.
            note.midi = 12 * (token[k++] - '0' + 1) + semitone;
        }
        if (k < token.size()) {
            if (token[k] != '*' || k + 1 >= token.size()) return fail(token);
            const std::string count = token.substr(k + 1);
            // At most two characters, digits only, means std::stoi cannot throw; lengths run from
            // 1 to 99.
            if (count.size() > 2 || count.find_first_not_of("0123456789") != std::string::npos) return fail(token);
            note.steps = std::stoi(count);
            if (note.steps < 1) return fail(token);
        }
        notes.push_back(note);
    }
    return notes;
}

}  // namespace dunmere::engine
