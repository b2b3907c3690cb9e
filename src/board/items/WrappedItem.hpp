// WrappedItem is an item shown wrapped: it carries the id and asset of the item inside, merges with its
// twin at any tier (the merge unwraps it), pops in when it is made and plays the unwrap sound when it
// leaves the board.
#pragma once

#include "board/items/PlainItemKind.hpp"
#include "engine/motion/Tween.hpp"

namespace dunmere::board::items {

class WrappedItem : public PlainItemKind<ItemType::Wrapped> {
public:
    // The item's own rest scale, the end of its pop-in (template data).
    engine::Vec3 defaultScale{0.75f, 0.75f, 1};

    bool CanItemMerge() const override { return itemDataSO != nullptr; }
    void SelfDestroy() override;
    void OnHapticFeedback() override;

protected:
    void AfterInit() override { InitItemAnimation(); }
    void SetSprite() override { SetItemPicture(); }
    void ResetItemState() override;

private:
    void InitItemAnimation();
    engine::motion::Tween popIn_;
};

}  // namespace dunmere::board::items
