// Reading a designer asset from a JSON document onto a base: the members the document has replace the base's,
// the others stay; a document that does not read leaves the base whole, with an error line naming the file
// and the value. (A tuning half read is not mixed with the base: remote values come this way too.)
#pragma once

#include <string>
#include <string_view>

#include "data/ContentReader.hpp"

namespace dunmere::data {

// `file` names the document in the error lines ("economy/ads-limits.json").
template <typename T>
T ReadAssetOver(std::string_view text, const T& base, const char* file) {
    const ContentReader reader = ContentReader::Parse(text, file, "the defaults are used");
    if (!reader.Ok()) return base;
    T result = base;
    std::string error;
    if (platform::ReadJson(reader.Root().Raw(), result, &error)) return result;
    reader.Root().Error(error + "; the defaults are used");
    return base;
}

}  // namespace dunmere::data
