/*
 * Runs a bubble from its making to one of its two ends. OnInit and OnLoadData both start
 * AfterPlaced, which counts the bubble and subscribes it to the timer tick. If time runs out,
 * OnTimerTick leads to OnTimerOver, which may leave a drop item; if the player frees it by gems,
 * advertisement or the tutorial, ClaimBubbleItem puts the wrapped item in the cell. Both ends
 * report to BubbleHandler once, and both fetch what they need later before calling SelfDestroy.
 */
#include "board/bubbles/BubbleItem.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/bubbles/BubbleHandler.hpp"
#include "board/bubbles/BubbleServices.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "data/BaseItemDataSO.hpp"
#include "economy/Purchases.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::bubbles {

using frame::TimeManager;

namespace {
constexpr double PLACED_DELAY = 0.01;
constexpr float COVER_SIZE = 0.86f;
constexpr float AD_SIGN_SIZE = 0.3f;
const engine::Vec3 AD_SIGN_AT{0.3f, 0.3f, 0};

// Drops the fraction: 1.9 s gives 1 and 0.9 s gives 0, so a bubble counts as over during its last
// part of a second.
int64_t WholeSeconds(platform::TimeSpan span) {
    return span.Ticks() / platform::TimeSpan::TicksPerSecond;
}
}  // namespace

void BubbleItemPlayerData::WriteMembers(nlohmann::ordered_json& j) const {
    j["endTime"] = endTime.ToIsoString();
}

void BubbleItemPlayerData::ReadMembers(const nlohmann::ordered_json& j) {
    std::string text;
    ReadRecordMember(j, "endTime", text);
    // An end time that does not parse leaves endTime as it was.
    if (auto date = platform::DateTime::ParseIso(text)) endTime = *date;
}

ItemId BubbleItem::itemId() const {
    return itemDataSO ? itemDataSO->itemId : ItemId{};
}

void BubbleItem::OnInit(const data::BaseItemDataSO& asset) {
    itemDataSO = &asset;
    itemPlayerData = std::make_unique<BubbleItemPlayerData>();
    itemPlayerData->itemId = asset.itemId;
    const auto* handler = BubbleHandler::Instance();
    // Stored as a moment, not a duration, so time keeps running while the game is closed. Without
    // a handler the bubble is due at its first tick.
    itemPlayerData->endTime = TimeManager::Now().AddSeconds(handler ? handler->BubbleBurstTime() : 0);
    SetSprite();
    services::OnBubbleSpawn(asset.itemId);
    StartRoutine(AfterPlaced(true));
}

bool BubbleItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    // Read into a record of its own first, so text that fails leaves the item unchanged.
    auto loaded = std::make_unique<BubbleItemPlayerData>();
    if (!loaded->FromText(text)) return false;
    itemPlayerData = std::move(loaded);
    itemDataSO = &asset;
    SetSprite();
    StartRoutine(AfterPlaced(false));
    return true;
}

// The one place where a bubble enters the handler's counters. The short wait lets the caller
// finish placing it, and the record is checked afterwards because the item may have been reset
// meanwhile.
engine::Routine BubbleItem::AfterPlaced(bool isNew) {
    co_await engine::WaitSeconds{PLACED_DELAY};
    if (!itemPlayerData) co_return;
    if (auto* handler = BubbleHandler::Instance())
        isNew ? handler->OnNewSpawn() : handler->OnLoadBubbleSpawn();
    SubscribeTick();
    if (isNew) services::StartFreeBubbleTutorial();
}

void BubbleItem::SubscribeTick() {
    if (subscribed_) return;
    auto* time = TimeManager::Instance();
    if (!time) return;
    // Set only once a TimeManager is there, so a failed try can be repeated and UnsubscribeTick
    // removes only what was registered.
    subscribed_ = true;
    time->RegisterTimerTickEvent(this, &BubbleItem::OnTimerTick);
}

void BubbleItem::UnsubscribeTick() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &BubbleItem::OnTimerTick);
}

void BubbleItem::ResetItemData() {
    // Stops an AfterPlaced that is still waiting, which could otherwise count and subscribe a
    // bubble already reset.
    StopAllRoutines();
    UnsubscribeTick();
    itemPlayerData.reset();
    itemDataSO = nullptr;
    remainingTime = {};
}

void BubbleItem::SetSprite() {
    BaseItem::SetSprite();
    SetAdIcon();
}

