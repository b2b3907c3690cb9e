/*
 * Decides what a drop over a cell does when it is not a merge. Each rule pairs a test on the
 * target cell and the dragged item with an action that sends the item back, moves it to the new
 * cell or applies it as a booster. The rules keep no state between test and action. IsNonPlaceable
 * serves two of them, once for the dragged item and once for the target.
 */
#include "board/rules/BoardRules.hpp"

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/IBooster.hpp"
#include "board/IBoxItem.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/rules/RuleServices.hpp"

namespace dunmere::board::rules {

namespace {
void Select(BaseItem& item) {
    if (auto* selection = input::ItemSelectionHandler::Instance()) selection->SetFrame(item);
}
}  // namespace

bool IsNonPlaceable(const BaseItem& item) {
    const ItemType type = item.itemType();
    // The cast also catches items with another item type that implement IBoxItem.
    return type == ItemType::Wrapped || type == ItemType::BoxItem || dynamic_cast<const IBoxItem*>(&item);
}

bool DropOnSameCellRule::IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) {
    // Compares the object, not the item id: a different item with the same id has to pass on to
    // the merge rule.
    return destinationSlot.baseItem() == &sourceItem;
}

void DropOnSameCellRule::ApplyRule(Cell& /*destinationSlot*/, BaseItem& sourceItem) {
    Select(sourceItem);
    sourceItem.BackToCurrentCell();
}

bool EmptyCellRule::IsRulePassed(Cell& destinationSlot, BaseItem& /*sourceItem*/) { return destinationSlot.IsEmpty(); }

void EmptyCellRule::ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) {
    // The item leaves its old cell before the new one takes it, and both happen before the save so
    // that the saved board shows the move.
    sourceItem.ResetCell();
    destinationSlot.SetItem(sourceItem, false);
    Select(sourceItem);
    board::services::SavePlayerData();
}

bool BoosterRule::IsRulePassed(Cell& destinationSlot, BaseItem& sourceItem) {
    auto* booster = dynamic_cast<IBooster*>(&sourceItem);
    BaseItem* target = destinationSlot.baseItem();
    return booster && target && booster->CanBoosterApply(*target);
}

void BoosterRule::ApplyRule(Cell& destinationSlot, BaseItem& sourceItem) {
    BaseItem* target = destinationSlot.baseItem();
    auto* booster = dynamic_cast<IBooster*>(&sourceItem);
    // Both are looked up again because the test hands nothing over; either may be null if this is
    // called without the test.
    if (!target || !booster) return;
    // The effect depends on ApplyBooster reporting success, not merely on the test having passed.
    if (booster->ApplyBooster(*target)) services::PlayBoosterMergeEffect(*target);
}

bool NonPlaceableItemRule::IsRulePassed(Cell& /*destinationSlot*/, BaseItem& sourceItem) { return IsNonPlaceable(sourceItem); }

void NonPlaceableItemRule::ApplyRule(Cell& /*destinationSlot*/, BaseItem& sourceItem) {
    // Left where the finger let go it would hang over the board; its cell still holds it.
    sourceItem.BackToCurrentCell();
}

bool NonPlaceableRule::IsRulePassed(Cell& destinationSlot, BaseItem& /*sourceItem*/) {
    BaseItem* target = destinationSlot.baseItem();
    return target && IsNonPlaceable(*target);
}

void NonPlaceableRule::ApplyRule(Cell& /*destinationSlot*/, BaseItem& sourceItem) { sourceItem.BackToCurrentCell(); }

}  // namespace dunmere::board::rules
