// Reading a designer asset from a JSON document onto a base: the members the document has replace the base's,
// the others stay; a document that does not read leaves the base whole, with a log line.
#pragma once

#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "platform/JsonRecord.hpp"

namespace dunmere::data {

// `what` names the document in the log ("the ad limits of content/economy/ads-limits.json").
template <typename T>
T ReadAssetOver(std::string_view text, const T& base, const char* what) {
    const platform::Json doc = platform::Json::parse(text, nullptr, false);
    T result = base;
    std::string error = "it is not JSON";
    if (!doc.is_discarded() && platform::ReadJson(doc, result, &error)) return result;
    spdlog::warn("{} does not read ({}); the defaults are used", what, error);
    return base;
}

}  // namespace dunmere::data
