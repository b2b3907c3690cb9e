/*
 * Remembers one wanted item of an order and, on a tap, asks the source finder for a transform on
 * the board that yields it. If there is one, a trail effect runs from the button to it and a scale
 * punch follows; otherwise a toast appears. _isEffectTrailPresent stays set through trail and
 * punch, so a tap during either starts no second effect.
 */
#include "orders/ui/SourceFinderButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "orders/BaseOrder.hpp"
#include "orders/ItemSourceFinderManager.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ui/FindItemEffect.hpp"

namespace dunmere::orders::ui {

namespace {
constexpr float PUNCH = 0.12f, PUNCH_SECONDS = 0.7f;
constexpr int PUNCH_VIBRATO = 10;
}  // namespace

void SourceFinderButton::Init(const BaseOrder& order) {
    for (const OrderItem& item : order.OrderItems())
        if (!item.isItemReady) itemId = item.itemId;
}

void SourceFinderButton::OnFindButtonClick() {
    auto* finder = ItemSourceFinderManager::Instance();
    engine::Transform* source = finder ? finder->TryToFindSourceTransform(itemId) : nullptr;
    if (source) return PlayItemSearchAnimation(*source);
    services::ShowToast(NOT_FOUND_TEXT, transform().position(), TOAST_SECONDS);
}

void SourceFinderButton::PlayItemSearchAnimation(engine::Transform& target) {
    if (_isEffectTrailPresent) return;
    auto* effect = findItemEffect.Get();
    if (!effect) return;
    _isEffectTrailPresent = true;
    // The callback runs later, when button or target may be gone, so both are captured as handles
    // and resolved again inside it.
    engine::Ref<SourceFinderButton> self(this);
    engine::Ref<engine::Transform> punched(&target);
    effect->PlayFindEffect(transform(), target, [self, punched] {
        auto release = [self] {
            if (auto* button = self.Get()) button->_isEffectTrailPresent = false;
        };
        auto* t = punched.Get();
        // Without a target there is no punch whose end could clear the flag, so it is cleared at
        // once.
        if (!t) return release();
        engine::motion::Tween::PunchScale(*t, {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, PUNCH_VIBRATO, 1).OnKill(release);
    });
}

}  // namespace dunmere::orders::ui
