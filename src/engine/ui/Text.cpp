#include "engine/ui/Text.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/Assets.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui {
namespace {

bool IsTag(const std::string& s, size_t at, size_t& end) {
    static const char* const kTags[] = {"<color=", "</color>", "<size=", "</size>", "<b>", "</b>", "<i>", "</i>"};
    for (const char* t : kTags)
        if (s.compare(at, std::char_traits<char>::length(t), t) == 0) {
            end = s.find('>', at);
            return end != std::string::npos;
        }
    return false;
}

// Size tags are written in canvas units; the back end draws in pixels.
std::string ScaleSizeTags(const std::string& s, float scale) {
    if (std::fabs(scale - 1) < 1e-4f || s.find("<size=") == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t end;
        if (s.compare(i, 6, "<size=") == 0 && IsTag(s, i, end)) {
            const float n = std::strtof(s.substr(i + 6, end - i - 6).c_str(), nullptr);
            out += "<size=" + std::to_string(int(std::lround(n * scale))) + ">";
            i = end + 1;
        } else {
            out += s[i++];
        }
    }
    return out;
}

}  // namespace

std::string Text::StripTags(const std::string& s) {
    if (s.find('<') == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t end;
        if (s[i] == '<' && IsTag(s, i, end)) {
            i = end + 1;
        } else {
            out += s[i++];
        }
    }
    return out;
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetLayoutDirty();
}

uint64_t Text::ContentHash() const {
    return std::hash<std::string>{}(text_) ^ (uint64_t(std::lround(fontSize * 16)) << 40) ^ (wrap ? 1u : 2u);
}

float Text::preferredSize(Axis axis) const {
    const std::string plain = StripTags(text_);
    if (axis == Axis::Horizontal) return Assets::MeasureText(plain, fontSize, 0).x;
    RectTransform* rt = rectTransform();
    const float width = (wrap && rt) ? rt->rect().width : 0;
    return Assets::MeasureText(plain, fontSize, width).y;
}

void Text::Populate(DrawList& out, const GraphicContext& ctx) {
    if (text_.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::Text;
    const float pixelScale = FillQuad(cmd, ctx);
    if (pixelScale <= 0) return;
    cmd.text = ScaleSizeTags(text_, pixelScale);
    cmd.fontSize = fontSize * pixelScale;
    cmd.align = alignment;
    cmd.wrap = wrap;
    cmd.bold = bold;
    out.commands.push_back(std::move(cmd));
}

}  // namespace dunmere::engine::ui
