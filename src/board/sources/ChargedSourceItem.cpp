/*
 * Runs a source's charges, stacks and cooldown from one saved record and its asset. While charges
 * are missing, a tick returns them one at a time; once the last is spent, StartCooldown stops that
 * refill, steps the stack and lets a second tick count down to FinishCoolDown, which fills the
 * charges of the stack then current. A paid recharge ends in FinishCoolDown too. OnInit or
 * OnLoadData must set the asset and the record before the other steps run, and ResetItemData
 * clears both, so tick handlers and purchase answers check the record first.
 */
#include "board/sources/ChargedSourceItem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "board/BoardServices.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/sources/KeptAsset.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "engine/motion/Animator.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::sources {

using frame::TimeManager;

namespace {
// Seconds a loaded, still cooling source waits before it subscribes to the cooldown tick.
constexpr double COOLDOWN_TICK_DELAY = 0.01;

// Whole seconds of a span, truncated toward zero.
int64_t WholeSeconds(platform::TimeSpan span) { return span.Ticks() / platform::TimeSpan::TicksPerSecond; }
}  // namespace

// Limits the step to the whole seconds that still fit, rather than limiting the resulting date, so
// the fraction of a second survives. A date 2.5 seconds after tick zero moved by -10 has a limit
// of -2 and lands on 0.5 seconds.
platform::DateTime ChargedSourceItem::AddSeconds(platform::DateTime date, int64_t seconds) {
    constexpr int64_t perSecond = platform::TimeSpan::TicksPerSecond;
    const int64_t maxTicks = platform::DateTime::MaxTicks;
    const int64_t limit = seconds >= 0 ? (maxTicks - date.Ticks()) / perSecond : -(date.Ticks() / perSecond);
    const int64_t step = seconds >= 0 ? std::min(seconds, limit) : std::max(seconds, limit);
    return date.AddTicks(step * perSecond);
}

// --- The contract ------------------------------------------------------------------------------------

board::ItemId ChargedSourceItem::itemId() const { return itemDataSO ? itemDataSO->itemId : board::ItemId{}; }

bool ChargedSourceItem::CanItemMerge() const { return itemDataSO && !itemDataSO->isMaxItem; }

const data::BaseItemDataSO* ChargedSourceItem::baseItemDataSO() const { return itemDataSO; }

void ChargedSourceItem::OnInit(const data::BaseItemDataSO& asset) {
    itemDataSO = KeepAssetAs(asset, ownAsset_, "source");
    itemPlayerData = MakeRecord();
    itemPlayerData->itemId = itemDataSO->itemId;
    itemPlayerData->canSpawn = true;
    itemPlayerData->stackIndex = 1;
    itemPlayerData->itemSpawnRemain = itemDataSO->Stack(1).spawnCount;
    itemPlayerData->ResetItemSpawnDatas(itemDataSO->spawnItemDatas);
    SetSprite();
    // BuildSpawner works from the asset and the record, so it comes after both are filled.
    BuildSpawner();
    services::AddToDiscovery(itemDataSO->itemId);
    PlayState(IDLE_STATE);
    services::ItemEvent("Source_Spawn", itemDataSO->itemId);
    OnCreated();
}

// Reads the text into a separate record first, so a failed parse returns false with the item's own
// asset and record untouched.
bool ChargedSourceItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    auto record = MakeRecord();
    if (!record->FromText(text)) return false;
    itemDataSO = KeepAssetAs(asset, ownAsset_, "source");
    itemPlayerData = std::move(record);
    // Comes after the asset is set, because the allowed ranges are taken from it, and before
    // anything looks up a stack.
    RepairRecord();
    SetSprite();
    BuildSpawner();
    PlayState(IDLE_STATE);
    if (itemPlayerData->canSpawn) {
        OnLoadedCharged();
        return true;
    }
    // Negative when the cooldown ran out while the source was away; the first tick then finishes
    // it.
    remainingTime = itemPlayerData->cooldownEndTime - TimeManager::Now();
    rechargeCost = GetRechargeCost();
    RegisterTimerAndShowClock();
    return true;
}

