#include "frame/PlayerPrefsHelper.hpp"

#include "platform/Platform.hpp"

namespace dunmere::frame {
namespace {

struct Caches {
    bool saveData = false;
    std::unordered_map<std::string, int> intPrefb;
    std::unordered_map<std::string, std::string> stringPrefb;
    std::unordered_map<std::string, float> floatPrefb;
};

Caches& State() {
    static Caches caches;
    return caches;
}

platform::KeyValueStore& Store() { return platform::Platform::KeyValues(); }

}  // namespace

std::unordered_map<std::string, PlayerPrefsHelper::Listeners>& PlayerPrefsHelper::onValueChange() {
    static std::unordered_map<std::string, Listeners> listeners;
    return listeners;
}

bool PlayerPrefsHelper::SaveData() { return State().saveData; }
void PlayerPrefsHelper::SetSaveData(bool open) { State().saveData = open; }

int PlayerPrefsHelper::GetInt(const std::string& key, int defaultValue) {
    auto& cache = State().intPrefb;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Store().GetInt(key, defaultValue)).first->second;
}

std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& defaultValue) {
    auto& cache = State().stringPrefb;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Store().GetString(key, defaultValue)).first->second;
}

float PlayerPrefsHelper::GetFloat(const std::string& key, float defaultValue) {
    auto& cache = State().floatPrefb;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Store().GetFloat(key, defaultValue)).first->second;
}

void PlayerPrefsHelper::SetInt(const std::string& key, int value) {
    State().intPrefb[key] = value;
    if (SaveData()) Store().SetInt(key, value);
    OnValueChange(key);
}

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
    State().stringPrefb[key] = value;
    if (SaveData()) Store().SetString(key, value);
    OnValueChange(key);
}

void PlayerPrefsHelper::WriteTogether(const std::string& intKey, int intValue, const std::string& stringKey,
                                      const std::string& stringValue) {
    State().intPrefb[intKey] = intValue;
    State().stringPrefb[stringKey] = stringValue;
    if (SaveData()) {
        auto& store = Store();
        store.WriteTogether([&] { return store.SetInt(intKey, intValue) && store.SetString(stringKey, stringValue); });
    }
}

bool PlayerPrefsHelper::HasKey(const std::string& key) { return Store().HasKey(key); }

void PlayerPrefsHelper::RegisterEvent(const std::string& key, const engine::Object* owner, std::string name,
                                      Listeners::Callback action) {
    onValueChange()[key].Register(owner, std::move(name), std::move(action));
}

void PlayerPrefsHelper::DeregisterEvent(const std::string& key, const engine::Object* owner, const std::string& name) {
    if (auto it = onValueChange().find(key); it != onValueChange().end()) it->second.Unregister(owner, name);
}

void PlayerPrefsHelper::OnValueChange(const std::string& key) {
    if (auto it = onValueChange().find(key); it != onValueChange().end()) it->second.Invoke();
}

void PlayerPrefsHelper::SaveAllData() {
    auto& store = Store();
    for (const auto& [key, value] : State().intPrefb) store.SetInt(key, value);
    for (const auto& [key, value] : State().stringPrefb) store.SetString(key, value);
    for (const auto& [key, value] : State().floatPrefb) store.SetFloat(key, value);
}

void PlayerPrefsHelper::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
    State().intPrefb.erase(key);
    State().stringPrefb.erase(key);
    State().floatPrefb.erase(key);
}

void PlayerPrefsHelper::DeleteAllLocalSaveKey() {
    Store().DeleteAll();
    State().intPrefb.clear();
    State().stringPrefb.clear();
    State().floatPrefb.clear();
    onValueChange().clear();
}

void PlayerPrefsHelper::ResetForNewStore() {
    State() = Caches{};
    onValueChange().clear();
}

}  // namespace dunmere::frame
