#include "board/items/BalloonItem.hpp"

#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "frame/PlayerData.hpp"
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
    flightQuantity_ = Quantity();
    flightCell_ = MyCell() ? MyCell()->cellId : CellId{};
    gameObject().SetActive(false);
    board::services::ResetSelectionFrame(true);
    // A pooled balloon may be another balloon by the time a flight ends: only a pending flight is credited,
    // and ResetItemState ends it before the object is handed out again.
    engine::Ref<BalloonItem> self(this);
    tokenFlight_ = services::PlayTokenCollectAnimation(flightQuantity_, transform().position(), [self] {
        if (BalloonItem* balloon = self.Get(); balloon && balloon->tokenFlightPending_) balloon->OnTokensArrived();
    });
}

void BalloonItem::OnTokensArrived() {
    tokenFlightPending_ = false;
    tokenFlight_ = {};
    services::OnBalloonTokensCollected(flightQuantity_);
    ResetCell();
    // The event keeps the tokens under its own key at once; the emptied cell is saved with them, so a
    // restart cannot bring the balloon back to be collected twice.
    board::services::SavePlayerData();
    SelfDestroy();
    frame::EventSystemHelper::EnableInput();
}

void BalloonItem::ResetItemState() {
    shine.Stop();
    if (!tokenFlightPending_) return;
    // Taken off the board mid-flight (the board unloading): the tokens are the event's now, the saved cell
    // lets go of the balloon, and the board does not stay without input.
    tokenFlightPending_ = false;
    economy::ui::EventTokenBurst flight = std::move(tokenFlight_);
    tokenFlight_ = {};
    flight.Cancel();
    services::OnBalloonTokensCollected(flightQuantity_);
    if (auto& saved = board::services::Gameplay().boardPlayerData)
        for (auto& record : saved->gridData)
            if (!record.unreadRecord && record.cellId == flightCell_) record.data.itemData.clear();
    board::services::SavePlayerData();
    frame::EventSystemHelper::EnableInput();
}

}  // namespace dunmere::board::items
