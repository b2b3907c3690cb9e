/*
 * Translates value kinds to names and back, and keeps values in a map of variants whose active
 * index is the kind. A setter replaces the whole variant and answers true; a getter gives the
 * value only when the index fits, so an int read as a float yields the default and is not
 * converted.
 */
#include "platform/MemoryKeyValueStore.hpp"

namespace dunmere::platform {

std::string_view ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::String:
            return "string";
    }
    // Reached only by a value outside the enum; a new kind needs its own case above.
    return "string";
}

std::optional<ValueKind> ValueKindFromName(std::string_view name) {
    if (name == "int") return ValueKind::Int;
    if (name == "float") return ValueKind::Float;
    if (name == "string") return ValueKind::String;
    // The match is exact, so "Int" answers none too.
    return std::nullopt;
}

bool MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    // Replaces a value of another kind as well: after SetString("a", "x"), SetInt("a", 1) leaves
    // an int, and GetString("a") answers its default.
    values_.insert_or_assign(std::string(key), Value(std::in_place_index<0>, value));
    return true;
}

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    // The map's std::less<> lets find compare the view directly, without building a std::string.
    auto it = values_.find(key);
    return it != values_.end() && it->second.index() == 0 ? std::get<0>(it->second) : defaultValue;
}

bool MemoryKeyValueStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), Value(std::in_place_index<1>, value));
    return true;
}

float MemoryKeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.index() == 1 ? std::get<1>(it->second) : defaultValue;
}

bool MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::in_place_index<2>, std::string(value)));
    return true;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.index() == 2 ? std::get<2>(it->second)
                                                          : std::string(defaultValue);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<ValueKind> MemoryKeyValueStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Indexes 0, 1 and 2 become Int, Float and String; reordering the enum or the variant alone
    // would break this.
    return static_cast<ValueKind>(it->second.index());
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
    // A missing key is left alone.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void MemoryKeyValueStore::DeleteAll() {
    values_.clear();
}

}  // namespace dunmere::platform
