/*
 * Checks a name one slash-separated part at a time and rebuilds it from plain characters, refusing
 * the whole name if one part is unacceptable.
 */
#include "engine/ContentPath.hpp"

namespace dunmere::engine {
namespace {
bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == ' ';
}
}  // namespace

std::optional<std::string> ContentRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::string out;
    out.reserve(name.size());
    size_t start = 0;
    // The test is <= so that a trailing slash is seen: "a/" leaves start at 2, the size, and the
    // empty last part is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        for (char c : part) out += Plain(c) ? c : '_';
        start = end + 1;
    }
    return out;
}

std::optional<std::string> SoundEventPath(std::string_view eventName) {
    constexpr std::string_view scheme = "event:/";
    if (eventName.starts_with(scheme)) eventName.remove_prefix(scheme.size());
    return ContentRelativePath(eventName);
}

}  // namespace dunmere::engine
