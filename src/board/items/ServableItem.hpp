// ServableItem is the merge item that orders ask for: it is counted by the servable registry while it is
// on the board, shows the order marker of its cell and a green tick while an order wants it, and reports
// itself to the automatic orders when it is the last tier of its chain.
#pragma once

#include "board/Cell.hpp"
#include "board/items/PlainItemKind.hpp"
#include "board/items/ServableItemPlayerData.hpp"

namespace dunmere::board::items {

class ServableItem : public PlainItemKind<ItemType::ServableItem, ServableItemPlayerData> {
public:
    // The tick shown while an order wants the item (template data).
    engine::Ref<engine::GameObject> greenTickGO;

    // The marker the item asks its cell for now.
    OrderItemState OrderState() const;
    void SetOrderStateSprite() override;
    void OnStartDrag(int sortingLayerID) override;
    void SelfDestroy() override;
    void RemoveFromBoardData() override;
    void SetGreenTick(bool state);

protected:
    void AfterInit() override;
    void AfterLoad() override;
    void ResetItemState() override;

private:
    void JoinOrders();
};

}  // namespace dunmere::board::items
