/*
 * Carries out what the boosters do when dragged and dropped. CanBoosterApply only answers whether
 * a target suits; ApplyBooster does the work and returns whether anything was used, sending the
 * booster back to its cell when it was not. RegisterBoosterKinds ties each item type to its asset
 * class and its builder.
 */
#include "board/boosters/Boosters.hpp"

#include <algorithm>

#include "board/BoardServices.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/boosters/BoosterDataSOs.hpp"
#include "board/hints/BoosterApplyHighlighter.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/sources/ISourceItem.hpp"
#include "data/ItemDataSOKinds.hpp"

namespace dunmere::board::boosters {

template <ItemType Kind, typename Record>
void BoosterItem<Kind, Record>::OnStartDrag(int sortingLayerID) {
    BaseItem::OnStartDrag(sortingLayerID);
    if (auto* highlighter = hints::BoosterApplyHighlighter::Instance())
        highlighter->ApplyBoosterHighlighter(*this);
}

template <ItemType Kind, typename Record>
void BoosterItem<Kind, Record>::OnEndDrag(int sortingLayerID) {
    BaseItem::OnEndDrag(sortingLayerID);
    if (auto* highlighter = hints::BoosterApplyHighlighter::Instance())
        highlighter->RemoveBoosterHighlighter();
}

// --- Tap-plus booster -----------------------------------------------------------------------------------

const TapPlusBoosterDataSO* TapPlusBooster::boosterData() const {
    return dynamic_cast<const TapPlusBoosterDataSO*>(itemDataSO);
}

void TapPlusBooster::AfterInit() {
    items::services::AddToDiscovery(itemId());
}

// For a source the category list alone decides. Anything else, or a booster without its asset, is
// judged as a merge partner.
bool TapPlusBooster::CanBoosterApply(BaseItem& item) {
    const auto* data = boosterData();
    if (dynamic_cast<sources::ISourceItem*>(&item) && data) {
        const auto& listed = data->effectedSources;
        return std::find(listed.begin(), listed.end(), item.itemId().categoryId) != listed.end();
    }
    return IsMergePartner(item);
}

// Does not look at effectedSources again, so the list holds only if CanBoosterApply was asked
// first. An equal booster is no source and is refused here.
bool TapPlusBooster::ApplyBooster(BaseItem& item) {
    auto* source = dynamic_cast<sources::ISourceItem*>(&item);
    const auto* data = boosterData();
    if (!source || !data) {
        BackToCurrentCell();
        return false;
    }
    source->AddTapCount(data->numberOfTapToAdd);
    // The next tap on the source spawns at once.
    items::services::SelectAndArm(item);
    SelfDestroy();
    board::services::SavePlayerData();
    return true;
}

void TapPlusBooster::SelfDestroy() {
    board::services::SavePlayerData();
    BaseItem::SelfDestroy();
}

// --- Timer booster --------------------------------------------------------------------------------------

const TimerBoosterDataSO* TimerSkipBooster::boosterData() const {
    return dynamic_cast<const TimerBoosterDataSO*>(itemDataSO);
}

void TimerSkipBooster::AfterInit() {
    // Without a matching asset the seconds stay at the record's 0, and ApplyBooster then refuses
    // the booster.
    if (const auto* data = boosterData()) itemPlayerData->remainingTime = data->boosterTime;
    items::services::AddToDiscovery(itemId());
}

bool TimerSkipBooster::CanBoosterApply(BaseItem& item) {
    if (auto* source = dynamic_cast<sources::ISourceItem*>(&item)) return !source->CanSpawn();
    return IsMergePartner(item);
}

bool TimerSkipBooster::ApplyBooster(BaseItem& item) {
    auto* source = dynamic_cast<sources::ISourceItem*>(&item);
    // A target that is no source counts as having nothing left.
    const int left = source ? source->GetRemainingTime() : 0;
    // A source whose cooldown has nothing left to cut keeps the booster's seconds untouched.
    if (!source || left <= 0 || itemPlayerData->remainingTime <= 0) {
        BackToCurrentCell();
        return false;
    }
    // With 300 s left and 1000 s in the booster, 300 are cut and the booster returns to its cell
    // with 700. With 1000 s left and 300 in the booster, 300 are cut and the booster is destroyed.
    const int cut = std::min(left, itemPlayerData->remainingTime);
    source->ReduceCoolDown(cut);
    itemPlayerData->remainingTime -= cut;
    if (itemPlayerData->remainingTime <= 0) {
        SelfDestroy();
        board::services::ResetSelectionFrame(true);
    } else {
        BackToCurrentCell();
    }
    // Saved on both paths, since the booster's seconds have changed even when it survives.
    board::services::SavePlayerData();
    return true;
}

void RegisterBoosterKinds() {
    data::ItemDataSOKinds::Register<TapPlusBoosterDataSO>(ItemType::TapPlusBooster);
    data::ItemDataSOKinds::Register<TimerBoosterDataSO>(ItemType::TimerSkipBooster);
    ItemFactory::RegisterTemplate(ItemType::TapPlusBooster, BuildItemObject<TapPlusBooster>);
    ItemFactory::RegisterTemplate(ItemType::TimerSkipBooster, BuildItemObject<TimerSkipBooster>);
}

}  // namespace dunmere::board::boosters
