// BoxItem covers an item on a locked cell until it opens: it shows the covered item under a cover sprite,
// never merges or moves, and opens beside a merge or once its cell's level lock is reached. Opening
// fades the box out, puts the covered item into the cell after a quarter second (saved at once) and
// sends the box back to its pool a second later.
//
// States: closed -> opening (the reveal routine runs; the cell holds the revealed item after its first
// wait) -> gone (back in the pool). A second open request while opening is ignored.
#pragma once

#include <string>
#include <vector>

#include "board/IBoxItem.hpp"
#include "board/items/BoxItemPlayerData.hpp"
#include "board/items/PlainItemKind.hpp"
#include "engine/Routine.hpp"

namespace dunmere::board::animation {
class EmptyBoxUnlockAnimation;
}

namespace dunmere::board::items {

class BoxItem : public PlainItemKind<ItemType::BoxItem, BoxItemPlayerData>, public IBoxItem {
public:
    // --- Template data ---------------------------------------------------------------------------
    engine::Ref<animation::EmptyBoxUnlockAnimation> _emptyBoxUnlockAnimation;
    engine::Ref<engine::world2d::SpriteRenderer> maskSpriteRenderer;
    engine::Ref<engine::world2d::SpriteRenderer> baseSpriteRenderer;
    std::vector<std::string> maskSprites;

    bool CanItemMerge() const override { return false; }
    // True unless the box's cell is still locked by level.
    bool CanOpen() const override;
    void OpenBox() override;
    bool IsOpening() const { return bool(spawnItemCoroutine); }

    void OnPointerDown() override {}
    void OnHapticFeedback() override;

protected:
    void AfterInit() override;
    // Also brings back the colours an opening faded, for the next box taken from the pool.
    void SetSprite() override;
    void ResetItemState() override;

private:
    engine::Routine GenerateNewItem();
    engine::RoutineHandle spawnItemCoroutine;
};

}  // namespace dunmere::board::items
