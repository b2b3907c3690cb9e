// BoxItem covers an item on a locked cell until it opens: it shows the covered item under a cover sprite,
// never merges or moves, and opens beside a merge or once its cell's level lock is reached. On a cell
// still locked by level the cover gives way to a lock with the level that opens it, since no merge will.
// Opening fades the box out, puts the covered item into the cell after a quarter second (saved at once)
// and sends the box back to its pool a second later.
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
namespace dunmere::engine::world2d {
class TextRenderer;
}

namespace dunmere::board::items {

class BoxItem : public PlainItemKind<ItemType::BoxItem, BoxItemPlayerData>, public IBoxItem {
public:
    // --- Template data ---------------------------------------------------------------------------
    engine::Ref<animation::EmptyBoxUnlockAnimation> _emptyBoxUnlockAnimation;
    engine::Ref<engine::world2d::SpriteRenderer> maskSpriteRenderer;
    engine::Ref<engine::world2d::SpriteRenderer> baseSpriteRenderer;
    std::vector<std::string> maskSprites;
    // The lock shown instead of the cover while the cell is locked by level, and its level number.
    engine::Ref<engine::GameObject> levelLockObject;
    engine::Ref<engine::world2d::TextRenderer> levelLockText;

    bool CanItemMerge() const override { return false; }
    // True unless the box's cell is still locked by level.
    bool CanOpen() const override;
    void OpenBox() override;
    bool IsOpening() const { return bool(spawnItemCoroutine); }
    // The player level that opens the box's cell; 0 when a merge beside it opens the box.
    int32_t LockedUntilLevel() const;

    void SetCell(Cell* cell) override;

    void OnPointerDown() override {}
    void OnHapticFeedback() override;

protected:
    void AfterInit() override;
    // Also brings back the colours an opening faded, for the next box taken from the pool.
    void SetSprite() override;
    void ResetItemState() override;

private:
    void ShowLevelLock();
    void OnPlayerLevelChanged(int level);
    engine::Routine GenerateNewItem();
    engine::RoutineHandle spawnItemCoroutine;
};

}  // namespace dunmere::board::items
