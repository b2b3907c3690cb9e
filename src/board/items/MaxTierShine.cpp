/*
 * Makes a last-tier item's picture pulse and sweeps a band of light across it. Playing begins with
 * Stop, so one shine object can be started repeatedly or moved to another picture without leaving
 * the old one scaled. The band is a child of the picture, made on first use and found by name
 * afterwards.
 */
#include "board/items/MaxTierShine.hpp"

#include "board/BaseItem.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ui/anim/MaterialFill.hpp"

namespace dunmere::board::items {

namespace {
// The pulse scales the picture towards 1.2 times its size, 1.5 seconds a loop.
constexpr float PEAK_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 1.5f;
// The band: a slanted stripe of white light across the picture, one sweep then a rest.
constexpr const char* BAND_NAME = "Shine";
constexpr float BAND_WIDTH = 0.16f;
constexpr float BAND_SLANT_DEGREES = -24;
constexpr float BAND_PEAK_ALPHA = 0.55f;
constexpr float SWEEP_SECONDS = 0.7f;
constexpr float SWEEP_REST_SECONDS = 1.8f;

frame::ui::anim::MaterialFill& BandOn(engine::Transform& picture) {
    engine::GameObject& pictureObject = picture.gameObject();
    // Reusing the child keeps repeated plays from stacking bands on the same picture.
    if (engine::GameObject* band = pictureObject.FindChild(BAND_NAME))
        if (auto* fill = band->GetComponent<frame::ui::anim::MaterialFill>()) return *fill;
    engine::GameObject* band = pictureObject.CreateChild(BAND_NAME);
    band->layer = pictureObject.layer;
    band->transform().localRotation = BAND_SLANT_DEGREES;
    auto& light = band->AddComponent<engine::world2d::SpriteRenderer>();
    const auto* pictureRenderer = pictureObject.GetComponent<engine::world2d::SpriteRenderer>();
    // A picture without a renderer gets a band sized for a 1 by 1 square.
    const engine::Vec2 pictureSize = pictureRenderer ? pictureRenderer->WorldSize() : engine::Vec2{1, 1};
    light.size = {BAND_WIDTH, pictureSize.y};
    // One above the picture's order, so that the light is drawn over it.
    light.sortingOrder = pictureRenderer ? pictureRenderer->sortingOrder + 1 : 1;
    auto& fill = band->AddComponent<frame::ui::anim::MaterialFill>();
    fill.image = &light;
    fill.isLooping = true;
    fill.time = SWEEP_SECONDS;
    fill.interval = SWEEP_REST_SECONDS;
    fill.halfWidth = pictureSize.x / 2;
    fill.peakAlpha = BAND_PEAK_ALPHA;
    fill.SetMaterialFill(fill.StartValue);  // dark until the first sweep
    return fill;
}
}  // namespace

void MaxTierShine::PlayMaxTierAnimation(engine::Transform* picture, bool isMaxItem) {
    Stop();
    if (!picture) return;
    // Applies to lower tiers too: the picture returns to normal size even when no pulse follows.
    picture->localScale = engine::Vec3::One();
    if (!isMaxItem) return;
    picture_ = picture;
    _shineMaterialFill = &BandOn(*picture);
    _shineMaterialFill->StartFillAnimation();
    // The loop has no end of its own, so the tween is linked to the picture and also killed in
    // Stop.
    tween = engine::motion::Tween::Scale(*picture, PEAK_SCALE, PULSE_SECONDS)
                .SetEase(EaseShineCurve)
                .SetLoops(-1)
                .SetLink(*picture);
}

void MaxTierShine::PlayMaxTierAnimation(BaseItem& item) {
    auto* picture = item.spriteRenderer.Get();
    const auto* asset = item.baseItemDataSO();
    // An item without a picture only stops the old shine; one without an asset counts as not last
    // tier.
    PlayMaxTierAnimation(picture ? &picture->transform() : nullptr, asset && asset->isMaxItem);
}

frame::ui::anim::MaterialFill* MaxTierShine::Band() const { return _shineMaterialFill.Get(); }

void MaxTierShine::Stop() {
    // Killed before the scale is restored, or the tween could write its own scale again.
    tween.Kill();
    tween = {};
    // The pulse may stop partway, say at 1.1, so the size is put back by hand. Both handles are
    // asked with Get because their objects may already be gone.
    if (auto* picture = picture_.Get()) picture->localScale = engine::Vec3::One();
    picture_ = nullptr;
    // The band handle is kept, unlike picture_, so Band() still returns the band after a stop.
    if (auto* band = _shineMaterialFill.Get()) {
        band->StopFillAnimation();
        band->SetMaterialFill(band->StartValue);  // also when the sweep ended with its object
    }
}

}  // namespace dunmere::board::items