void ChargedSourceItem::RepairMember(const char* member, int32_t& value, int32_t low, int32_t high) const {
    // Needs low <= high, which is why RepairRecord raises its upper bounds to at least 1 and 0.
    const int32_t repaired = std::clamp(value, low, high);
    if (repaired == value) return;
    const board::ItemId id = itemId();
    spdlog::warn("source {}_{}: the saved {} {} is outside {}..{}; {} is used", id.categoryId, id.tier, member, value,
                 low, high, repaired);
    value = repaired;
}

void ChargedSourceItem::RepairRecord() {
    // A damaged save must not reach the stack lookups or the counts; the cell saves the repaired record
    // as it takes the source.
    RepairMember("stackIndex", itemPlayerData->stackIndex, 1, std::max(itemDataSO->StackCount(), 1));
    // Relies on the stack index being repaired already, since StackSpawnCount looks the stack up
    // with it. For a stack of 5, a saved 9 becomes 5 and a saved -2 becomes 0.
    RepairMember("itemSpawnRemain", itemPlayerData->itemSpawnRemain, 0, std::max(StackSpawnCount(), 0));
    RepairOwnMembers();
}

void ChargedSourceItem::SelfDestroy() {
    StopStackRefill();
    UnsubscribeCooldownTick();
    BaseItem::SelfDestroy();
}

void ChargedSourceItem::ResetItemData() {
    StopAllRoutines();
    StopStackRefill();
    UnsubscribeCooldownTick();
    if (auto* clock = _sourceTimerClock.Get()) clock->ResetTimer();
    itemPlayerData.reset();
    // This pointer may refer to the copy held by ownAsset_, so it is cleared before that copy is
    // freed.
    itemDataSO = nullptr;
    ownAsset_.reset();
    remainingTime = {};
    rechargeCost.reset();
}

void ChargedSourceItem::PlayState(const char* state) {
    if (auto* animator = _animator.Get()) animator->Play(state);
}

engine::Routine ChargedSourceItem::After(double seconds, void (ChargedSourceItem::*step)()) {
    co_await engine::WaitSeconds{seconds};
    // The record doubles as the sign that the source is still on the board; the steps passed here
    // may therefore count on it.
    if (itemPlayerData) (this->*step)();
}

// --- Refill ---------------------------------------------------------------------------------------------

void ChargedSourceItem::UpdateRefillInterval() { refillInterval = itemDataSO ? std::max(itemDataSO->refillInterval, 1) : 1; }

int ChargedSourceItem::StackSpawnCount() const {
    return itemDataSO && itemPlayerData ? itemDataSO->Stack(itemPlayerData->stackIndex).spawnCount : 0;
}

// Does nothing while a refill runs, so repeated taps don't push the next charge back: with a 60
// second interval, taps at 0 and 30 seconds still bring the first charge at 60.
void ChargedSourceItem::StartStackRefill() {
    if (isStackRefillRunning || !itemPlayerData) return;
    UpdateRefillInterval();
    const DateTime now = TimeManager::Now();
    nextItemAddTime = AddSeconds(now, refillInterval);
    // CheckForRefillItems measures the time away from this moment, so it is saved at the start and
    // again with each charge given.
    itemPlayerData->lastRefillItemTime = now;
    SavePlayerData();
    isStackRefillRunning = true;
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &ChargedSourceItem::OnStackTimerTick);
}

void ChargedSourceItem::StopStackRefill() {
    isStackRefillRunning = false;
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &ChargedSourceItem::OnStackTimerTick);
}

