// The device's local key-value store: ints, floats and strings by key, where all saved state of the game
// lives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dunmere::platform {

enum class ValueKind { Int, Float, String };

// One value per key: setting a key replaces its value and its kind. A read with the wrong kind answers the
// default, as it does for a missing key. Set* returns false only when the value could not be stored (logged).
// Reads see every write at once; a store on disk keeps the writes since its last Commit together, so that a
// crash keeps all of them or none. Main thread only, like everything the game calls on the platform.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    // The whole number an int key holds, in full: for the checks of stored values at loading, since GetInt
    // answers a number beyond int's range cut to it, and text or a fraction put into an int key (an edited
    // store file) as 0. None when the key is missing, of another kind, or holds no whole number.
    virtual std::optional<int64_t> GetWholeNumber(std::string_view key) const {
        if (KindOf(key) != ValueKind::Int) return std::nullopt;
        return GetInt(key);
    }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::optional<ValueKind> KindOf(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Runs the Set* calls that `writes` makes as one commit: after a crash either all of them are kept or
    // none. Answers what `writes` answered; on false nothing of it is kept. A store without commits runs them
    // one after another.
    virtual bool WriteTogether(const std::function<bool()>& writes) { return writes(); }
    // Makes every write since the last commit durable as one. The game commits at the end of each frame, at
    // pause and at quit (platform::FrameCommit); a store in memory has nothing to do.
    virtual void Commit() {}
};

// The names stored in the kind column ("int", "float", "string").
std::string_view ValueKindName(ValueKind kind);
std::optional<ValueKind> ValueKindFromName(std::string_view name);

}  // namespace dunmere::platform
