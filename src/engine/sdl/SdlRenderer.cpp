#include "engine/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <spdlog/spdlog.h>

namespace dunmere::engine::sdl {

// ------------------------------------------------------------------------------------------------
// Helpers
// ------------------------------------------------------------------------------------------------

struct SdlRenderer::Frame {
    SDL_FRect whole;
    SDL_FPoint pivot;
    double angle;
    int flip;  // SDL_RendererFlip bits
};

namespace {

// Text textures kept beyond this many are dropped when they have not been drawn for a while.
constexpr size_t MaxTextTextures = 1024;
constexpr int64_t TextTextureFrames = 120;

Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.f)); }

SDL_FRect ToFRect(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

SDL_Surface* CheckerSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 8; ++x) row[x] = ((x / 4 + y / 4) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
    }
    return s;
}

// Plain quads are this texture stretched: not 1 x 1, because SDL's software blitter drops a stretched
// source that a clip rect cuts below one pixel.
SDL_Surface* WhiteSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    return s;
}

// The part of dst that shows a sprite of size (w, h) without stretching it, centred.
SDL_FRect FitAspect(SDL_FRect dst, int w, int h) {
    if (w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
    const float aspect = float(w) / float(h);
    if (dst.w / dst.h > aspect) {
        const float nw = dst.h * aspect;
        dst.x += (dst.w - nw) / 2;
        dst.w = nw;
    } else {
        const float nh = dst.w / aspect;
        dst.y += (dst.h - nh) / 2;
        dst.h = nh;
    }
    return dst;
}

SDL_FPoint Rotate(SDL_FPoint p, SDL_FPoint about, double degrees) {
    const double r = degrees * double(Pi) / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    const double dx = p.x - about.x, dy = p.y - about.y;
    // Clockwise on screen, as SDL_RenderCopyEx turns.
    return {float(about.x + dx * c - dy * s), float(about.y + dx * s + dy * c)};
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Textures
// ------------------------------------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* target, std::shared_ptr<SdlAssetProvider> assets)
    : target_(target), assets_(std::move(assets)) {
    white_ = MakeTexture(WhiteSurface());
    placeholder_ = MakeTexture(CheckerSurface(), true);
    placeholder_.placeholder = true;
}

SdlRenderer::~SdlRenderer() {
    for (auto* cache : {&sprites_, &texts_})
        for (auto& [key, t] : *cache)
            if (t.texture && !t.placeholder) SDL_DestroyTexture(t.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

SdlRenderer::Texture SdlRenderer::MakeTexture(SDL_Surface* surface, bool nearest) {
    Texture t;
    if (!surface) return t;
    t.texture = SDL_CreateTextureFromSurface(target_, surface);
    t.w = surface->w;
    t.h = surface->h;
    SDL_FreeSurface(surface);
    if (!t.texture) {
        spdlog::error("a texture could not be made: {}", SDL_GetError());
        return t;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

SdlRenderer::Texture& SdlRenderer::SpriteTexture(const std::string& sprite) {
    if (sprite.empty()) return white_;
    auto it = sprites_.find(sprite);
    if (it != sprites_.end()) return it->second;
    Texture t = placeholder_;
    const float scale = assets_->SpritePixelScale(sprite);
    if (SDL_Surface* pixels = assets_->TakeSpriteSurface(sprite)) {
        // The texture keeps the pixels now (MakeTexture frees the surface).
        Texture made = MakeTexture(pixels);
        made.scale = scale;
        made.vector = SdlAssetProvider::IsVectorArt(sprite);
        if (made.texture) t = made;
    }
    return sprites_.emplace(sprite, t).first->second;
}

SdlRenderer::Texture& SdlRenderer::TextTexture(const TextPiece& piece, bool bold) {
    std::string key = std::to_string(piece.pixelSize);
    key += bold ? 'b' : 'r';
    key += piece.text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Texture t = MakeTexture(assets_->fonts().RenderText(piece.text, piece.pixelSize, bold));
        if (!t.texture) t = placeholder_;
        it = texts_.emplace(std::move(key), t).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

void SdlRenderer::EvictUnusedText() {
    if (texts_.size() <= MaxTextTextures) return;
    std::erase_if(texts_, [&](auto& entry) {
        const Texture& t = entry.second;
        if (frame_ - t.lastUsed < TextTextureFrames) return false;
        if (t.texture && !t.placeholder) SDL_DestroyTexture(t.texture);
        return true;
    });
}

void SdlRenderer::DropVectorArt() {
    std::erase_if(sprites_, [](auto& entry) {
        if (!SdlAssetProvider::IsVectorArt(entry.first)) return false;
        if (entry.second.texture && !entry.second.placeholder) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

// ------------------------------------------------------------------------------------------------
// Drawing
// ------------------------------------------------------------------------------------------------

void SdlRenderer::Draw(const DrawList& list) {
    ++frame_;
    assets_->SetArtScale(list.artScale > 0 ? list.artScale : 1.f);
    if (artGeneration_ != assets_->artGeneration()) {
        DropVectorArt();
        artGeneration_ = assets_->artGeneration();
    }
    SDL_RenderSetClipRect(target_, nullptr);
    clipOn_ = false;
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    const Color& bg = list.clearColor;
    SDL_SetRenderDrawColor(target_, Channel(bg.r), Channel(bg.g), Channel(bg.b), Channel(bg.a));
    SDL_RenderClear(target_);
    for (const DrawCommand& c : list.commands) {
        if (c.color.a <= 0) continue;
        // A text may overflow a rect of no size (it is laid out from its corner); a sprite has nothing to show.
        const bool text = c.kind == DrawKind::Text;
        if (!text && (c.dst.width <= 0 || c.dst.height <= 0)) continue;
        if (!ApplyClip(c)) continue;
        if (text)
            DrawText(c);
        else
            DrawSprite(c);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    clipOn_ = false;
    EvictUnusedText();
}

bool SdlRenderer::ApplyClip(const DrawCommand& c) {
    if (!c.clipped) {
        if (clipOn_) SDL_RenderSetClipRect(target_, nullptr);
        clipOn_ = false;
        return true;
    }
    const int x0 = int(std::floor(c.clip.x)), y0 = int(std::floor(c.clip.y));
    const int x1 = int(std::ceil(c.clip.xMax())), y1 = int(std::ceil(c.clip.yMax()));
    // SDL reads an empty clip rect as "no clipping"; a mask with no area hides everything instead.
    if (x1 <= x0 || y1 <= y0) return false;
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(target_, &r);
    clipOn_ = true;
    return true;
}

void SdlRenderer::Tint(const Texture& t, Color color) {
    if (t.placeholder) color = {1, 1, 1, color.a};  // a missing sprite stays visible whatever its tint
    SDL_SetTextureColorMod(t.texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(t.texture, Channel(color.a));
}

void SdlRenderer::Copy(const Texture& t, const SDL_Rect* src, SDL_FRect dst, const Frame& f) {
    if (dst.w <= 0 || dst.h <= 0) return;
    // Flips mirror the pieces of a sliced or filled image within the whole rect, not each piece alone.
    if (f.flip & SDL_FLIP_HORIZONTAL) dst.x = f.whole.x + f.whole.w - (dst.x - f.whole.x) - dst.w;
    if (f.flip & SDL_FLIP_VERTICAL) dst.y = f.whole.y + f.whole.h - (dst.y - f.whole.y) - dst.h;
    const SDL_FPoint center{f.pivot.x - dst.x, f.pivot.y - dst.y};
    SDL_RenderCopyExF(target_, t.texture, src, &dst, f.angle, &center, SDL_RendererFlip(f.flip));
}

void SdlRenderer::DrawSprite(const DrawCommand& c) {
    Texture& t = SpriteTexture(c.sprite);
    if (!t.texture) return;
    Frame f;
    f.whole = ToFRect(c.dst);
    if (c.preserveAspect && c.imageType != ImageType::Sliced && !t.placeholder) f.whole = FitAspect(f.whole, t.w, t.h);
    f.pivot = {c.dst.x + c.pivot.x * c.dst.width, c.dst.y + c.pivot.y * c.dst.height};
    f.angle = c.rotation;
    f.flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(t, c.color);
    if (c.imageType == ImageType::Sliced && !t.placeholder)
        DrawSliced(c, t, f);
    else if (c.imageType == ImageType::Filled && c.fillAmount < 1)
        DrawFilled(c, t, f);
    else
        Copy(t, nullptr, f.whole, f);
}

void SdlRenderer::DrawSliced(const DrawCommand& c, const Texture& t, const Frame& f) {
    // Source borders: left, bottom, right, top; kept at their pixel size, shrunk if the rect is smaller.
    // Vector art has them in canvas units, its pixels at the art scale, and is drawn at the scale of the
    // image on the screen, so that its frame grows and shrinks with the image.
    const auto border = [&](int side) { return c.sliceBorder[side] * t.scale; };
    float l = std::clamp(border(0), 0.f, float(t.w)), r = std::clamp(border(2), 0.f, float(t.w) - l);
    float top = std::clamp(border(3), 0.f, float(t.h)), b = std::clamp(border(1), 0.f, float(t.h) - top);
    const float drawn = t.vector && c.sliceScale > 0 ? c.sliceScale / t.scale : 1.f;
    const SDL_FRect& d = f.whole;
    // Both ways by the same factor, so that rounded corners stay round on a rect thinner than they are.
    const float fitX = ((l + r) * drawn > d.w && l + r > 0) ? d.w / ((l + r) * drawn) : 1.f;
    const float fitY = ((top + b) * drawn > d.h && top + b > 0) ? d.h / ((top + b) * drawn) : 1.f;
    const float sx = std::min(fitX, fitY) * drawn, sy = sx;
    const std::array<int, 4> srcX{0, int(l), t.w - int(r), t.w};
    const std::array<int, 4> srcY{0, int(top), t.h - int(b), t.h};
    // The piece edges are snapped to whole pixels, so neighbouring pieces meet: a renderer that cuts each
    // piece's place and size down to whole pixels apart would open a seam between them at fractional places.
    const std::array<float, 4> dstX{std::round(d.x), std::round(d.x + l * sx), std::round(d.x + d.w - r * sx), std::round(d.x + d.w)};
    const std::array<float, 4> dstY{std::round(d.y), std::round(d.y + top * sy), std::round(d.y + d.h - b * sy), std::round(d.y + d.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            if (src.w <= 0 || src.h <= 0) continue;
            Copy(t, &src, {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}, f);
        }
}

void SdlRenderer::DrawFilled(const DrawCommand& c, const Texture& t, const Frame& f) {
    const float amount = Clamp01(c.fillAmount);
    if (amount <= 0) return;
    if (c.fillMethod == FillMethod::Radial360) {
        DrawRadial(c, t, f);
        return;
    }
    SDL_Rect src{0, 0, t.w, t.h};
    SDL_FRect dst = f.whole;
    if (c.fillMethod == FillMethod::Horizontal) {
        src.w = std::max(1, int(std::lround(float(t.w) * amount)));
        dst.w = f.whole.w * amount;
        if (c.fillOrigin == 1) {  // from the right
            src.x = t.w - src.w;
            dst.x = f.whole.x + f.whole.w - dst.w;
        }
    } else {
        src.h = std::max(1, int(std::lround(float(t.h) * amount)));
        dst.h = f.whole.h * amount;
        if (c.fillOrigin == 0) {  // from the bottom
            src.y = t.h - src.h;
            dst.y = f.whole.y + f.whole.h - dst.h;
        }
    }
    Copy(t, &src, dst, f);
}

void SdlRenderer::DrawRadial(const DrawCommand& c, const Texture& t, const Frame& f) {
    // A fan from the centre over the swept part of the square [-1, 1]^2, mapped onto the rect: its
    // outline runs through every corner inside the sweep, so the shape is exact.
    const float sweep = Clamp01(c.fillAmount) * 360.f;
    static constexpr std::array<float, 4> originAngle{180.f, 90.f, 0.f, 270.f};  // bottom, right, top, left
    const float start = originAngle[size_t(std::clamp(c.fillOrigin, 0, 3))];
    std::vector<float> angles{start};
    for (float corner = 45.f; corner < 360.f; corner += 90.f) {
        float rel = std::fmod(corner - start + 360.f, 360.f);
        if (rel > 0 && rel < sweep) angles.push_back(start + rel);
    }
    std::sort(angles.begin() + 1, angles.end());
    angles.push_back(start + sweep);

    const SDL_Color color{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
    const SDL_Color tint = t.placeholder ? SDL_Color{255, 255, 255, color.a} : color;
    auto vertex = [&](float u, float v) {
        float x = f.whole.x + u * f.whole.w, y = f.whole.y + v * f.whole.h;
        if (f.flip & SDL_FLIP_HORIZONTAL) x = 2 * f.whole.x + f.whole.w - x;
        if (f.flip & SDL_FLIP_VERTICAL) y = 2 * f.whole.y + f.whole.h - y;
        return SDL_Vertex{Rotate({x, y}, f.pivot, f.angle), tint, {u, v}};
    };
    std::vector<SDL_Vertex> fan;
    const SDL_Vertex centre = vertex(0.5f, 0.5f);
    SDL_Vertex previous{};
    for (size_t i = 0; i < angles.size(); ++i) {
        // Angle 0 points up, growing clockwise on screen (y down).
        const double a = double(angles[i]) * double(Pi) / 180.0;
        const double dx = std::sin(a), dy = -std::cos(a);
        const double m = std::max(std::abs(dx), std::abs(dy));
        const SDL_Vertex v = vertex(float((dx / m + 1) / 2), float((dy / m + 1) / 2));
        if (i > 0) {
            fan.push_back(centre);
            fan.push_back(previous);
            fan.push_back(v);
        }
        previous = v;
    }
    // Vertex colours carry the tint here; the texture's own modulation stays neutral.
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_RenderGeometry(target_, t.texture, fan.data(), int(fan.size()), nullptr, 0);
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    if (c.text.empty()) return;
    Frame f;
    f.whole = ToFRect(c.dst);
    f.pivot = {c.dst.x + c.pivot.x * c.dst.width, c.dst.y + c.pivot.y * c.dst.height};
    f.angle = c.rotation;
    f.flip = 0;
    if (!assets_->fonts().hasTextFont()) {
        Tint(placeholder_, c.color);
        Copy(placeholder_, nullptr, f.whole, f);
        return;
    }
    const TextLayout layout = assets_->Layout(c.text, c.fontSize, c.wrap ? c.dst.width : 0, c.bold);
    const int align = int(c.align);
    const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
    float top = c.dst.y;
    if (row == 1) top += (c.dst.height - layout.size.y) / 2;
    if (row == 2) top += c.dst.height - layout.size.y;
    const bool snap = c.rotation == 0;  // upright text is placed on whole pixels to stay crisp
    for (const TextPiece& p : layout.pieces) {
        const TextLine& line = layout.lines[size_t(p.line)];
        float left = c.dst.x;
        if (column == 1) left += (c.dst.width - line.width) / 2;
        if (column == 2) left += c.dst.width - line.width;
        float x = left + p.position.x, y = top + p.position.y;
        if (snap) {
            x = std::round(x);
            y = std::round(y);
        }
        if (p.emoji) {
            Texture& t = SpriteTexture(std::string(EmojiSpritePrefix) + p.text);
            Tint(t, {1, 1, 1, c.color.a});
            Copy(t, nullptr, {x, y, p.size.x, p.size.y}, f);
            continue;
        }
        if (p.text.find_first_not_of(' ') == std::string::npos) continue;
        Texture& t = TextTexture(p, c.bold);
        Color color = p.hasColor ? p.color : c.color;
        if (p.hasColor) color.a *= c.color.a;
        Tint(t, color);
        Copy(t, nullptr, {x, y, float(t.w), float(t.h)}, f);
    }
}

}  // namespace dunmere::engine::sdl
