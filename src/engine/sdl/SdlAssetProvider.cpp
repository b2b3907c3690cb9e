/*
 * Loads sprites by name, caches them with their size and lays out text with the fonts. Find fills
 * the cache through Load, which reads an emoji, a PNG or vector art and turns it into ARGB8888
 * pixels. A caller may borrow the pixels with SpriteSurface or take them over with
 * TakeSpriteSurface; the cache entry then keeps its size and scale, and WithPixels loads the
 * picture again if it is needed. Vector art is rasterised at artScale_, so SetArtScale drops it
 * from the cache.
 */
#include "engine/sdl/SdlAssetProvider.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/ContentPath.hpp"

namespace dunmere::engine::sdl {

SdlAssetProvider::SdlAssetProvider(std::string contentDir, FontFiles fonts)
    : contentDir_(std::move(contentDir)), fonts_(std::move(fonts)) {}

SdlAssetProvider::~SdlAssetProvider() {
    // Surfaces that were handed over are null here, as they belong to whoever took them.
    for (auto& [name, sprite] : sprites_)
        if (sprite.pixels) SDL_FreeSurface(sprite.pixels);
}

Vec2 SdlAssetProvider::SpriteSize(const std::string& sprite) {
    if (sprite.empty()) return {};
    return Find(sprite).size;
}

Vec2 SdlAssetProvider::MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    // Goes through the same layout as drawing text does, so the measured size matches the lines
    // laid out.
    return Layout(text, fontSize, wrapWidth, bold).size;
}

TextLayout SdlAssetProvider::Layout(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    return LayoutText(text, fontSize, wrapWidth, bold, fonts_);
}

// True only the first time a key is seen, which limits each warning to one line.
bool SdlAssetProvider::NoteMissing(const std::string& what) { return missing_.insert(what).second; }

bool SdlAssetProvider::IsVectorArt(const std::string& sprite) { return sprite.ends_with(".svg"); }

SdlAssetProvider::Sprite& SdlAssetProvider::WithPixels(const std::string& sprite) {
    Sprite& s = Find(sprite);
    // The old entry holds no pixels after a handover, so overwriting it leaks nothing.
    if (s.handedOver) s = Load(sprite);
    return s;
}

SDL_Surface* SdlAssetProvider::SpriteSurface(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    return WithPixels(sprite).pixels;
}

SDL_Surface* SdlAssetProvider::TakeSpriteSurface(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    Sprite& s = WithPixels(sprite);
    if (!s.pixels) return nullptr;
    // Worked out while the pixels are still here, since SpritePixelScale divides by their width;
    // after the handover it returns this stored value.
    s.pixelScale = SpritePixelScale(sprite);
    s.handedOver = true;
    // The caller now owns the surface and has to free it.
    return std::exchange(s.pixels, nullptr);
}

float SdlAssetProvider::SpritePixelScale(const std::string& sprite) {
    if (sprite.empty()) return 1;
    const Sprite& s = Find(sprite);
    if (s.handedOver) return s.pixelScale;
    // Pixels per unit of size: art 24 units wide rasterised to 36 pixels gives 1.5. A sprite
    // without pixels counts as 1.
    return s.pixels && s.size.x > 0 ? float(s.pixels->w) / s.size.x : 1.f;
}

bool SdlAssetProvider::SetArtScale(float scale) {
    // Refuses zero, negative and NaN scales, and ignores changes within a ten-thousandth of the
    // current one, so rounding noise does not rasterise everything again.
    if (!(scale > 0) || std::abs(scale - artScale_) <= artScale_ * 1e-4f) return false;
    artScale_ = scale;
    ++artGeneration_;
    // Only vector art depends on the scale; PNG and emoji entries stay. Surfaces borrowed from the
    // erased entries are freed here, so callers must not keep them across this call.
    std::erase_if(sprites_, [](auto& entry) {
        if (!IsVectorArt(entry.first)) return false;
        if (entry.second.pixels) SDL_FreeSurface(entry.second.pixels);
        return true;
    });
    return true;
}

SdlAssetProvider::Sprite& SdlAssetProvider::Find(const std::string& sprite) {
    auto it = sprites_.find(sprite);
    // A failed load is cached as an empty sprite, so a missing file is not looked for again at
    // each call.
    if (it == sprites_.end()) it = sprites_.emplace(sprite, Load(sprite)).first;
    return it->second;
}

void SdlAssetProvider::Missing(const std::string& sprite, const std::string& where, const std::string& why) {
    if (NoteMissing("sprite:" + sprite)) spdlog::warn("sprite '{}' {} {}; drawn as a placeholder", sprite, why, where);
}

