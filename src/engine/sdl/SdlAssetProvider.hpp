// SdlAssetProvider knows the game's art and text as the SDL back end draws them: it loads sprites (PNGs
// under <content>/sprites/, "emoji:<glyph>" from the emoji font), keeps their pixels, and lays out and
// measures text with the real fonts. Install it with Assets::SetProvider; the renderers share it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Assets.hpp"
#include "engine/sdl/SdlFonts.hpp"
#include "engine/sdl/TextLayout.hpp"

struct SDL_Surface;

namespace dunmere::engine::sdl {

inline constexpr std::string_view EmojiSpritePrefix = "emoji:";

class SdlAssetProvider final : public AssetProvider {
public:
    explicit SdlAssetProvider(std::string contentDir, FontFiles fonts = {});
    ~SdlAssetProvider() override;
    SdlAssetProvider(const SdlAssetProvider&) = delete;
    SdlAssetProvider& operator=(const SdlAssetProvider&) = delete;

    // --- AssetProvider ---
    Vec2 SpriteSize(const std::string& sprite) override;
    Vec2 MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold = false) override;

    // The lines and pieces of a text as it is drawn (wrapWidth <= 0: no wrapping).
    TextLayout Layout(const std::string& text, float fontSize, float wrapWidth, bool bold);
    // A sprite's pixels, kept by the provider; null when the sprite cannot be found (logged once per name).
    SDL_Surface* SpriteSurface(const std::string& sprite);
    // Logs once that a name could not be drawn; true the first time.
    bool NoteMissing(const std::string& what);
    SdlFonts& fonts() { return fonts_; }
    const std::string& contentDir() const { return contentDir_; }

private:
    SDL_Surface* Load(const std::string& sprite);

    std::string contentDir_;
    SdlFonts fonts_;
    std::unordered_map<std::string, SDL_Surface*> sprites_;
    std::unordered_set<std::string> missing_;
};

}  // namespace dunmere::engine::sdl
