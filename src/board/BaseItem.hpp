// BaseItem is the contract of every thing that lies in a board cell: a pooled scene object whose component
// derives from BaseItem. The board, input, drop rules, orders and tutorials rely only on this contract;
// each item kind fills it in.
//
// Life of an item:
//   Init(asset)            a new item, handed out by the ItemFactory: registers it; the kind keeps the
//                          asset, makes a fresh record and sets its picture
//   LoadData(text, asset)  an item rebuilt from its saved record: registers it; the kind parses the text
//   SetCell(cell)          placed in a cell (by Cell::SetItem / SetItemData): writes the record there, saves
//   SelfDestroy()          leaves the board and goes back to its pool (the caller saves)
//   RemoveFromBoardData()  leaves the board but the object stays for the caller's animation (saves)
// A pooled object keeps what its components held; every kind sets all of its state again in Init or
// LoadData, and drops timers, tweens and subscriptions in ResetItemData.
#pragma once

#include <string>

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace dunmere::data {
class BaseItemDataSO;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
class SortingGroup;
class TextRenderer;
}  // namespace dunmere::engine::world2d

namespace dunmere::board {

class Cell;

class BaseItem : public engine::Component {
public:
    // An item object that dies while registered (the game closing) leaves the registry quietly.
    ~BaseItem() override;

    // --- Template data ---------------------------------------------------------------------------
    // Whether a press may pick the item up and drag it.
    bool CanMove = true;
    // The item's picture, the tier-coloured tile under it, the badge of a chain's last tier, and the
    // tier's number on a small badge in the tile's corner.
    engine::Ref<engine::world2d::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::world2d::SpriteRenderer> tileRenderer;
    engine::Ref<engine::GameObject> maxTick;
    engine::Ref<engine::world2d::TextRenderer> tierText;
    engine::Ref<engine::world2d::SortingGroup> _sortingGroup;

    // --- Identity --------------------------------------------------------------------------------
    virtual ItemType itemType() const = 0;
    // Taken from the data asset.
    virtual ItemId itemId() const = 0;
    // Whether the merge rule may merge it.
    virtual bool CanItemMerge() const = 0;
    // The item's own saved record (none between ResetItemData and the next Init/LoadData).
    virtual BaseItemPlayerData* baseItemPlayerData() const = 0;
    virtual const data::BaseItemDataSO* baseItemDataSO() const = 0;

    // The cell the item belongs to, or none.
    Cell* MyCell() const;
    int SortingLayerID() const;

    // --- Life -------------------------------------------------------------------------------------
    // Called by the ItemFactory; each registers the item with the BoardItemHandler, then runs the kind's
    // OnInit / OnLoadData. LoadData answers false when the kind cannot read the text (the factory then
    // returns the object to its pool and the cell stays empty).
    void Init(const data::BaseItemDataSO& asset);
    bool LoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset);

    // MyCell becomes the cell, then the record is written into it and the player data saved.
    virtual void SetCell(Cell* cell);
    // Back into its own cell (saves), flying there; then the order marker refreshes.
    virtual void BackToCurrentCell();
    // Writes the record into MyCell's itemData and saves the whole player data.
    virtual void SavePlayerData();
    // Leaves the registry and its cell, drops its data and goes back to its pool; does not save.
    virtual void SelfDestroy();
    // Leaves the registry and its cell and saves; the object stays where it is.
    virtual void RemoveFromBoardData();
    // Drops the asset and record and every timer, tween and subscription of the item.
    virtual void ResetItemData() {}
    // The board is unloading: forgets its (dying) cell and drops its data, touching neither the cell nor
    // the save. The registry then returns it to its pool.
    void ReleaseFromBoard();

    // --- Views ------------------------------------------------------------------------------------
    // Fills the info panel for the item.
    virtual void SetInfo();
    // Refreshes the order marker of the item's cell; only servable items show one.
    virtual void SetOrderStateSprite() {}
    // A light haptic pulse; producing kinds call it when they spawn.
    virtual void OnHapticFeedback();

    // --- Input (from the board's mover) ----------------------------------------------------------
    virtual void OnPointerDown();
    virtual void OnPointerUp() {}
    virtual void OnStartDrag(int sortingLayerID);
    virtual void OnEndDrag(int sortingLayerID);
    virtual void OnDrag(engine::Vec3 pointerPosition);
    // The tap on an item that is already selected and armed: the kind's tap action.
    virtual void OnPointerSecondClick() {}

    // --- Placement (not virtual) -----------------------------------------------------------------
    // At the cell's position at once, or gliding there.
    void SetPosition();
    void SetPositionWithLerp();
    // Empties the cell (no item, empty itemData, marker hidden) and forgets it; does not save.
    void ResetCell();

protected:
    // The kind's part of Init and LoadData (after registration). OnLoadData answers false when the text
    // is not its record.
    virtual void OnInit(const data::BaseItemDataSO& asset) = 0;
    virtual bool OnLoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset) = 0;
    // The picture of the asset's itemId on its tier's tile; the max tick exactly for a last tier.
    virtual void SetSprite();
    // The picture and tile only (kinds that leave the max tick alone call this).
    void SetItemPicture();
    // Leaves the merge hint, the registry and the cell; the common first half of SelfDestroy.
    void LeaveBoard();

    bool WantsUpdate() const override { return false; }

private:
    friend class Cell;
    engine::Ref<Cell> myCell_;
};

}  // namespace dunmere::board
