// SdlAssetProvider knows the game's art and text as the SDL back end draws them: it loads sprites (PNGs
// under <content>/sprites/, "emoji:<glyph>" from the emoji font, and vector art: an ".svg" under
// <content>/sprites/ rasterised at the art scale, the screen's pixels per canvas unit), keeps their pixels,
// and lays out and measures text with the real fonts. Install it with Assets::SetProvider; the renderers
// share it.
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
    // Vector art comes at the art scale: its pixels are its size (in canvas units) times the scale.
    SDL_Surface* SpriteSurface(const std::string& sprite);
    // Hands a sprite's pixels to a renderer that keeps them as a texture, so that they are in memory
    // once; the provider keeps the sprite's size and scale and loads the pixels again when asked for them.
    // Null when the sprite cannot be found. The caller frees the surface.
    SDL_Surface* TakeSpriteSurface(const std::string& sprite);
    // Pixels per unit of a sprite's size: the art scale for vector art, 1 for everything else.
    float SpritePixelScale(const std::string& sprite);

    // Screen pixels per canvas unit, at which vector art is rasterised. A new scale (the window changed
    // size) drops the vector art's pixels, to be rasterised again when next drawn, and counts a new
    // generation; false when the scale is the one in use.
    bool SetArtScale(float scale);
    float artScale() const { return artScale_; }
    // Grows whenever vector art must be rasterised again: renderers drop their textures of it then.
    int artGeneration() const { return artGeneration_; }
    static bool IsVectorArt(const std::string& sprite);
    // Logs once that a name could not be drawn; true the first time.
    bool NoteMissing(const std::string& what);
    SdlFonts& fonts() { return fonts_; }
    const std::string& contentDir() const { return contentDir_; }

private:
    struct Sprite {
        SDL_Surface* pixels = nullptr;
        Vec2 size;  // pixels, or canvas units for vector art
        float pixelScale = 1;  // what SpritePixelScale said while the pixels were here
        bool handedOver = false;  // the pixels went to a renderer: loaded again when asked for
    };
    Sprite& WithPixels(const std::string& sprite);
    Sprite& Find(const std::string& sprite);
    Sprite Load(const std::string& sprite);
    Sprite LoadVector(const std::string& sprite, const std::string& path);
    void Missing(const std::string& sprite, const std::string& where, const std::string& why);

    std::string contentDir_;
    SdlFonts fonts_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_set<std::string> missing_;
    float artScale_ = 1;
    int artGeneration_ = 0;
};

}  // namespace dunmere::engine::sdl
