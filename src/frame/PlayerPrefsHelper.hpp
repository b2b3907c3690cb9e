// PlayerPrefsHelper is the one front of the local key-value store for the game's own records: it caches
// every value it has read or written, writes through to the store only while the save gate is open, and
// runs per-key listeners after every write (gate open or closed).
//
// The gate starts closed; DataManager opens it before it reads the player data, and tutorial steps that
// must not be kept close it. A write made while it is closed stays in the cache only, and nothing is
// replayed when it opens: a key reaches the store at its next write with the gate open.
//
// A record saved several times in one frame is serialised once: SetStringAtFrameEnd marks the key and runs its
// listeners at once, and the text is made and written at the end of the frame (platform::FrameCommit), or
// earlier when the key is read, when the gate changes and in SaveAllData; deleting the key drops it. A made
// text equal to the one this helper last stored under the key is not written again.
//
// Listeners of a key are walked in place in registration order: one added during the walk runs in it, one
// removed during it does not run (and never makes the walk skip another listener).
#pragma once

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Event.hpp"

namespace dunmere::frame {

class PlayerPrefsHelper {
public:
    using Listeners = engine::InPlaceEvent<>;

    // The save gate.
    static bool SaveData();
    static void SetSaveData(bool open);

    // A key not yet in that type's cache is read from the store (the stored value, or the default when the
    // store lacks it) and cached; later reads answer from the cache whatever default they pass.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);

    // The whole number an int key holds, in full (see platform::KeyValueStore::GetWholeNumber): the cached
    // value once the key is cached, the store's otherwise; none when the key holds no whole number.
    static std::optional<int64_t> GetWholeNumber(const std::string& key);

    // Cache, then the store while the gate is open, then the key's listeners.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    // As SetString, with the text made by `produce` at the end of the frame under the gate as it is now; a
    // later mark of the key in the same frame replaces the producer (one text per frame), a SetString of the
    // key drops it. The listeners run now, once per call, as after a SetString.
    static void SetStringAtFrameEnd(const std::string& key, std::function<std::string()> produce);
    // Makes and sets the marked texts now: all of them, or the one of a key (nothing when it is not marked).
    static void WritePending();
    static void WritePending(const std::string& key);

    // Two keys whose values only make sense together (a refilled amount and the start of its refill unit):
    // both caches change and, while the gate is open, the store takes both in one commit, so a crash never
    // keeps one without the other. No listener runs: the caller runs OnValueChange for the keys it changed.
    static void WriteTogether(const std::string& intKey, int intValue, const std::string& stringKey,
                              const std::string& stringValue);

    // Asks the store itself: a value written while the gate was closed is not seen here.
    static bool HasKey(const std::string& key);

    // Listener identity as in engine::Event: an (owner, method) pair or (owner, name) is taken once.
    template <typename T, typename R> static void RegisterEvent(const std::string& key, T* owner, R (T::*method)()) {
        onValueChange()[key].Register(owner, method);
    }
    template <typename T, typename R> static void DeregisterEvent(const std::string& key, T* owner, R (T::*method)()) {
        if (auto it = onValueChange().find(key); it != onValueChange().end()) it->second.Unregister(owner, method);
    }
    static void RegisterEvent(const std::string& key, const engine::Object* owner, std::string name,
                              Listeners::Callback action);
    static void DeregisterEvent(const std::string& key, const engine::Object* owner, const std::string& name);
    static void OnValueChange(const std::string& key);

    // Writes every cached value to the store, whatever the gate says.
    static void SaveAllData();
    // Deletes the key from the store and from the three caches; its listeners stay.
    static void DeleteKey(const std::string& key);
    // Empties the store, the caches and the listener map.
    static void DeleteAllLocalSaveKey();

    // Forgets the caches and listeners and closes the gate, as at process start (tests and the harness call
    // it when they put a new store in).
    static void ResetForNewStore();

private:
    static std::unordered_map<std::string, Listeners>& onValueChange();
};

}  // namespace dunmere::frame
