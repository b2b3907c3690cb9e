// SdlRenderer draws the engine's DrawList onto an SDL_Renderer (a window's, or a software one on a
// surface): sprites with tint, rotation about the pivot, flips, sliced and filled images, masks as clip
// rects, and rich text. Vector art is rasterised at the list's art scale, once each time that scale
// changes (the window's size did), never per frame. It keeps the textures it made; sprite pixels and text layout come from the shared
// SdlAssetProvider. A sprite or glyph that cannot be found is drawn as a magenta and black checker.
//
// Conventions of the list (see engine/Render.hpp): pixels with the origin at the top-left, y down; the
// pivot is measured in the same directions within dst (0,0 top-left); fillOrigin is Left/Right (0/1)
// for horizontal fills, Bottom/Top (0/1) for vertical ones and Bottom/Right/Top/Left (0..3) for radial
// ones, which fill clockwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Render.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace dunmere::engine::sdl {

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* target, std::shared_ptr<SdlAssetProvider> assets);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target with the list's clear colour and draws the commands in order; does not present.
    void Draw(const DrawList& list);
    SDL_Renderer* target() const { return target_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool placeholder = false;
        float scale = 1;  // pixels per unit of the sprite's size (vector art: the art scale)
        bool vector = false;
        int64_t lastUsed = 0;
    };
    struct Frame;  // where one command lands: its whole rect, pivot, angle and flips

    Texture& SpriteTexture(const std::string& sprite);
    Texture& TextTexture(const TextPiece& piece, bool bold);
    Texture MakeTexture(SDL_Surface* surface, bool nearest = false);

    void DrawSprite(const DrawCommand& c);
    void DrawSliced(const DrawCommand& c, const Texture& t, const Frame& f);
    void DrawFilled(const DrawCommand& c, const Texture& t, const Frame& f);
    void DrawRadial(const DrawCommand& c, const Texture& t, const Frame& f);
    void DrawText(const DrawCommand& c);
    void Copy(const Texture& t, const SDL_Rect* src, SDL_FRect dst, const Frame& f);
    void Tint(const Texture& t, Color color);
    bool ApplyClip(const DrawCommand& c);
    void EvictUnusedText();
    void DropVectorArt();

    SDL_Renderer* target_;
    std::shared_ptr<SdlAssetProvider> assets_;
    std::unordered_map<std::string, Texture> sprites_;
    std::unordered_map<std::string, Texture> texts_;
    Texture white_, placeholder_;
    int64_t frame_ = 0;
    int artGeneration_ = 0;
    bool clipOn_ = false;
};

}  // namespace dunmere::engine::sdl
