/*
 * Scans the text once, gathering characters in current and keeping the open tags in a list.
 * Whenever a valid tag changes the style, flush first turns the gathered characters into a run
 * with the style that held until then. A tag that fails its checks is copied out as plain
 * characters.
 */
#include "engine/sdl/RichText.hpp"

#include <charconv>
#include <optional>

namespace dunmere::engine::sdl {
namespace {

struct Tag {
    bool isColor;
    Color color;
    float size;
};

std::string_view Unquote(std::string_view v) {
    // Strips one matching pair of quotes, so "30" and '30' read as 30; a lone or mismatched quote
    // stays and makes the value invalid.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool IsHexColor(std::string_view v) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    for (char c : v.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::optional<float> ParseSize(std::string_view v) {
    float value = 0;
    auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be a number, so 12px is refused. Writing !(value > 0) also refuses NaN,
    // and the upper limit refuses infinity.
    if (err != std::errc() || end != v.data() + v.size() || !(value > 0) || value > 1000) return std::nullopt;
    return value;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
    // Open tags, innermost last; a closing tag removes the innermost open tag of its own kind.
    std::vector<Tag> open;
    std::vector<TextRun> runs;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        TextRun run{std::move(current), baseSize, false, Color::White()};
        // Replayed from the outermost tag inwards, so the innermost of each kind wins and baseSize
        // holds when no size is open.
        for (const Tag& t : open) {
            if (t.isColor) {
                run.hasColor = true;
                run.color = t.color;
            } else {
                run.size = t.size;
            }
        }
        runs.push_back(std::move(run));
        current.clear();
    };
    auto close = [&](bool isColor) {
        for (size_t k = open.size(); k-- > 0;) {
            if (open[k].isColor != isColor) continue;
            // The text so far still belongs to the closing tag, so it is flushed before the erase.
            // Tags may overlap: in <color=#FF0000>a<size=30>b</color>c</size>, b is red at 30 and
            // c keeps only the 30.
            flush();
            open.erase(open.begin() + long(k));
            return true;
        }
        // Nothing of this kind is open, so the caller leaves the closing tag in the text.
        return false;
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, end - i - 1);
                bool handled = false;
                if (tag.starts_with("color=")) {
                    std::string_view v = Unquote(tag.substr(6));
                    if (IsHexColor(v)) {
                        flush();
                        open.push_back({true, Color::FromHex(std::string(v).c_str()), 0});
                        handled = true;
                    }
                } else if (tag.starts_with("size=")) {
                    if (auto size = ParseSize(Unquote(tag.substr(5)))) {
                        flush();
                        open.push_back({false, Color::White(), *size});
                        handled = true;
                    }
                } else if (tag == "/color") {
                    handled = close(true);
                } else if (tag == "/size") {
                    handled = close(false);
                }
                if (handled) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // After a refused tag only the '<' is copied and the scan goes on right behind it, so in
        // "a < b <size=30>x" the real tag is still found.
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace dunmere::engine::sdl