void BubbleItem::OnPointerDown() {
    BaseItem::OnPointerDown();
    SetAdIcon();
}

// Needs both the wrapped item's own permission and an advertisement that can be shown now, so the
// answer can change during the bubble's life; SetAdIcon is therefore called again on a press.
bool BubbleItem::CanOfferAd() const {
    return itemDataSO && itemDataSO->bubbleData.canUnlockByAd && services::CanShowClaimAd();
}

void BubbleItem::SetAdIcon() {
    if (auto* icon = adIcon.Get()) icon->SetActive(CanOfferAd());
}

int64_t BubbleItem::SecondsLeft() const {
    return WholeSeconds(remainingTime);
}

void BubbleItem::OnTimerTick(platform::DateTime now) {
    if (!itemPlayerData) return;
    remainingTime = itemPlayerData->endTime - now;
    if (SecondsLeft() > 0) {
        if (sources::services::IsSelectedItem(*this))
            sources::services::RefreshRechargeOffer(*this, Offer(false));
        return;
    }
    // A selected bubble waits until the player lets go of it.
    if (sources::services::IsSelectedItem(*this)) return;
    // Reported while the asset is still set, since itemId reads it. For a selected bubble the
    // ticks go on past the end time, and the first one after it is let go gets here.
    services::OnBubbleTimeout(itemId());
    UnsubscribeTick();
    OnTimerOver();
}

void BubbleItem::ResetFrameIfNeeded() {
    if (sources::services::IsSelectedItem(*this)) board::services::ResetSelectionFrame(true);
}

// Ends the bubble as a timeout would, but at once: it neither waits for a selected bubble nor
// reports a timeout.
void BubbleItem::BreakBubble() {
    UnsubscribeTick();
    OnTimerOver();
}

void BubbleItem::OnTimerOver() {
    if (!itemPlayerData || !itemDataSO) return;
    services::PlayBreakSound();
    if (auto* handler = BubbleHandler::Instance()) handler->OnBubbleDestroy();
    ResetFrameIfNeeded();
    // The drop data is copied and the cell fetched now, because SelfDestroy below takes the bubble
    // off the board.
    const data::BubbleData drop = itemDataSO->bubbleData;
    Cell* cell = MyCell();
    auto* factory = ItemFactory::Instance();
    if (!drop.canDropItem || !cell || !factory) {
        SelfDestroy();
        // The emptied cell is saved too, or the bubble would come back with the next start.
        board::services::SavePlayerData();
        return;
    }
    // Played before SelfDestroy, while the bubble is still there to show the burst.
    if (auto* animations = animation::ItemAnimationHandler::Instance()) animations->PlayBubbleBrust(*this);
    SelfDestroy();
    if (BaseItem* item = factory->GenerateItem(drop.dropItemId)) {
        cell->SetItem(*item, true);
    } else {
        spdlog::error("bubble: its drop item {}_{} cannot be made; the cell stays empty",
                      drop.dropItemId.categoryId, drop.dropItemId.tier);
        board::services::SavePlayerData();
    }
}

// Builds what the panel shows. Without a buy price, gems and onGems stay unset; without withAd the
// same goes for the advertisement.
sources::services::RechargeOffer BubbleItem::Offer(bool withAd) {
    sources::services::RechargeOffer offer;
    offer.timeLeft = remainingTime;
    const auto* costs = GridItemCostManager::Instance();
    const auto price = costs ? costs->GetBuyCostData(itemId()) : std::nullopt;
    if (price) {
        offer.gems = std::make_shared<economy::CurrencyPurchase>(*price);
        // The callbacks hold a weak reference, since the bubble may be gone when a purchase
        // finishes; they then do nothing.
        offer.onGems = [ref = engine::Ref<BubbleItem>(this)](bool paid) {
            if (auto* bubble = ref.Get()) bubble->UnlockByCurrency(paid);
        };
    }
    if (withAd) {
        offer.ad = std::make_shared<economy::AdPurchase>(economy::AdPlacement::ClaimBubble);
        offer.onAd = [ref = engine::Ref<BubbleItem>(this)](bool paid) {
            if (auto* bubble = ref.Get()) bubble->UnlockByAd(paid);
        };
    }
    return offer;
}

