/*
 * Raises the items a booster can act on above a dimming sprite for the length of a drag.
 * ApplyBoosterHighlighter and RemoveBoosterHighlighter work as a pair: the first fills
 * highlightedItems_, the second restores from it, and both fade the sprite through Fade.
 */
#include "board/hints/BoosterApplyHighlighter.hpp"

#include "board/BoardItemHandler.hpp"
#include "board/IBooster.hpp"
#include "engine/GameObject.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::hints {

namespace {
void SetOrder(BaseItem& item, int order) {
    if (auto* group = item._sortingGroup.Get()) group->sortingOrder = order;
}
}  // namespace

// An item without a sorting group never counts as lifted.
bool BoosterApplyHighlighter::IsLifted(const BaseItem& item) {
    const auto* group = item._sortingGroup.Get();
    return group && group->sortingOrder == LIFTED_ORDER;
}

void BoosterApplyHighlighter::ApplyBoosterHighlighter(IBooster& booster) {
    highlightedItems_.clear();
    auto* registry = BoardItemHandler::Instance();
    if (registry)
        for (BaseItem* item : registry->GetBoardItems()) {
            // Every item is kept, lifted or not, so the removal need not ask the booster again.
            highlightedItems_.emplace_back(item);
            if (booster.CanBoosterApply(*item)) SetOrder(*item, LIFTED_ORDER);
        }
    Fade(0, DIM_ALPHA, DIM_IN_SECONDS, false);
}

void BoosterApplyHighlighter::RemoveBoosterHighlighter() {
    // Order 0 is the resting order, so it does no harm to items that were never lifted.
    for (const auto& ref : highlightedItems_)
        if (BaseItem* item = ref.Get()) SetOrder(*item, 0);
    highlightedItems_.clear();
    Fade(DIM_ALPHA, 0, DIM_OUT_SECONDS, true);
}

void BoosterApplyHighlighter::Fade(float from, float to, float seconds, bool switchOff) {
    auto* dim = spriteRenderer.Get();
    if (!dim) return;
    // Ends the previous fade first, so that two tweens do not write the alpha together when a drag
    // ends during the fade-in.
    fade_.Kill();
    dim->gameObject().SetActive(true);
    dim->color.a = from;
    // The callbacks hold this handle instead of the raw pointer, so a sprite destroyed during the
    // fade reads as alpha 0 and is not written.
    engine::Ref<engine::world2d::SpriteRenderer> ref(dim);
    fade_ = engine::motion::Tween::To<float>([ref] { return ref.Get() ? ref.Get()->color.a : 0.f; },
                                             [ref](float a) {
                                                 if (auto* d = ref.Get()) d->color.a = a;
                                             },
                                             to, seconds)
                .SetEase(engine::motion::Ease::Linear);
    fade_.SetLink(*this);
    if (switchOff)
        fade_.OnComplete([ref] {
            if (auto* d = ref.Get()) d->gameObject().SetActive(false);
        });
}

}  // namespace dunmere::board::hints
