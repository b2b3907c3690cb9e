// ItemMergeHintManager points out two mergeable items when the player has not touched the screen for a
// while: each finder is asked in turn, and the first that finds a pair nudges it until the player
// touches the board or the board changes. No hint while a tutorial runs or a view is open.
//
//   BaseItemFinder          what a hint finder answers: is there something to show, show it, stop it
//   TwoMergableItemFinder   the pair of equal items of the first kind pair (ItemFindMap) that has one
#pragma once

#include <memory>
#include <vector>

#include "board/BoardItemHandler.hpp"
#include "engine/Routine.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board::hints {

class TwoItemMergeIndicatAnimation;

class BaseItemFinder {
public:
    virtual ~BaseItemFinder() = default;
    virtual bool IsMergableItemAvailable() = 0;
    virtual void ApplyIndicator() = 0;
    virtual void StopIndicator() = 0;
};

class TwoMergableItemFinder : public BaseItemFinder {
public:
    engine::Ref<TwoItemMergeIndicatAnimation> _twoItemMergeIndicatAnimation;
    std::vector<ItemFindMap> itemFindMaps;
    engine::Ref<BaseItem> firstItem, secondItem;

    bool IsMergableItemAvailable() override;
    void ApplyIndicator() override;
    void StopIndicator() override;
};

class ItemMergeHintManager : public frame::Manager<ItemMergeHintManager> {
public:
    // --- Scene data ---
    std::vector<std::unique_ptr<BaseItemFinder>> _baseItemFinders;
    // Seconds without a touch before a hint.
    float _delayHint = 8;

    bool isItemHintRunning = false;
    BaseItemFinder* currentItemFinder() const { return _currentItemFinder; }

    // The board changed under the hint, or the player touched it: the hint stops and its pictures go back.
    void StopBlinkItems();
    // A hint attempt (the idle watch makes one every _delayHint seconds without a touch).
    void BlinkItems();

protected:
    void Start() override;
    // Notes the last frame with a finger or the mouse down.
    void Update() override;

private:
    engine::Routine IdleWatch();

    double _lastTouchTime = 0;
    BaseItemFinder* _currentItemFinder = nullptr;
};

}  // namespace dunmere::board::hints
