// MaterialStorageSlotView is one material on the storage screen: locked until the player's material
// inventory has an entry for it, then its picture and the amount owned (0 included).
#pragma once

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::board::ui {

class MaterialStorageSlotView : public engine::Component {
public:
    // --- Scene data ---
    ItemId itemId;  // its category id is the material id
    engine::Ref<engine::GameObject> lockedParent;
    engine::Ref<engine::GameObject> unlockedParent;
    engine::Ref<engine::ui::Image> materialImage;
    engine::Ref<engine::ui::Text> materialAmountText;

    int MaterialId() const { return itemId.categoryId; }
    void UpdateView();
    bool IsMaterialUnlocked() const;

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::ui