void BubbleItem::SetInfo() {
    if (!itemPlayerData) return;
    board::services::ShowItemInfo(*this);
    // Worked out afresh, as a bubble can be selected before its first tick has set the remaining
    // time.
    remainingTime = itemPlayerData->endTime - TimeManager::Now();
    if (!services::IsFreeBubbleTutorialComplete()) {
        // The first bubbles teach the pop: the panel offers it for free, and nothing for sale.
        sources::services::RechargeOffer timerOnly;
        timerOnly.timeLeft = remainingTime;
        sources::services::ShowRechargeOffer(*this, timerOnly);
        services::ShowFreePop(*this, [ref = engine::Ref<BubbleItem>(this)] {
            if (auto* bubble = ref.Get()) bubble->ClaimForFree();
        });
        return;
    }
    const bool withAd = CanOfferAd();
    const auto offer = Offer(withAd);
    if (!offer.gems)
        spdlog::warn("bubble {}_{}: its item has no buy price; only the advertisement frees it",
                     itemId().categoryId, itemId().tier);
    sources::services::ShowRechargeOffer(*this, offer);
    services::OnOffersShown(itemId(), offer.gems ? offer.gems->currencyData.quantity : 0, withAd,
                            SecondsLeft());
}

void BubbleItem::UnlockByCurrency(bool success) {
    if (!success || !itemPlayerData) return;
    const auto* costs = GridItemCostManager::Instance();
    // Looked up again only for the report; the payment was made before this call.
    const auto price = costs ? costs->GetBuyCostData(itemId()) : std::nullopt;
    services::OnFreedForGems(itemId(), price ? price->quantity : 0, SecondsLeft());
    ClaimBubbleItem();
}

void BubbleItem::UnlockByAd(bool success) {
    if (!success || !itemPlayerData) return;
    services::OnClaimAdWatched();
    services::OnFreedForAd(itemId(), SecondsLeft());
    ClaimBubbleItem();
}

void BubbleItem::ClaimForFree() {
    if (!itemPlayerData) return;
    // The player has done what the free-bubble tutorial teaches: later bubbles are paid for.
    services::MarkFreeBubbleTutorialComplete();
    ClaimBubbleItem();
}

void BubbleItem::ClaimBubbleItem() {
    Cell* cell = MyCell();
    if (!itemPlayerData || !cell) return;
    // Unsubscribed first, so that no tick can end the bubble by timeout while it is being claimed.
    UnsubscribeTick();
    services::PlayBreakSound();
    services::PublishBubbleBurst();
    if (auto* animations = animation::ItemAnimationHandler::Instance()) animations->PlayBubbleBrust(*this);
    board::services::ResetSelectionFrame(true);
    // Kept before SelfDestroy, because itemId answers with an empty id once the asset is cleared.
    const ItemId wrapped = itemId();
    SelfDestroy();
    DropItem(*cell, wrapped);
}

// Runs after SelfDestroy, so it works from its parameters and touches none of the bubble's
// members. The bubble is taken off the count first, whether or not the freed item can be made.
void BubbleItem::DropItem(Cell& cell, ItemId wrapped) {
    if (auto* handler = BubbleHandler::Instance()) handler->OnBubbleDestroy();
    auto* factory = ItemFactory::Instance();
    BaseItem* item = factory ? factory->GenerateItemAtSpecificPosition(wrapped, cell.transform()) : nullptr;
    if (!item) {
        spdlog::error("bubble: the freed item {}_{} cannot be made", wrapped.categoryId, wrapped.tier);
        board::services::SavePlayerData();
        return;
    }
    // Put in the cell before the save, so that the stored board holds the freed item.
    cell.SetItemData(*item);
    board::services::SavePlayerData();
    if (auto* animations = animation::ItemAnimationHandler::Instance())
        animations->OnItemDropFromBubble(*item);
}

BaseItem& BuildBubbleObject(engine::GameObject& object) {
    auto& bubble = static_cast<BubbleItem&>(BuildItemObject<BubbleItem>(object));
    items::AddSprite(object, "Bubble", "emoji:🫧", COVER_SIZE, 4);
    engine::GameObject& sign =
        items::AddSprite(object, "AdIcon", "emoji:📺", AD_SIGN_SIZE, 5, AD_SIGN_AT).gameObject();
    // Hidden until SetAdIcon finds that an advertisement can be offered.
    sign.SetActive(false);
    bubble.adIcon = &sign;
    return bubble;
}

void RegisterBubbleKind() {
    ItemFactory::RegisterTemplate(ItemType::Bubble, BuildBubbleObject);
}

}  // namespace dunmere::board::bubbles
