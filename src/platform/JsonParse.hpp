// ParseJson is the one way the game turns JSON text from outside (content, saves, remote documents, area
// catalogues and bundles, requests to the back end) into a document. It bounds the text's size and its
// nesting depth while it parses, before anything walks the tree: writing, copying, comparing and reading a
// document into a record each recurse once per level, so a text nested some thousands of levels deep
// (a few dozen kilobytes of brackets) would exhaust the stack wherever it was first walked.
//
//   std::string error;
//   const std::optional<platform::Json> document = platform::ParseJson(text, &error);
//   if (!document) spdlog::error("{}: the document is {}; the defaults are kept", file, error);
//
// A text that is not JSON, over the size limit or too deep gives no document, and `error` says why in words
// that follow "it is": "not JSON (...)", "nested more than 64 levels deep", "2000000 bytes, over the limit of
// 1048576 bytes".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.hpp"

namespace dunmere::platform {

using Json = nlohmann::ordered_json;

struct JsonLimits {
    // The game's own documents go a dozen levels deep; the walks over a tree take a few hundred bytes of
    // stack per level, so this leaves room on any thread.
    static constexpr int DEFAULT_MAX_DEPTH = 64;
    static constexpr std::size_t DEFAULT_MAX_BYTES = 16u << 20;

    std::size_t maxBytes = DEFAULT_MAX_BYTES;
    int maxDepth = DEFAULT_MAX_DEPTH;
};

// The document in `text`, as Json (ordered) or nlohmann::json (the two are compiled in JsonParse.cpp); none,
// with `error` saying why, when the text is not JSON or goes beyond the limits. Nothing throws through.
template <typename Document = Json>
std::optional<Document> ParseJson(std::string_view text, std::string* error = nullptr, const JsonLimits& limits = {});

}  // namespace dunmere::platform
