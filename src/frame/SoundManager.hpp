// SoundManager plays every sound of the game by kind, through the music and sound-effect buses, each
// with the player's on/off switch kept in the key-value store ("Music", "Sound"; first-run state in ui/switches.json).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "frame/FmodSoundEvent.hpp"
#include "frame/Manager.hpp"

namespace dunmere::frame {

class SoundManager : public Manager<SoundManager> {
public:
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* MUSIC_KEY = "Music";
    inline static const std::string SOUND_TABLE = "sounds/sounds.json";

    // The master switch (scene data): when off nothing is ever played or stopped.
    bool isSoundOn = true;
    // The sound table (content); the first entry of a kind wins.
    std::vector<FmodSoundEvent> listFmodSoundEvents;
    std::string musicBusPath = engine::MusicBus;
    std::string soundBusPath = engine::SfxBus;

    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);

    void Play(SFXType sfxType);
    void StopSound(SFXType sfxType);
    // The merge sound of the tier of the two items merged: 1-8 and 9-11 by tier, anything else tier 12.
    void PlayMergeSFX(int tier);
    void SetMusicVolume(bool isMusicOn);
    void SetSFXVolume(bool isSFXOn);

    FmodSoundEvent* Find(SFXType sfxType);

    // Reads the sound table: [{"eventName", "sfxType", "bus", "loop", "fadeOutOnStop"}, ...], with each
    // event's design file; a table that is missing or does not parse is logged and gives an empty table
    // (the game plays silent).
    static std::vector<FmodSoundEvent> LoadSoundTable(const std::filesystem::path& file);

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    void SetDictionaryData();
    std::map<SFXType, size_t> mapFmodSoundEvents_;  // index into listFmodSoundEvents
};

}  // namespace dunmere::frame
