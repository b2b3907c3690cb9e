// A key-value store that hands every call to another one: tests derive from it to count or cut in on what
// the game writes.
#pragma once

#include "platform/KeyValueStore.hpp"

namespace dunmere::support {

// Arguments, defaults and results pass through unchanged, so a subclass overrides just the calls
// it cares about and leaves the rest. The methods do not call one another: an override of GetInt,
// for example, sees nothing of GetWholeNumber.
class ForwardingKeyValueStore : public platform::KeyValueStore {
public:
    explicit ForwardingKeyValueStore(platform::KeyValueStore& inner) : inner_(inner) {}

    bool SetInt(std::string_view key, int value) override { return inner_.SetInt(key, value); }
    int GetInt(std::string_view key, int defaultValue) const override { return inner_.GetInt(key, defaultValue); }
    bool SetFloat(std::string_view key, float value) override { return inner_.SetFloat(key, value); }
    float GetFloat(std::string_view key, float defaultValue) const override { return inner_.GetFloat(key, defaultValue); }
    bool SetString(std::string_view key, std::string_view value) override { return inner_.SetString(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return inner_.GetString(key, defaultValue);
    }
    std::optional<int64_t> GetWholeNumber(std::string_view key) const override { return inner_.GetWholeNumber(key); }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    std::optional<platform::ValueKind> KindOf(std::string_view key) const override { return inner_.KindOf(key); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void DeleteAll() override { inner_.DeleteAll(); }
    // The callback runs under the inner store's own grouping. Writes it makes through this object
    // still reach a subclass's overrides; writes made straight to the inner store bypass them.
    bool WriteTogether(const std::function<bool()>& writes) override { return inner_.WriteTogether(writes); }
    void Commit() override { inner_.Commit(); }

private:
    // Not owned: the inner store must outlive this object.
    platform::KeyValueStore& inner_;
};

}  // namespace dunmere::support
