#include "engine/sdl/SdlAssetProvider.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <spdlog/spdlog.h>

#include "engine/ContentPath.hpp"

namespace dunmere::engine::sdl {

SdlAssetProvider::SdlAssetProvider(std::string contentDir, FontFiles fonts)
    : contentDir_(std::move(contentDir)), fonts_(std::move(fonts)) {}

SdlAssetProvider::~SdlAssetProvider() {
    for (auto& [name, surface] : sprites_)
        if (surface) SDL_FreeSurface(surface);
}

Vec2 SdlAssetProvider::SpriteSize(const std::string& sprite) {
    SDL_Surface* s = SpriteSurface(sprite);
    return s ? Vec2{float(s->w), float(s->h)} : Vec2{};
}

Vec2 SdlAssetProvider::MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    return Layout(text, fontSize, wrapWidth, bold).size;
}

TextLayout SdlAssetProvider::Layout(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    return LayoutText(text, fontSize, wrapWidth, bold, fonts_);
}

bool SdlAssetProvider::NoteMissing(const std::string& what) { return missing_.insert(what).second; }

SDL_Surface* SdlAssetProvider::SpriteSurface(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return it->second;
    SDL_Surface* s = Load(sprite);
    sprites_.emplace(sprite, s);
    return s;
}

SDL_Surface* SdlAssetProvider::Load(const std::string& sprite) {
    SDL_Surface* raw = nullptr;
    std::string where;
    if (sprite.starts_with(EmojiSpritePrefix)) {
        raw = fonts_.RenderEmoji(std::string_view(sprite).substr(EmojiSpritePrefix.size()));
        where = "the emoji font";
    } else if (auto relative = ContentRelativePath(sprite)) {
        where = contentDir_ + "/sprites/" + *relative;
        if (!where.ends_with(".png")) where += ".png";
        raw = IMG_Load(where.c_str());
    } else {
        where = "no file (the name is not a content path)";
    }
    if (!raw) {
        if (NoteMissing("sprite:" + sprite))
            spdlog::warn("sprite '{}' not found in {}; drawn as a placeholder", sprite, where);
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return converted;
}

}  // namespace dunmere::engine::sdl
