#include "frame/SoundManager.hpp"

#include <fstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "frame/PlayerPrefsHelper.hpp"

namespace dunmere::frame {

bool SoundManager::IsSoundOn() { return PlayerPrefsHelper::GetInt(SOUND_KEY, 1) == 1; }
void SoundManager::SetIsSoundOn(bool on) { PlayerPrefsHelper::SetInt(SOUND_KEY, on ? 1 : 0); }
bool SoundManager::IsMusicOn() { return PlayerPrefsHelper::GetInt(MUSIC_KEY, 1) == 1; }
void SoundManager::SetIsMusicOn(bool on) { PlayerPrefsHelper::SetInt(MUSIC_KEY, on ? 1 : 0); }

void SoundManager::OnManagerAwake() {
    SetDictionaryData();
    auto& audio = engine::Audio::Backend();
    // Writing the switches back makes the keys exist from the first start on (behind the save gate).
    const bool sound = IsSoundOn();
    audio.SetBusMuted(engine::SfxBus, !sound);
    SetIsSoundOn(sound);
    const bool music = IsMusicOn();
    audio.SetBusMuted(engine::MusicBus, !music);
    SetIsMusicOn(music);
}

void SoundManager::SetDictionaryData() {
    mapFmodSoundEvents_.clear();
    for (size_t i = 0; i < listFmodSoundEvents.size(); ++i) mapFmodSoundEvents_.try_emplace(listFmodSoundEvents[i].sfxType, i);
}

FmodSoundEvent* SoundManager::Find(SFXType sfxType) {
    auto it = mapFmodSoundEvents_.find(sfxType);
    return it == mapFmodSoundEvents_.end() ? nullptr : &listFmodSoundEvents[it->second];
}

void SoundManager::Play(SFXType sfxType) {
    if (!isSoundOn) return;
    if (FmodSoundEvent* e = Find(sfxType)) e->Play();
}

void SoundManager::StopSound(SFXType sfxType) {
    if (!isSoundOn) return;
    if (FmodSoundEvent* e = Find(sfxType)) e->Stop();
}

void SoundManager::PlayMergeSFX(int tier) {
    if (!isSoundOn) return;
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
    std::ifstream in(file);
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_array()) {
        spdlog::error("Sound table '{}' couldn't be read; the game plays silent", file.string());
        return {};
    }
    std::vector<FmodSoundEvent> table;
    for (const auto& e : json) {
        if (!e.is_object() || !e.contains("eventName") || !e["eventName"].is_string() || !e.contains("sfxType") ||
            !e["sfxType"].is_number_integer()) {
            spdlog::error("Sound table entry left out: {}", e.dump());
            continue;
        }
        FmodSoundEvent s;
        s.eventName = e["eventName"].get<std::string>();
        s.sfxType = SFXType(e["sfxType"].get<int>());
        s.bus = e.value("bus", std::string(engine::SfxBus));
        s.loop = e.value("loop", false);
        s.fadeOutOnStop = e.value("fadeOutOnStop", false);
        table.push_back(std::move(s));
    }
    return table;
}

}  // namespace dunmere::frame
