// A key-value store held in memory: for tests, and the fallback when no store file can be opened.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.hpp"

namespace dunmere::platform {

class MemoryKeyValueStore : public KeyValueStore {
public:
    bool SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    bool SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    std::optional<ValueKind> KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    // Index order matches ValueKind.
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace dunmere::platform
