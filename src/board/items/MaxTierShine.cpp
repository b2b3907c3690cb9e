#include "board/items/MaxTierShine.hpp"

#include "board/BaseItem.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::items {

namespace {
constexpr float PEAK_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 1.5f;
}  // namespace

void MaxTierShine::PlayMaxTierAnimation(engine::Transform* picture, bool isMaxItem) {
    Stop();
    if (!picture) return;
    picture->localScale = engine::Vec3::One();
    if (!isMaxItem) return;
    picture_ = picture;
    tween = engine::motion::Tween::Scale(*picture, PEAK_SCALE, PULSE_SECONDS)
                .SetEase(EaseShineCurve)
                .SetLoops(-1)
                .SetLink(*picture);
}

void MaxTierShine::PlayMaxTierAnimation(BaseItem& item) {
    auto* picture = item.spriteRenderer.Get();
    const auto* asset = item.baseItemDataSO();
    PlayMaxTierAnimation(picture ? &picture->transform() : nullptr, asset && asset->isMaxItem);
}

void MaxTierShine::Stop() {
    tween.Kill();
    tween = {};
    if (auto* picture = picture_.Get()) picture->localScale = engine::Vec3::One();
    picture_ = nullptr;
}

}  // namespace dunmere::board::items
