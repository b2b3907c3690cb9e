/*
 * Maps sound kinds to table entries and passes play, stop and mute requests on.
 * listFmodSoundEvents must be filled before OnManagerAwake, which indexes it, defines the
 * synthesized designs and applies the saved switches. There are two ways to be off: isSoundOn
 * makes calls return early, while the player's switches mute a bus.
 */
#include "frame/SoundManager.hpp"

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SoundDesignFile.hpp"
#include "frame/SwitchDefaults.hpp"

namespace dunmere::frame {

// Only a stored 1 counts as on; any other number reads as off. The first-run default stands in
// while the key is absent.
bool SoundManager::IsSoundOn() { return PlayerPrefsHelper::GetInt(SOUND_KEY, SwitchDefaults::Get().sound ? 1 : 0) == 1; }
void SoundManager::SetIsSoundOn(bool on) { PlayerPrefsHelper::SetInt(SOUND_KEY, on ? 1 : 0); }
bool SoundManager::IsMusicOn() { return PlayerPrefsHelper::GetInt(MUSIC_KEY, SwitchDefaults::Get().music ? 1 : 0) == 1; }
void SoundManager::SetIsMusicOn(bool on) { PlayerPrefsHelper::SetInt(MUSIC_KEY, on ? 1 : 0); }

void SoundManager::OnManagerAwake() {
    SetDictionaryData();
    auto& audio = engine::Audio::Backend();
    for (const FmodSoundEvent& e : listFmodSoundEvents)
        if (e.design) audio.Define(e.eventName, *e.design);
    // Writing the switches back makes the keys exist from the first start on (behind the save gate).
    const bool sound = IsSoundOn();
    // The bus takes "muted" while the switch means "on", hence the negation.
    audio.SetBusMuted(engine::SfxBus, !sound);
    SetIsSoundOn(sound);
    const bool music = IsMusicOn();
    audio.SetBusMuted(engine::MusicBus, !music);
    SetIsMusicOn(music);
}

void SoundManager::SetDictionaryData() {
    mapFmodSoundEvents_.clear();
    // try_emplace keeps the index already there, so with the same kind at positions 0 and 3, Find
    // answers entry 0. Reordering the list afterwards would leave these indices pointing at the
    // wrong entries.
    for (size_t i = 0; i < listFmodSoundEvents.size(); ++i) mapFmodSoundEvents_.try_emplace(listFmodSoundEvents[i].sfxType, i);
}

// The pointer leads into the vector, so it must not be kept across a change to the list.
FmodSoundEvent* SoundManager::Find(SFXType sfxType) {
    auto it = mapFmodSoundEvents_.find(sfxType);
    return it == mapFmodSoundEvents_.end() ? nullptr : &listFmodSoundEvents[it->second];
}

void SoundManager::Play(SFXType sfxType) {
    // This is the master switch, not the player's saved IsSoundOn; with only the latter off, the
    // event is still started, on a muted bus.
    if (!isSoundOn) return;
    if (FmodSoundEvent* e = Find(sfxType)) e->Play();
}

void SoundManager::StopSound(SFXType sfxType) {
    if (!isSoundOn) return;
    if (FmodSoundEvent* e = Find(sfxType)) e->Stop();
}

void SoundManager::PlayMergeSFX(int tier) {
    if (!isSoundOn) return;
    // Relies on consecutive enumerators within 1-8 and 9-11: tier 3 gives MergeTier_1 + 2, tier 10
    // gives MergeTier_9 + 1. Tier 0 or a negative one falls through to MergeTier_12.
    if (tier >= 1 && tier <= 8)
        Play(SFXType(int(SFXType::MergeTier_1) + tier - 1));
    else if (tier >= 9 && tier <= 11)
        Play(SFXType(int(SFXType::MergeTier_9) + tier - 9));
    else
        Play(SFXType::MergeTier_12);
}

void SoundManager::SetMusicVolume(bool on) {
    engine::Audio::Backend().SetBusMuted(engine::MusicBus, !on);
    SetIsMusicOn(on);
}

void SoundManager::SetSFXVolume(bool on) {
    engine::Audio::Backend().SetBusMuted(engine::SfxBus, !on);
    SetIsSoundOn(on);
}

std::vector<FmodSoundEvent> SoundManager::LoadSoundTable(const std::filesystem::path& file) {
    const auto reader = data::ContentReader::Open(file, "the game plays silent", data::ContentReader::RootKind::Array);
    std::vector<FmodSoundEvent> table;
    for (const data::ContentValue& e : reader.Root().Elements()) {
        FmodSoundEvent s;
        if (!e.ReadMember("eventName", s.eventName) || !e.ReadMember("sfxType", s.sfxType)) {
            e.Error("a sound needs \"eventName\" and \"sfxType\"; it is left out");
            continue;
        }
        // The results of these optional reads are ignored; the entry stays in the table either
        // way.
        e.ReadMember("bus", s.bus);
        e.ReadMember("loop", s.loop);
        e.ReadMember("fadeOutOnStop", s.fadeOutOnStop);
        // An event without a design stays in the table too; OnManagerAwake just skips Define for
        // it.
        s.design = LoadSoundDesign(s.eventName);
        table.push_back(std::move(s));
    }
    return table;
}

}  // namespace dunmere::frame
