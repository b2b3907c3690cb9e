/*
 * Opens font faces on demand and renders or measures text with them. Text calls go through
 * TextFont, which keeps one face per size and weight, failures included, while the single emoji
 * face is opened once by EmojiFont. A null face is a normal result: rendering then returns null,
 * and the measuring calls fall back to fixed shares of the pixel size so that layout still works.
 */
#include "engine/sdl/SdlFonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <spdlog/spdlog.h>

namespace dunmere::engine::sdl {
namespace {
// Sizes beyond this are drawn at this size (a runaway tween must not allocate huge glyph caches).
constexpr int MaxPixelSize = 400;
// More open sizes than this are closed together: sizes animate, and each open face costs memory.
constexpr size_t MaxOpenFaces = 48;
// Emoji next to text are a little taller than the text's letters, as in a phone's text views.
constexpr float EmojiHeightPerPixel = 1.1f;
// Noto Color Emoji glyphs are 136 x 128 pixels.
constexpr float EmojiAspect = 136.f / 128.f;

// A string_view need not end in a zero byte, which SDL_ttf's C strings require; the copy lives
// until the call it is passed to returns.
std::string Terminated(std::string_view s) { return std::string(s); }
}  // namespace

SdlFonts::SdlFonts(FontFiles files) : files_(std::move(files)) {}

// Faces are closed in this body because libraries_, destroyed after it, may shut SDL_ttf down.
// Entries of text_ can be null.
SdlFonts::~SdlFonts() {
    for (auto& [key, font] : text_)
        if (font) TTF_CloseFont(font);
    if (emoji_) TTF_CloseFont(emoji_);
}

TTF_Font* SdlFonts::Open(const std::string& path, int pixelSize) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !missingLogged_[path]) {
        missingLogged_[path] = true;
        spdlog::error("font {} could not be opened ({}); text is drawn as placeholders", path, TTF_GetError());
    }
    return font;
}

TTF_Font* SdlFonts::TextFont(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Size and weight share one number: 16 regular is 32, 16 bold is 33. Clamping first lets all
    // oversized requests share one entry.
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    auto it = text_.find(key);
    if (it != text_.end()) return it->second;
    // Closing them all invalidates every text face handed out before, so a caller must not keep a
    // TTF_Font pointer across another TextFont call.
    if (text_.size() >= MaxOpenFaces) {
        for (auto& [k, font] : text_)
            if (font) TTF_CloseFont(font);
        text_.clear();
    }
    TTF_Font* font = nullptr;
    // A path that failed once is not tried again at any size. The regular face standing in for
    // bold is opened anew under the bold key, so each entry owns its face and is closed once.
    if (bold) font = missingLogged_[files_.bold] ? nullptr : Open(files_.bold, pixelSize);
    if (!font && !missingLogged_[files_.regular]) font = Open(files_.regular, pixelSize);
    text_[key] = font;
    return font;
}

TTF_Font* SdlFonts::EmojiFont() {
    if (!emojiTried_) {
        emojiTried_ = true;
        emoji_ = Open(files_.emoji, EmojiFontSize);
    }
    return emoji_;
}

SDL_Surface* SdlFonts::RenderText(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = TextFont(pixelSize, bold);
    if (!font || text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, Terminated(text).c_str(), SDL_Color{255, 255, 255, 255});
}

SDL_Surface* SdlFonts::RenderEmoji(std::string_view glyph) {
    TTF_Font* font = EmojiFont();
    if (!font || glyph.empty()) return nullptr;
    size_t i = 0;
    // Only the first code point of the cluster is looked up; joiners and modifiers after it are
    // not checked.
    if (!TTF_GlyphIsProvided32(font, Uint32(NextCodePoint(glyph, i)))) return nullptr;
    return TTF_RenderUTF8_Blended(font, Terminated(glyph).c_str(), SDL_Color{255, 255, 255, 255});
}

float SdlFonts::Width(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = TextFont(pixelSize, bold);
    if (!font) {
        size_t points = 0;
        for (size_t i = 0; i < text.size(); ++points) NextCodePoint(text, i);
        // Counts code points, not bytes: 10 of them at 20 pixels are estimated at 110 pixels wide.
        return float(points) * float(pixelSize) * 0.55f;
    }
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Terminated(text).c_str(), &w, &h) != 0) return 0;
    return float(w);
}

float SdlFonts::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = TextFont(pixelSize, bold);
    return font ? float(TTF_FontLineSkip(font)) : float(pixelSize) * 1.2f;
}

float SdlFonts::Ascent(int pixelSize, bool bold) {
    TTF_Font* font = TextFont(pixelSize, bold);
    return font ? float(TTF_FontAscent(font)) : float(pixelSize) * 0.95f;
}

bool SdlFonts::TextHasGlyph(char32_t codePoint, bool bold) {
    TTF_Font* font = TextFont(16, bold);
    return font && TTF_GlyphIsProvided32(font, Uint32(codePoint));
}

bool SdlFonts::EmojiHasGlyph(char32_t codePoint) {
    TTF_Font* font = EmojiFont();
    return font && codePoint > ' ' && TTF_GlyphIsProvided32(font, Uint32(codePoint));
}

Vec2 SdlFonts::EmojiSize(int pixelSize) {
    // For 20 pixel text the height is 22 and the width 22 * 1.0625 = 23.375, rounded to 23.
    const float h = std::round(float(pixelSize) * EmojiHeightPerPixel);
    return {std::round(h * EmojiAspect), h};
}

}  // namespace dunmere::engine::sdl