void ChargedSourceItem::OnStackTimerTick(DateTime now) {
    // A tick walk that began before the source left the board still calls it once.
    if (!itemPlayerData || !isStackRefillRunning) return;
    // Rounding absorbs ticks that arrive slightly early: with 0.4 seconds left the charge is given
    // now, with 0.6 it waits for the next tick.
    const float secondsLeft = std::rint(static_cast<float>((nextItemAddTime - now).TotalSeconds()));
    if (secondsLeft > 0) return;
    const int spawnCount = StackSpawnCount();
    if (itemPlayerData->itemSpawnRemain >= spawnCount) return;
    itemPlayerData->lastRefillItemTime = now;
    ++itemPlayerData->itemSpawnRemain;
    SavePlayerData();
    // Counted from this tick, not from the planned time, so a late tick gives one charge and
    // begins a full interval.
    nextItemAddTime = AddSeconds(now, refillInterval);
    if (itemPlayerData->itemSpawnRemain == spawnCount) StopStackRefill();
}

void ChargedSourceItem::CheckForRefillItems() {
    if (!itemPlayerData) return;
    UpdateRefillInterval();
    // With an interval of 60, 130 seconds away give 130 / 60 = 2 plus 1 for the begun third. A
    // source holding 2 of 5 charges is then full; one holding 1 has 4 and goes on refilling.
    const int64_t elapsed = WholeSeconds(TimeManager::Now() - itemPlayerData->lastRefillItemTime);
    // A clock set back gives nothing rather than taking charges away.
    const int64_t refilled = elapsed <= 0 ? 0 : elapsed / refillInterval + (elapsed % refillInterval ? 1 : 0);
    const int spawnCount = StackSpawnCount();
    const int64_t charges = std::clamp<int64_t>(int64_t(itemPlayerData->itemSpawnRemain) + refilled, 0, spawnCount);
    itemPlayerData->itemSpawnRemain = static_cast<int32_t>(charges);
    // Starting the refill also moves lastRefillItemTime to now, so the time just credited isn't
    // counted again at the next load.
    if (itemPlayerData->itemSpawnRemain < spawnCount) StartStackRefill();
    SavePlayerData();
}

// --- Cooldown ---------------------------------------------------------------------------------------------

void ChargedSourceItem::StartCooldown() {
    // The refill must not hand out charges during the cooldown; FinishCoolDown fills them all at
    // once.
    StopStackRefill();
    itemPlayerData->cooldownStartTime = TimeManager::Now();
    itemPlayerData->canSpawn = false;
    SavePlayerData();
    // The stack steps before the cooldown's end is computed, so the wait is that of the stack
    // being entered, not the one just emptied.
    UpdateStackData();
    if (auto* clock = _sourceTimerClock.Get()) clock->ShowTimer(nullptr);
    UpdateCooldownEndAndRegisterTickEvent();
    PlayState(COOLING_STATE);
    ShowCooldownStart();
    services::ItemEvent("Source_Cooldown_Start", itemId());
}

// With 3 stacks, index 2 becomes 3 and nothing else changes; index 3 becomes 4, is put back to 3
// and starts the reset period.
int ChargedSourceItem::UpdateStackData() {
    const int before = itemPlayerData->stackIndex;
    const int last = std::max(itemDataSO->StackCount(), 1);
    ++itemPlayerData->stackIndex;
    if (itemPlayerData->stackIndex > last) {
        itemPlayerData->stackIndex = last;
        // The flag lets just the first cooldown repeated on the last stack set the reset time;
        // later ones would otherwise keep postponing the return to stack 1.
        if (!itemPlayerData->isLastStackFirstCooldown) {
            itemPlayerData->isLastStackFirstCooldown = true;
            // The asset's reset time is in minutes. It is widened before the multiplication so
            // that a large value can't overflow 32 bits.
            itemPlayerData->dataResetEndTime = AddSeconds(TimeManager::Now(), int64_t(itemDataSO->sourceResetTime) * 60);
        }
    }
    return before;
}

void ChargedSourceItem::UpdateCooldownEndAndRegisterTickEvent() {
    const DateTime now = TimeManager::Now();
    itemPlayerData->cooldownEndTime = AddSeconds(now, itemDataSO->Stack(itemPlayerData->stackIndex).cooldownTime);
    remainingTime = itemPlayerData->cooldownEndTime - now;
    rechargeCost = GetRechargeCost();
    SubscribeCooldownTick();
}

