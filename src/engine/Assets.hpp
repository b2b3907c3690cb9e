// Assets answers what the layout code needs to know about art and text without drawing: the size of a
// sprite and the size of a text. The SDL back end installs a provider that measures with the real
// fonts and images; without one, a headless estimate is used so that layout is deterministic in tests.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"

namespace dunmere::engine {

class AssetProvider {
public:
    virtual ~AssetProvider() = default;
    // Native size of a sprite in pixels; {0,0} when it is unknown (drawn as a placeholder).
    virtual Vec2 SpriteSize(const std::string& sprite) = 0;
    // Size of a text at a font size; wrapWidth <= 0 means one line.
    virtual Vec2 MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold = false) = 0;
};

class Assets {
public:
    static void SetProvider(std::shared_ptr<AssetProvider> p);
    static Vec2 SpriteSize(const std::string& sprite);
    static Vec2 MeasureText(const std::string& text, float fontSize, float wrapWidth = 0, bool bold = false);
};

}  // namespace dunmere::engine
