#include "frame/PlayerPrefsHelper.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/FrameCommit.hpp"
#include "platform/Platform.hpp"

namespace dunmere::frame {
namespace {

constexpr const char* FRAME_END_WRITER = "PlayerPrefsHelper";

struct Pending {
    std::string key;
    std::function<std::string()> produce;
};

struct Caches {
    bool saveData = false;
    std::unordered_map<std::string, int> intPrefb;
    std::unordered_map<std::string, std::string> stringPrefb;
    std::unordered_map<std::string, float> floatPrefb;
    // Texts to make at the end of the frame, in the order they were first marked (few: one per record).
    std::vector<Pending> pending;
    // Keys whose cached text is the one this helper last stored, so that an unchanged record is not
    // written again.
    std::unordered_set<std::string> matchesStore;
};

Caches& State() {
    static Caches caches;
    return caches;
}

platform::KeyValueStore& Store() { return platform::Platform::KeyValues(); }

// The cache, then the store while the gate is open; no listeners. The text moves into the cache: a record's
// text is large, and copying it would cost about as much as making it.
void Put(const std::string& key, std::string value) {
    auto& state = State();
    std::string& cached = state.stringPrefb[key];
    cached = std::move(value);
    if (state.saveData && Store().SetString(key, cached))
        state.matchesStore.insert(key);
    else
        state.matchesStore.erase(key);
}

// A record saved at the end of a frame without a change since its last save (sources catching up at
// start-up, a tap that changed nothing) is not written again.
void PutMadeText(const std::string& key, std::string value) {
    auto& state = State();
    if (state.saveData && state.matchesStore.count(key)) {
        auto cached = state.stringPrefb.find(key);
        if (cached != state.stringPrefb.end() && cached->second == value) return;
    }
    Put(key, std::move(value));
}

void DropPending(const std::string& key) {
    std::erase_if(State().pending, [&](const Pending& p) { return p.key == key; });
}

}  // namespace

std::unordered_map<std::string, PlayerPrefsHelper::Listeners>& PlayerPrefsHelper::onValueChange() {
    static std::unordered_map<std::string, Listeners> listeners;
    return listeners;
}

bool PlayerPrefsHelper::SaveData() { return State().saveData; }

void PlayerPrefsHelper::SetSaveData(bool open) {
    // Saves marked before the change were made under the gate as it was.
    if (open != State().saveData) WritePending();
    State().saveData = open;
}

int PlayerPrefsHelper::GetInt(const std::string& key, int defaultValue) {
    auto& cache = State().intPrefb;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache.emplace(key, Store().GetInt(key, defaultValue)).first->second;
}

std::optional<int64_t> PlayerPrefsHelper::GetWholeNumber(const std::string& key) {
    const auto& cache = State().intPrefb;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return Store().GetWholeNumber(key);
}

std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& defaultValue) {
    WritePending(key);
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
    DropPending(key);
    Put(key, value);
    OnValueChange(key);
}

void PlayerPrefsHelper::SetStringAtFrameEnd(const std::string& key, std::function<std::string()> produce) {
    auto& pending = State().pending;
    auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.key == key; });
    if (it != pending.end())
        it->produce = std::move(produce);
    else
        pending.push_back({key, std::move(produce)});
    platform::FrameCommit::SetWriter(FRAME_END_WRITER, [] { WritePending(); });
    OnValueChange(key);
}

void PlayerPrefsHelper::WritePending() {
    // Taken out first: making a text may mark a key again, which then waits for the next write.
    std::vector<Pending> due;
    due.swap(State().pending);
    for (auto& p : due) PutMadeText(p.key, p.produce());
}

void PlayerPrefsHelper::WritePending(const std::string& key) {
    auto& pending = State().pending;
    auto it = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.key == key; });
    if (it == pending.end()) return;
    auto produce = std::move(it->produce);
    pending.erase(it);
    PutMadeText(key, produce());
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

bool PlayerPrefsHelper::HasKey(const std::string& key) {
    WritePending(key);
    return Store().HasKey(key);
}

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
    WritePending();
    auto& store = Store();
    for (const auto& [key, value] : State().intPrefb) store.SetInt(key, value);
    for (const auto& [key, value] : State().stringPrefb) store.SetString(key, value);
    for (const auto& [key, value] : State().floatPrefb) store.SetFloat(key, value);
}

void PlayerPrefsHelper::DeleteKey(const std::string& key) {
    DropPending(key);
    State().matchesStore.erase(key);
    Store().DeleteKey(key);
    State().intPrefb.erase(key);
    State().stringPrefb.erase(key);
    State().floatPrefb.erase(key);
}

void PlayerPrefsHelper::DeleteAllLocalSaveKey() {
    State().pending.clear();
    State().matchesStore.clear();
    Store().DeleteAll();
    State().intPrefb.clear();
    State().stringPrefb.clear();
    State().floatPrefb.clear();
    onValueChange().clear();
}

void PlayerPrefsHelper::ResetForNewStore() {
    State() = Caches{};
    platform::FrameCommit::RemoveWriter(FRAME_END_WRITER);
    onValueChange().clear();
}

}  // namespace dunmere::frame
