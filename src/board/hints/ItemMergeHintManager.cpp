/*
 * Runs an endless idle watch that compares the clock with the last touch and makes a hint attempt
 * once the delay has passed. Update writes _lastTouchTime and IdleWatch reads it, so neither calls
 * the other. A finder keeps its pair between IsMergableItemAvailable and ApplyIndicator, so the
 * calls must come in that order. The finder that succeeds is remembered, because StopBlinkItems
 * has to stop that same one.
 */
#include "board/hints/ItemMergeHintManager.hpp"

#include "board/hints/TwoItemMergeIndicatAnimation.hpp"
#include "engine/Input.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ui/BaseView.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::hints {

namespace {
// An item without a sprite renderer is nudged by its own transform instead.
engine::Transform& PictureOf(BaseItem& item) {
    auto* picture = item.spriteRenderer.Get();
    return picture ? picture->transform() : item.transform();
}
}  // namespace

bool TwoMergableItemFinder::IsMergableItemAvailable() {
    auto* registry = BoardItemHandler::Instance();
    // Both references are emptied before any early return, so a failed search leaves no earlier
    // pair for ApplyIndicator.
    firstItem.Reset();
    secondItem.Reset();
    if (!registry) return false;
    for (const ItemFindMap& map : itemFindMaps) {
        BaseItem* first = nullptr;
        BaseItem* second = nullptr;
        if (!registry->TryToGetTwoMergableItems(map, first, second)) continue;
        firstItem = first;
        secondItem = second;
        return true;
    }
    return false;
}

void TwoMergableItemFinder::ApplyIndicator() {
    auto* animation = _twoItemMergeIndicatAnimation.Get();
    BaseItem* first = firstItem.Get();
    BaseItem* second = secondItem.Get();
    if (animation && first && second) animation->PlayIndication(PictureOf(*first), PictureOf(*second));
}

void TwoMergableItemFinder::StopIndicator() {
    if (auto* animation = _twoItemMergeIndicatAnimation.Get()) animation->StopIndication();
}

void ItemMergeHintManager::Start() {
    StartRoutine(IdleWatch());
}

void ItemMergeHintManager::Update() {
    if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0)
        _lastTouchTime = engine::Time::realtimeSinceStartup;
}

engine::Routine ItemMergeHintManager::IdleWatch() {
    _lastTouchTime = engine::Time::realtimeSinceStartup;
    while (true) {
        // Touches are noted in Update, so the watch sleeps until the delay is up instead of waking the
        // frame loop every frame; a frame with a touch runs anyway.
        const double now = engine::Time::realtimeSinceStartup;
        if (now - _lastTouchTime > _delayHint) {
            BlinkItems();
            // Counting restarts after an attempt, so a failed one is repeated a full delay later,
            // not on the next frame.
            _lastTouchTime = now;
        }
        // With a delay of 8 and a touch at 3, a wake at 8 leaves 3 seconds to sleep. At exactly 11
        // the strict test above still fails and left is 0, so the watch looks again next frame.
        const double left = _lastTouchTime + _delayHint - now;
        if (left > 0)
            co_await engine::WaitRealtime{left};
        else
            co_await engine::NextFrame{};
    }
}

void ItemMergeHintManager::StopBlinkItems() {
    if (!isItemHintRunning) return;
    if (_currentItemFinder) _currentItemFinder->StopIndicator();
    _currentItemFinder = nullptr;
    isItemHintRunning = false;
}

void ItemMergeHintManager::BlinkItems() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    // Checked before the running test, so an attempt made during a tutorial or under an open view
    // also ends a hint already showing.
    if ((tutorials && tutorials->IsTutorialRunning()) || !frame::ui::BaseView::openView().empty())
        return StopBlinkItems();
    if (isItemHintRunning) return;
    for (const auto& finder : _baseItemFinders) {
        if (!finder->IsMergableItemAvailable()) continue;
        _currentItemFinder = finder.get();
        finder->ApplyIndicator();
        isItemHintRunning = true;
        return;
    }
}

}  // namespace dunmere::board::hints
