#include "board/items/WrappedItem.hpp"

#include "board/BoardServices.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::board::items {

namespace {
constexpr float POP_IN_SECONDS = 0.35f;
}

void WrappedItem::InitItemAnimation() {
    // The rest scale is template data rather than the scale found now, so a pooled object whose pop-in
    // was cut short does not come back smaller.
    transform().localScale = {0, 0, defaultScale.z};
    popIn_ = engine::motion::Tween::Scale(transform(), defaultScale, POP_IN_SECONDS)
                 .SetEase(engine::motion::Ease::OutBack)
                 .SetLink(*this);
}

void WrappedItem::ResetItemState() {
    if (popIn_.IsActive()) {
        popIn_.Kill();
        transform().localScale = defaultScale;
    }
}

void WrappedItem::SelfDestroy() {
    BaseItem::SelfDestroy();
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::Unwrapped);
}

void WrappedItem::OnHapticFeedback() { board::services::HeavyHaptic(); }

}  // namespace dunmere::board::items
