/*
 * Answers size questions through one process-wide provider, which starts as an estimator and can
 * be swapped at run time.
 */
#include "engine/Assets.hpp"

#include <cmath>

namespace dunmere::engine {
namespace {

// Counts code points, so that emoji and accented letters count once.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte letter adds 1.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class EstimatingProvider final : public AssetProvider {
public:
    Vec2 SpriteSize(const std::string& sprite) override { return sprite.empty() ? Vec2{} : Vec2{128, 128}; }
    Vec2 MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold) override {
        const float w = float(CodePoints(text)) * fontSize * (bold ? 0.6f : 0.55f);
        const float line = fontSize * 1.2f;
        if (wrapWidth <= 0 || w <= wrapWidth) return {w, line};
        // Ten regular characters at size 20 are 110 wide; with wrapWidth 50 that is 2.2, rounded
        // up to 3 lines, giving 50 by 72.
        const float lines = std::ceil(w / wrapWidth);
        return {wrapWidth, line * lines};
    }
};

std::shared_ptr<AssetProvider>& Current() {
    static std::shared_ptr<AssetProvider> p = std::make_shared<EstimatingProvider>();
    return p;
}

}  // namespace

void Assets::SetProvider(std::shared_ptr<AssetProvider> p) {
    // Null brings back a fresh estimator, so Current() is never empty and the forwarding calls
    // need no check.
    Current() = p ? std::move(p) : std::make_shared<EstimatingProvider>();
}
Vec2 Assets::SpriteSize(const std::string& sprite) { return Current()->SpriteSize(sprite); }
Vec2 Assets::MeasureText(const std::string& text, float fontSize, float wrapWidth, bool bold) {
    return Current()->MeasureText(text, fontSize, wrapWidth, bold);
}

}  // namespace dunmere::engine
