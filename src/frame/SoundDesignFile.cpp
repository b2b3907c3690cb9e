/*
 * Turns a sound event's name into a synth design by looking for an effect file, then a tune file,
 * under content/sounds. LoadSoundDesign picks the file and hands its JSON root to ReadSfxrParams
 * or ReadTune. ReadTune calls ReadSfxrParams for each voice, so effects and instruments share one
 * key table and one set of bounds.
 */
#include "frame/SoundDesignFile.hpp"

#include <filesystem>
#include <utility>

#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"
#include "engine/ContentPath.hpp"

namespace dunmere::frame {
namespace {

// The generators' names for the parameters, and where each goes.
struct SfxrField {
    const char* key;
    // A pointer to member lets one loop fill the whole struct; a new parameter needs only a new
    // row in SfxrFields.
    double engine::SfxrParams::*member;
    // The lower bound: -1 for parameters that may go either way, 0 for the others. The upper bound
    // is 1 for every row.
    double least;
};
constexpr SfxrField SfxrFields[] = {
    {"p_env_attack", &engine::SfxrParams::envAttack, 0},       {"p_env_sustain", &engine::SfxrParams::envSustain, 0},
    {"p_env_punch", &engine::SfxrParams::envPunch, 0},         {"p_env_decay", &engine::SfxrParams::envDecay, 0},
    {"p_base_freq", &engine::SfxrParams::baseFreq, 0},         {"p_freq_limit", &engine::SfxrParams::freqLimit, 0},
    {"p_freq_ramp", &engine::SfxrParams::freqRamp, -1},        {"p_freq_dramp", &engine::SfxrParams::freqDeltaRamp, -1},
    {"p_vib_strength", &engine::SfxrParams::vibStrength, 0},   {"p_vib_speed", &engine::SfxrParams::vibSpeed, 0},
    {"p_arp_mod", &engine::SfxrParams::arpMod, -1},            {"p_arp_speed", &engine::SfxrParams::arpSpeed, 0},
    {"p_duty", &engine::SfxrParams::duty, 0},                  {"p_duty_ramp", &engine::SfxrParams::dutyRamp, -1},
    {"p_repeat_speed", &engine::SfxrParams::repeatSpeed, 0},   {"p_pha_offset", &engine::SfxrParams::phaserOffset, -1},
    {"p_pha_ramp", &engine::SfxrParams::phaserRamp, -1},       {"p_lpf_freq", &engine::SfxrParams::lpfFreq, 0},
    {"p_lpf_ramp", &engine::SfxrParams::lpfRamp, -1},          {"p_lpf_resonance", &engine::SfxrParams::lpfResonance, 0},
    {"p_hpf_freq", &engine::SfxrParams::hpfFreq, 0},           {"p_hpf_ramp", &engine::SfxrParams::hpfRamp, -1},
    {"sound_vol", &engine::SfxrParams::soundVol, 0},
};

engine::Tune ReadTune(const data::ContentValue& root) {
    engine::Tune tune;
    root.ReadBounded("bpm", tune.bpm, 20.0, 400.0);
    root.ReadBounded("stepBeats", tune.stepBeats, 1.0 / 16, 8.0);
    root.ReadBounded("peak", tune.peak, 0.0, 1.0);
    // Voices are read independently, so one that is left out does not affect those before or after
    // it.
    for (const data::ContentValue& v : root["voices"].Elements()) {
        engine::TuneVoice voice;
        voice.instrument = ReadSfxrParams(v["instrument"]);
        v.ReadBounded("volume", voice.volume, 0.0, 1.0);
        v.ReadMember("held", voice.held);
        std::string score, error;
        v.ReadMember("score", score);
        voice.notes = engine::ParseScore(score, &error);
        // An empty note list covers both a score that failed to parse and one without notes;
        // whether error was filled decides the message.
        if (voice.notes.empty()) {
            v["score"].Error(error.empty() ? "the voice has no notes; it is left out" : error + "; the voice is left out");
            continue;
        }
        tune.voices.push_back(std::move(voice));
    }
    // If every voice was left out, the tune is still returned, with an empty voice list.
    return tune;
}

}  // namespace

engine::SfxrParams ReadSfxrParams(const data::ContentValue& value) {
    engine::SfxrParams params;
    // Read through an int that starts at the struct's default, so a wave_type that does not read
    // leaves that default in place when it is cast back.
    int wave = int(params.waveType);
    value.ReadBounded("wave_type", wave, 0, 3);
    params.waveType = engine::SfxrWave(wave);
    for (const SfxrField& f : SfxrFields) value.ReadBounded(f.key, params.*f.member, f.least, 1.0);
    return params;
}

// Answers nullopt when the name gives no path, when neither file exists, or when the file found
// does not open.
std::optional<engine::SoundDesign> LoadSoundDesign(const std::string& eventName) {
    const auto relative = engine::SoundEventPath(eventName);
    if (!relative) return std::nullopt;
    const std::string base = "sounds/" + *relative;
    // With an error_code, is_regular_file answers false on a file system error instead of
    // throwing, so the search simply moves on.
    std::error_code ec;
    // The effect is tried first: when both files exist the tune is ignored, and an effect file
    // that does not open ends the search without trying the tune.
    if (const std::string effect = base + ".sfxr.json"; std::filesystem::is_regular_file(data::ContentPath(effect), ec)) {
        const auto reader = data::ContentReader::Open(effect, "the event plays a plain tone");
        if (!reader.Ok()) return std::nullopt;
        return engine::SoundDesign{ReadSfxrParams(reader.Root())};
    }
    if (const std::string tune = base + ".tune.json"; std::filesystem::is_regular_file(data::ContentPath(tune), ec)) {
        const auto reader = data::ContentReader::Open(tune, "the event plays a plain tone");
        if (!reader.Ok()) return std::nullopt;
        return engine::SoundDesign{ReadTune(reader.Root())};
    }
    return std::nullopt;
}

}  // namespace dunmere::frame
