// BaseRemoteConfig is one remote key's consumer: it reads the key's document (the fetched text, or its
// default) into the tuning asset or manager it belongs to. Every document is taken on its own: one that is
// too large, not JSON or of the wrong shape is logged and its target keeps what it had; an empty or
// "null" document keeps the previous value; unknown keys are named in the log and skipped.
#pragma once

#include <optional>
#include <string>

#include "platform/JsonRecord.hpp"

namespace dunmere::services::remote {

class BaseRemoteConfig {
public:
    // A document over this size is refused before it is parsed.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 1u << 20;

    virtual ~BaseRemoteConfig() = default;

    // Content data: the default document and the remote key.
    std::string defaultConfig;
    std::string liveRemoteId;

    const std::string& RemoteId() const { return liveRemoteId; }
    const std::string& GetDefaultString() const { return defaultConfig; }
    // Called once per launch with the key's value.
    virtual void Init(const std::string& configString) = 0;

protected:
    // The document when it is usable as the shape; none when it is empty or "null" (not logged) or
    // refused (logged with the reason).
    std::optional<platform::Json> Document(const std::string& text, platform::Json::value_t shape) const;
    // The document read as a new T (absent members keep T's defaults); none, logged, when a value has the
    // wrong type.
    template <typename T> std::optional<T> Fresh(const platform::Json& document) const;
    // The document read over the asset: members present replace the asset's, entries of a keyed object
    // replace that key's whole record (absent fields 0) and keep the other keys; a null member, entry or
    // field counts as absent, logged. False, logged and the asset untouched, when a value has the wrong type.
    template <typename T> bool Populate(const platform::Json& document, T& asset) const;
    // Logs a value that would make the tuning unusable; the editor value stays.
    void KeepInvalid(const std::string& field, const std::string& why) const;
    // A live event's document populated over its asset, keeping a positive duration and interval.
    template <typename Config>
    static void PopulateLiveEvent(const BaseRemoteConfig& self, const std::string& configString, Config& asset);

private:
    void LogUnknownKeys(const platform::Json& document, const platform::Json& known) const;
    platform::Json MergedOver(const platform::Json& document, platform::Json base) const;
    void SkipNull(const std::string& key) const;
    void Refuse(const std::string& why) const;
};

template <typename T> std::optional<T> BaseRemoteConfig::Fresh(const platform::Json& document) const {
    T value{};
    if (document.is_object()) LogUnknownKeys(document, platform::ToJson(value));
    std::string error;
    if (!platform::ReadJson(document, value, &error)) {
        Refuse(error);
        return std::nullopt;
    }
    return value;
}

template <typename T> bool BaseRemoteConfig::Populate(const platform::Json& document, T& asset) const {
    const platform::Json base = platform::ToJson(asset);
    LogUnknownKeys(document, base);
    T result{};
    std::string error;
    if (!platform::ReadJson(MergedOver(document, base), result, &error)) {
        Refuse(error);
        return false;
    }
    asset = std::move(result);
    return true;
}

}  // namespace dunmere::services::remote
