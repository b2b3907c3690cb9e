// SdlFonts opens the game's fonts with SDL_ttf (DejaVu Sans for text, Noto Color Emoji for emoji), keeps
// them per pixel size, renders pieces of text and emoji glyphs, and measures them for TextLayout.
// A font file that is missing is logged once; text is then measured by estimate and drawn as a placeholder.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/SdlLibraries.hpp"
#include "engine/sdl/TextLayout.hpp"

struct _TTF_Font;
struct SDL_Surface;

namespace dunmere::engine::sdl {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

class SdlFonts final : public TextMetrics {
public:
    // The colour emoji font is a bitmap font with this one size; its glyphs are scaled when drawn.
    static constexpr int EmojiFontSize = 109;

    explicit SdlFonts(FontFiles files = {});
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The text font at a pixel size (the bold face falls back to the regular one); null when missing.
    _TTF_Font* TextFont(int pixelSize, bool bold);
    _TTF_Font* EmojiFont();
    bool hasTextFont() { return TextFont(16, false) != nullptr; }

    // White text on transparent pixels, to be tinted when drawn; null when it cannot be drawn. Caller frees.
    SDL_Surface* RenderText(std::string_view text, int pixelSize, bool bold);
    // One emoji cluster in colour at the emoji font's size; null when the font lacks it. Caller frees.
    SDL_Surface* RenderEmoji(std::string_view glyph);

    // --- TextMetrics ---
    float Width(std::string_view text, int pixelSize, bool bold) override;
    float LineHeight(int pixelSize, bool bold) override;
    float Ascent(int pixelSize, bool bold) override;
    bool TextHasGlyph(char32_t codePoint, bool bold) override;
    bool EmojiHasGlyph(char32_t codePoint) override;
    Vec2 EmojiSize(int pixelSize) override;

private:
    _TTF_Font* Open(const std::string& path, int pixelSize);

    SdlLibraries libraries_;
    FontFiles files_;
    std::unordered_map<int, _TTF_Font*> text_;
    _TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
    std::unordered_map<std::string, bool> missingLogged_;
};

}  // namespace dunmere::engine::sdl