void ChargedSourceItem::SubscribeCooldownTick() {
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &ChargedSourceItem::OnTimerTick);
}

void ChargedSourceItem::UnsubscribeCooldownTick() {
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &ChargedSourceItem::OnTimerTick);
}

void ChargedSourceItem::RegisterTimerAndShowClock() {
    if (auto* clock = _sourceTimerClock.Get()) clock->ShowTimer(nullptr);
    // The delayed step goes through After, so a source that leaves the board during the wait never
    // subscribes.
    StartRoutine(After(COOLDOWN_TICK_DELAY, &ChargedSourceItem::SubscribeCooldownTick));
    PlayState(COOLING_STATE);
}

void ChargedSourceItem::OnTimerTick(DateTime now) {
    if (!itemPlayerData) return;
    remainingTime = itemPlayerData->cooldownEndTime - now;
    // Whole seconds are truncated, so a tick with 0.9 seconds left already ends the cooldown.
    if (WholeSeconds(remainingTime) > 0) return UpdateTimerClock();
    services::ItemEvent("Source_Cooldown_Over", itemId());
    FinishCoolDown();
}

void ChargedSourceItem::UpdateTimerClock() {
    // The total is taken from the record, so a cut that moves the end earlier shortens it too.
    // With a cooldown of 120 seconds, 30 of them gone, a cut of 60 leaves 30 of 60 and a fill of
    // 0.5. A zero total gives 0 instead of a division by zero.
    const double total = (itemPlayerData->cooldownEndTime - itemPlayerData->cooldownStartTime).TotalSeconds();
    const float fill = total > 0 ? static_cast<float>(remainingTime.TotalSeconds()) / static_cast<float>(total) : 0.f;
    if (auto* clock = _sourceTimerClock.Get()) clock->UpdateFillValue(fill);
    UpdateRechargeCost();
}

void ChargedSourceItem::UpdateRechargeCost() {
    // The price is computed anew when the time left is a whole number of minutes, while the offer
    // of a selected source is refreshed on each tick to show the time.
    if (RemainingSeconds() % 60 == 0) rechargeCost = GetRechargeCost();
    if (services::IsSelectedItem(*this)) services::RefreshRechargeOffer(*this, CurrentRechargeOffer(false));
}

int64_t ChargedSourceItem::RemainingSeconds() const { return WholeSeconds(remainingTime); }

// Never returns null: without a record it prices stack 1, and without an asset the price is 1 gem.
// SetRechargeInfo depends on this when it reads the offer's price.
std::shared_ptr<const economy::CurrencyPurchase> ChargedSourceItem::GetRechargeCost() const {
    const int stack = itemPlayerData ? itemPlayerData->stackIndex : 1;
    const int gems = itemDataSO ? itemDataSO->GetRechargeCost(stack, RemainingSeconds()) : 1;
    return std::make_shared<economy::CurrencyPurchase>(frame::CurrencyConstants::GEMS_ID, gems);
}

void ChargedSourceItem::FinishCoolDown() {
    if (!itemPlayerData) return;
    // Must come before the charges are filled, so that a source returning to stack 1 gets that
    // stack's count.
    if (ResetsStackAtCooldownEnd()) ResetStackDataIfNeeded();
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::CooldownFinish);
    UnsubscribeCooldownTick();
    services::StopSourceCooldownTutorial();
    itemPlayerData->itemSpawnRemain = StackSpawnCount();
    // Set before the info panel is shown, because SetInfo adds the recharge offer while canSpawn
    // is false.
    SetCanSpawn(true);
    if (services::IsSelectedItem(*this)) SetInfo();
    SavePlayerData();
    // The kind's follow-up is handed to the clock to run after its end effect; without a clock it
    // runs at once, so it isn't lost.
    if (auto* clock = _sourceTimerClock.Get())
        clock->HideTimer(ClockHiddenAction());
    else if (auto then = ClockHiddenAction())
        then();
    PlayState(IDLE_STATE);
}