namespace {

SDL_Surface* Converted(SDL_Surface* raw) {
    if (!raw) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // Takes ownership of raw and frees it whether or not the conversion worked.
    SDL_FreeSurface(raw);
    return converted;
}

std::optional<std::string> ReadFile(const std::string& path) {
    size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data) return std::nullopt;
    std::string text(static_cast<const char*>(data), size);
    SDL_free(data);
    return text;
}

// Vector art gives its size (in canvas units) on its root element. The library takes a document without
// one for an error but keeps what it had parsed of it, so such a document is refused before it is handed over.
bool HasSize(std::string_view text) {
    const size_t open = text.find("<svg");
    // Without an opening tag, close becomes npos as well, so the one test below covers both cases.
    const size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string tag(text.substr(open, close - open));
    // The leading space keeps stroke-width= from passing for width=.
    for (const char* attribute : {" width=", " height="}) {
        const size_t at = tag.find(attribute);
        if (at == std::string::npos) return false;
        // For width="24" this lands on the 2, and strtof stops at the closing quote or at a unit.
        const size_t value = at + std::strlen(attribute) + 1;  // past the quote
        if (value >= tag.size() || !(std::strtof(tag.c_str() + value, nullptr) > 0)) return false;
    }
    return true;
}

SDL_Surface* RasteriseSvg(const std::string& text, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!source) return nullptr;
    // A height of 0 follows from the width in proportion; with both 0 the art comes at its own
    // size. The call leaves the source open, so it is closed here.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(source, width, 0);
    SDL_RWclose(source);
    return s;
}

}  // namespace

SdlAssetProvider::Sprite SdlAssetProvider::Load(const std::string& sprite) {
    SDL_Surface* raw = nullptr;
    std::string where;
    if (sprite.starts_with(EmojiSpritePrefix)) {
        raw = fonts_.RenderEmoji(std::string_view(sprite).substr(EmojiSpritePrefix.size()));
        where = "the emoji font";
    } else if (auto relative = ContentRelativePath(sprite)) {
        where = contentDir_ + "/sprites/" + *relative;
        // Vector art has its own path, because its size in canvas units differs from its size in
        // pixels.
        if (IsVectorArt(where)) return LoadVector(sprite, where);
        if (!where.ends_with(".png")) where += ".png";
        raw = IMG_Load(where.c_str());
    } else {
        where = "no file (the name is not a content path)";
    }
    if (!raw) {
        Missing(sprite, where, "not found in");
        return {};
    }
    SDL_Surface* pixels = Converted(raw);
    return {pixels, pixels ? Vec2{float(pixels->w), float(pixels->h)} : Vec2{}};
}

SdlAssetProvider::Sprite SdlAssetProvider::LoadVector(const std::string& sprite, const std::string& path) {
    // Read once at its own size for its size in canvas units, then rasterised at the art scale.
    const std::optional<std::string> text = ReadFile(path);
    std::string why = text ? "it gives no size" : SDL_GetError();
    if (text && HasSize(*text)) {
        if (SDL_Surface* natural = RasteriseSvg(*text, 0)) {
            const Vec2 size{float(natural->w), float(natural->h)};
            SDL_FreeSurface(natural);
            // A width of 24 at scale 1.5 gives 36 pixels. At least 1 is kept, because 0 would ask
            // for the art's own size.
            const int width = std::max(1, int(std::lround(size.x * artScale_)));
            // The size returned is the one in canvas units, so a new art scale changes the
            // sharpness and not the layout.
            if (SDL_Surface* pixels = Converted(RasteriseSvg(*text, width))) return {pixels, size};
        }
        why = IMG_GetError();
    }
    // Art that cannot be read falls back to a PNG of the same name where there is one.
    const std::string png = path.substr(0, path.size() - 4) + ".png";
    if (SDL_Surface* pixels = Converted(IMG_Load(png.c_str()))) {
        // Uses the same key as Missing, so a sprite is reported once, whichever way it failed.
        if (NoteMissing("sprite:" + sprite))
            spdlog::warn("sprite '{}' could not be read from {} ({}); drawn from {}", sprite, path, why, png);
        // The PNG's size is its pixel size, so its pixel scale comes out as 1.
        return {pixels, {float(pixels->w), float(pixels->h)}};
    }
    Missing(sprite, path, "could not be read (" + why + ") from");
    return {};
}

}  // namespace dunmere::engine::sdl
