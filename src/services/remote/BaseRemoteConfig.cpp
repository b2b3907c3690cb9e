/*
 * Holds the checks, the merge and the logging that the remote consumers share. Document() turns
 * text into JSON of the expected shape or gives nothing. For Populate(), MergedOver() then lays
 * that JSON over the asset's own JSON, and the typed reader judges the result, so the merge itself
 * does not check types. The logging helpers only write to the log: a caller that refuses a
 * document must itself return before it touches its target.
 */
#include "services/remote/BaseRemoteConfig.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::services::remote {

using platform::Json;

namespace {
const char* ShapeName(Json::value_t shape) { return shape == Json::value_t::array ? "a JSON array" : "a JSON object"; }

// A record of the same members with every value emptied, for keyed entries that leave fields out.
Json Zeroed(const Json& record) {
    Json zero = record;
    for (auto& value : zero) {
        if (value.is_number()) value = 0;
        else if (value.is_boolean()) value = false;
        else if (value.is_string()) value = "";
        else if (value.is_array()) value = Json::array();
    }
    return zero;
}
}  // namespace

std::optional<Json> BaseRemoteConfig::Document(const std::string& text, Json::value_t shape) const {
    // Checked before parsing, so an oversized text costs no parse. A text of exactly 1048576 bytes
    // still passes.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        Refuse("the document is " + std::to_string(text.size()) + " bytes, over the limit of 1 MiB");
        return std::nullopt;
    }
    std::string error;
    std::optional<Json> document = platform::ParseJson(text, &error);
    if (!document) {
        // Blank text fails to parse as well; this test keeps a key without a value from being
        // logged as an error.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
        Refuse("the document is " + error);
        return std::nullopt;
    }
    if (document->is_null()) return std::nullopt;
    if (document->type() != shape) {
        Refuse(std::string("the document is not ") + ShapeName(shape));
        return std::nullopt;
    }
    return document;
}

// The base is taken by value, so the caller's JSON stays as it was. Suppose a keyed member holds
// a: {x: 1, y: 2} and b: {x: 3, y: 4}. A document with a: {x: 5} gives a: {x: 5, y: 0} and leaves
// b alone.
Json BaseRemoteConfig::MergedOver(const Json& document, Json base) const {
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!base.contains(it.key())) continue;
        if (it.value().is_null()) {
            SkipNull(it.key());
            continue;
        }
        Json& target = base[it.key()];
        // A member counts as keyed when its first value is itself an object. An empty one has no
        // sample record to take the fields from, so the document's value replaces it whole.
        const bool keyed = target.is_object() && it.value().is_object() && !target.empty() &&
                           target.begin().value().is_object();
        if (!keyed) {
            target = it.value();
            continue;
        }
        // The first record serves as the pattern for each entry, new keys included, so the records
        // of one member must share their fields.
        const Json zero = Zeroed(target.begin().value());
        for (auto entry = it.value().begin(); entry != it.value().end(); ++entry) {
            if (entry.value().is_null()) {
                SkipNull(it.key() + "." + entry.key());
                continue;
            }
            Json record = zero;
            if (entry.value().is_object()) {
                for (auto field = entry.value().begin(); field != entry.value().end(); ++field) {
                    if (field.value().is_null())
                        SkipNull(it.key() + "." + entry.key() + "." + field.key());
                    else
                        record[field.key()] = field.value();
                }
            } else {
                record = entry.value();  // a wrong type is refused by the reader
            }
            target[entry.key()] = std::move(record);
        }
    }
    return base;
}

void BaseRemoteConfig::LogUnknownKeys(const Json& document, const Json& known) const {
    // Only top-level names are compared, and only between objects. Names inside nested records are
    // not reported here.
    if (!document.is_object() || !known.is_object()) return;
    for (auto it = document.begin(); it != document.end(); ++it)
        if (!known.contains(it.key()))
            spdlog::warn("remote config {}: the unknown key \"{}\" is left out", liveRemoteId, it.key());
}

void BaseRemoteConfig::SkipNull(const std::string& key) const {
    spdlog::warn("remote config {}: \"{}\" is null and counts as absent; the asset keeps its value", liveRemoteId, key);
}

void BaseRemoteConfig::KeepInvalid(const std::string& field, const std::string& why) const {
    spdlog::warn("remote config {}: {} {}; the editor value is kept", liveRemoteId, field, why);
}

void BaseRemoteConfig::Refuse(const std::string& why) const {
    spdlog::error("remote config {}: {}; the document is not applied", liveRemoteId, why);
}

}  // namespace dunmere::services::remote