// Returns to stack 1 only if the last stack's reset period was started and is over; clearing the
// flag lets the next arrival there start a new one.
void ChargedSourceItem::ResetStackDataIfNeeded() {
    if (!itemPlayerData->isLastStackFirstCooldown || !(itemPlayerData->dataResetEndTime < TimeManager::Now())) return;
    itemPlayerData->stackIndex = 1;
    itemPlayerData->isLastStackFirstCooldown = false;
}

void ChargedSourceItem::SetCanSpawn(bool value) {
    itemPlayerData->canSpawn = value;
    SavePlayerData();
}

// --- Info panel and recharge ---------------------------------------------------------------------------

void ChargedSourceItem::SetInfo() {
    if (!itemPlayerData) return;
    services::ShowItemInfo(*this);
    if (!itemPlayerData->canSpawn) SetRechargeInfo();
}

services::RechargeOffer ChargedSourceItem::CurrentRechargeOffer(bool withAd) {
    services::RechargeOffer offer;
    offer.timeLeft = remainingTime;
    offer.gems = rechargeCost ? rechargeCost : GetRechargeCost();
    // The answer may come after the source is gone, so the callback holds a Ref and looks the
    // source up again instead of keeping a raw pointer.
    offer.onGems = [ref = engine::Ref<ChargedSourceItem>(this)](bool paid) {
        if (auto* source = ref.Get()) source->RechargeByGems(paid);
    };
    if (withAd) {
        offer.ad = std::make_shared<economy::AdPurchase>(economy::AdPlacement::SourceRecharge);
        offer.onAd = [ref = engine::Ref<ChargedSourceItem>(this)](bool paid) {
            if (auto* source = ref.Get()) source->RechargeByAd(paid);
        };
    }
    return offer;
}

void ChargedSourceItem::SetRechargeInfo() {
    // The advertisement needs both the asset's permission and one available now; the gem offer is
    // shown either way.
    const bool withAd = itemDataSO->isAdAvailable && services::IsAdAvailable(economy::AdPlacement::SourceRecharge);
    const services::RechargeOffer offer = CurrentRechargeOffer(withAd);
    services::ShowRechargeOffer(*this, offer);
    services::RechargeEvent("GridGemsUsePromotionViewed", offer.gems->currencyData.quantity, itemId(), RemainingSeconds());
    if (withAd) services::RechargeEvent("GridItemByAdPromotionViewed", 0, itemId(), RemainingSeconds());
}

void ChargedSourceItem::RechargeByGems(bool success) {
    // A late answer for a source that has meanwhile left the board or finished cooling changes nothing.
    if (!success || !itemPlayerData || itemPlayerData->canSpawn) return;
    const int gems = rechargeCost ? rechargeCost->currencyData.quantity : 0;
    services::RechargeEvent("GridGemsUsePurchase", gems, itemId(), RemainingSeconds());
    services::ResourceSink(frame::CurrencyConstants::GEMS_ID, gems, "Core", "Source Recharge");
    services::ItemEvent("Source_Cooldown_Over_Gems", itemId(), gems);
    FinishCoolDown();
}

void ChargedSourceItem::RechargeByAd(bool success) {
    // Same guard as for gems: if both purchases are answered, the first sets canSpawn through
    // FinishCoolDown and the second is ignored.
    if (!success || !itemPlayerData || itemPlayerData->canSpawn) return;
    services::RechargeEvent("GridItemByAdPurchase", 0, itemId(), RemainingSeconds());
    services::OnAdWatched(economy::AdPlacement::SourceRecharge);
    services::ItemEvent("Source_Cooldown_Over_Ad", itemId());
    services::RewardClaimed(economy::AdPlacement::SourceRecharge);
    FinishCoolDown();
}

}  // namespace dunmere::board::sources
