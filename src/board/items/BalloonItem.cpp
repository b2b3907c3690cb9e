#include "board/items/BalloonItem.hpp"

#include "board/BoardServices.hpp"
#include "board/items/BalloonItemDataSO.hpp"
#include "board/items/ItemKindServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/util/EventSystemHelper.hpp"

namespace dunmere::board::items {

namespace {
constexpr int TUTORIAL_TIER = 2;
}

int BalloonItem::Quantity() const {
    auto* asset = dynamic_cast<const BalloonItemDataSO*>(itemDataSO);
    return asset ? asset->quantity : 0;
}

void BalloonItem::AfterInit() {
    shine.PlayMaxTierAnimation(*this);
    services::AddToDiscovery(itemId());
    if (itemId().tier == TUTORIAL_TIER && !services::IsBalloonTutorialDone()) services::StartBalloonTutorial();
}

void BalloonItem::OnPointerSecondClick() {
    if (!itemDataSO || tokenFlightPending_) return;
    frame::EventSystemHelper::DisableInput();
    tokenFlightPending_ = true;
    gameObject().SetActive(false);
    board::services::ResetSelectionFrame(true);
    // The flight's end may come after the balloon left the board (the board unloading): it then finds
    // no pending flight and does nothing.
    engine::Ref<BalloonItem> self(this);
    services::PlayTokenCollectAnimation(Quantity(), transform().position(), [self] {
        if (BalloonItem* balloon = self.Get(); balloon && balloon->tokenFlightPending_) balloon->OnTokensArrived();
    });
}

void BalloonItem::OnTokensArrived() {
    tokenFlightPending_ = false;
    services::OnBalloonTokensCollected(Quantity());
    ResetCell();
    // The event keeps the tokens under its own key at once; the emptied cell is saved with them, so a
    // restart cannot bring the balloon back to be collected twice.
    board::services::SavePlayerData();
    SelfDestroy();
    frame::EventSystemHelper::EnableInput();
}

void BalloonItem::ResetItemState() {
    shine.Stop();
    // A balloon taken off the board mid-flight must not leave the board without input.
    if (tokenFlightPending_) {
        tokenFlightPending_ = false;
        frame::EventSystemHelper::EnableInput();
    }
}

}  // namespace dunmere::board::items
