// SoundDesignFile reads the sound designers' files beside the sound table: an effect is
// content/sounds/<event path>.sfxr.json in the parameter names of the retro effect generators (their
// editors open and save it as it is), a looping tune is content/sounds/<event path>.tune.json, whose voices
// are such effects playing a score:
//
//   {"bpm": 112, "stepBeats": 0.5, "peak": 0.4,
//    "voices": [{"volume": 0.6, "instrument": {"wave_type": 2, "p_env_decay": 0.3, ...},
//                "score": "C5 E5 G5*2 | - E5 C5*2"}]}
#pragma once

#include <optional>
#include <string>

#include "engine/SoundSynth.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::frame {

// The design of a sound event ("event:/SFX/ButtonClick" reads sounds/SFX/ButtonClick.sfxr.json, or its
// .tune.json); none when the event has no design file. A value that does not read keeps its default with
// an error line naming the file and the key; a tune whose score does not read loses that voice.
std::optional<engine::SoundDesign> LoadSoundDesign(const std::string& eventName);

// One effect's parameters from a generator's JSON object.
engine::SfxrParams ReadSfxrParams(const data::ContentValue& value);

}  // namespace dunmere::frame
