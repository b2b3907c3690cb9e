#include "board/sources/SimpleSourceItem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"

namespace dunmere::board::sources {

using frame::TimeManager;

namespace {
constexpr double REFILL_CATCH_UP_DELAY = 0.1;
constexpr double COOLDOWN_TICK_DELAY = 0.01;
constexpr int ENERGY_PER_TAP = 1;

// Whole seconds of a span, truncated toward zero.
int64_t WholeSeconds(platform::TimeSpan span) { return span.Ticks() / platform::TimeSpan::TicksPerSecond; }

// The date moved by whole seconds, held inside the calendar (a damaged record never throws here).
platform::DateTime AddSeconds(platform::DateTime date, int64_t seconds) {
    constexpr int64_t perSecond = platform::TimeSpan::TicksPerSecond;
    const int64_t maxTicks = platform::DateTime::MaxTicks;
    const int64_t limit = seconds >= 0 ? (maxTicks - date.Ticks()) / perSecond : -(date.Ticks() / perSecond);
    const int64_t step = seconds >= 0 ? std::min(seconds, limit) : std::max(seconds, limit);
    return date.AddTicks(step * perSecond);
}
}  // namespace

// --- The contract ------------------------------------------------------------------------------------

board::ItemId SimpleSourceItem::itemId() const { return itemDataSO ? itemDataSO->itemId : board::ItemId{}; }

bool SimpleSourceItem::CanItemMerge() const { return itemDataSO && !itemDataSO->isMaxItem; }

const data::BaseItemDataSO* SimpleSourceItem::baseItemDataSO() const { return itemDataSO; }

void SimpleSourceItem::KeepAsset(const data::BaseItemDataSO& asset) {
    ownAsset_.reset();
    itemDataSO = dynamic_cast<const data::SimpleSourceDataSO*>(&asset);
    if (itemDataSO) return;
    spdlog::error("source {}_{}: its catalogue entry is not a source's; it has no stacks and no bag",
                  asset.itemId.categoryId, asset.itemId.tier);
    ownAsset_ = std::make_unique<data::SimpleSourceDataSO>();
    static_cast<data::BaseItemDataSO&>(*ownAsset_) = asset;
    itemDataSO = ownAsset_.get();
}

void SimpleSourceItem::OnInit(const data::BaseItemDataSO& asset) {
    KeepAsset(asset);
    itemPlayerData = std::make_unique<SimpleSourcePlayerData>();
    itemPlayerData->itemId = itemDataSO->itemId;
    itemPlayerData->canSpawn = true;
    itemPlayerData->stackIndex = 1;
    itemPlayerData->itemSpawnRemain = itemDataSO->Stack(1).spawnCount;
    itemPlayerData->ResetItemSpawnDatas(itemDataSO->spawnItemDatas);
    SetSprite();
    itemSpawnAI = std::make_unique<spawners::SimpleSourceItemSpawner>(*itemDataSO, *itemPlayerData);
    services::AddToDiscovery(itemDataSO->itemId);
    PlayState(IDLE_STATE);
    services::ItemEvent("Source_Spawn", itemDataSO->itemId);
}

bool SimpleSourceItem::OnLoadData(const std::string& text, const data::BaseItemDataSO& asset) {
    auto record = std::make_unique<SimpleSourcePlayerData>();
    if (!record->FromText(text)) return false;
    KeepAsset(asset);
    itemPlayerData = std::move(record);
    RepairRecord();
    SetSprite();
    itemSpawnAI = std::make_unique<spawners::SimpleSourceItemSpawner>(*itemDataSO, *itemPlayerData);
    PlayState(IDLE_STATE);
    if (itemPlayerData->canSpawn) {
        ResetStackDataIfNeeded();
        StartRoutine(After(REFILL_CATCH_UP_DELAY, &SimpleSourceItem::CheckForRefillItems));
        return true;
    }
    remainingTime = itemPlayerData->cooldownEndTime - TimeManager::Now();
    rechargeCost = GetRechargeCost();
    RegisterTimerAndShowClock();
    return true;
}

void SimpleSourceItem::RepairRecord() {
    // A damaged save must not reach the stack lookups or the counts; the cell saves the repaired record
    // as it takes the source.
    const board::ItemId id = itemId();
    auto repair = [&id](const char* member, int32_t& value, int32_t low, int32_t high) {
        const int32_t repaired = std::clamp(value, low, high);
        if (repaired == value) return;
        spdlog::warn("source {}_{}: the saved {} {} is outside {}..{}; {} is used", id.categoryId, id.tier, member,
                     value, low, high, repaired);
        value = repaired;
    };
    repair("stackIndex", itemPlayerData->stackIndex, 1, std::max(itemDataSO->StackCount(), 1));
    repair("itemSpawnRemain", itemPlayerData->itemSpawnRemain, 0, std::max(StackSpawnCount(), 0));
    repair("tapPlusCount", itemPlayerData->tapPlusCount, 0, std::numeric_limits<int32_t>::max());
}

void SimpleSourceItem::SelfDestroy() {
    StopStackRefill();
    UnsubscribeCooldownTick();
    BaseItem::SelfDestroy();
}

void SimpleSourceItem::ResetItemData() {
    StopAllRoutines();
    StopStackRefill();
    UnsubscribeCooldownTick();
    if (auto* clock = _sourceTimerClock.Get()) clock->ResetTimer();
    itemSpawnAI.reset();
    itemPlayerData.reset();
    itemDataSO = nullptr;
    ownAsset_.reset();
    remainingTime = {};
    rechargeCost.reset();
}

void SimpleSourceItem::PlayState(const char* state) {
    if (auto* animator = _animator.Get()) animator->Play(state);
}

engine::Routine SimpleSourceItem::After(double seconds, void (SimpleSourceItem::*step)()) {
    co_await engine::WaitSeconds{seconds};
    if (itemPlayerData) (this->*step)();
}

// --- Taps ---------------------------------------------------------------------------------------------

void SimpleSourceItem::OnPointerSecondClick() {
    if (!itemPlayerData) return;
    if (itemPlayerData->tapPlusCount > 0) return SpawnExtraItem();
    if (itemPlayerData->canSpawn) return SpawnItem();
    board::services::HeavyHaptic();
    services::PlayTextAnimation("Recharging!", transform().position());
}

void SimpleSourceItem::SpawnItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board || !itemSpawnAI) return;
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    // Before any energy or charge is spent: a bag entry that cannot be made gives nothing and costs nothing.
    if (!spawners::MakeableNextItem(*itemSpawnAI, itemId())) return;
    // A cut cooldown is spawnable before its tick has refilled the charges; the tap ends it first, so it
    // spends a charge of the new stack instead of starting another cooldown.
    if (itemPlayerData->itemSpawnRemain <= 0 && !(TimeManager::Now() < itemPlayerData->cooldownEndTime)) FinishCoolDown();
    const engine::Ref<Cell> targetRef(target);
    services::SpendEnergy(ENERGY_PER_TAP, [this, targetRef] {
        Cell* cell = targetRef.Get();
        if (!cell || !cell->IsEmpty() || !itemPlayerData) return;
        services::ResourceSink(frame::CurrencyConstants::ENERGY_ID, ENERGY_PER_TAP, "Core", "Item Spawn");
        if (!OnItemSpawn(*cell, false)) return;
        StartStackRefill();
        if (CanStartCooldown()) StartCooldown();
        SavePlayerData();
    });
}

void SimpleSourceItem::SpawnExtraItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    if (!own || !board || !itemSpawnAI) return;
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    if (!spawners::MakeableNextItem(*itemSpawnAI, itemId())) return;
    if (OnItemSpawn(*target, true)) SavePlayerData();
}

bool SimpleSourceItem::OnItemSpawn(Cell& cell, bool isTapPlusActive) {
    auto* factory = ItemFactory::Instance();
    const std::optional<board::ItemId> next = itemSpawnAI ? itemSpawnAI->PeekNextItem() : std::nullopt;
    if (!next || !factory) return false;
    // The item is made before the draw is taken, so that a failure leaves the bag and the charges whole.
    BaseItem* item = factory->GenerateItemAtSpecificPosition(*next, transform());
    if (!item) {
        itemSpawnAI->ForgetNextItem();
        return false;
    }
    itemSpawnAI->DecideNextItem();
    itemPlayerData->OnItemSpawn(*next, isTapPlusActive);
    cell.SetItemData(*item);
    ShowToast(*next, cell.transform().position());
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    OnHapticFeedback();
    services::PlaySpawnFromSourceAnimation(*item);
    return true;
}

void SimpleSourceItem::ShowToast(board::ItemId spawnedId, engine::Vec3 position) {
    if (auto* board = BoardManager::Instance()) board->ShowToastMessage(spawnedId.tier, position);
}

// --- Refill ---------------------------------------------------------------------------------------------

void SimpleSourceItem::UpdateRefillInterval() { refillInterval = itemDataSO ? std::max(itemDataSO->refillInterval, 1) : 1; }

int SimpleSourceItem::StackSpawnCount() const {
    return itemDataSO && itemPlayerData ? itemDataSO->Stack(itemPlayerData->stackIndex).spawnCount : 0;
}

void SimpleSourceItem::StartStackRefill() {
    if (isStackRefillRunning || !itemPlayerData) return;
    UpdateRefillInterval();
    const DateTime now = TimeManager::Now();
    nextItemAddTime = AddSeconds(now, refillInterval);
    itemPlayerData->lastRefillItemTime = now;
    SavePlayerData();
    isStackRefillRunning = true;
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &SimpleSourceItem::OnStackTimerTick);
}

void SimpleSourceItem::StopStackRefill() {
    isStackRefillRunning = false;
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &SimpleSourceItem::OnStackTimerTick);
}

void SimpleSourceItem::OnStackTimerTick(DateTime now) {
    // A tick walk that began before the source left the board still calls it once.
    if (!itemPlayerData || !isStackRefillRunning) return;
    const float secondsLeft = std::rint(static_cast<float>((nextItemAddTime - now).TotalSeconds()));
    if (secondsLeft > 0) return;
    const int spawnCount = StackSpawnCount();
    if (itemPlayerData->itemSpawnRemain >= spawnCount) return;
    itemPlayerData->lastRefillItemTime = now;
    ++itemPlayerData->itemSpawnRemain;
    SavePlayerData();
    nextItemAddTime = AddSeconds(now, refillInterval);
    if (itemPlayerData->itemSpawnRemain == spawnCount) StopStackRefill();
}

void SimpleSourceItem::CheckForRefillItems() {
    if (!itemPlayerData) return;
    UpdateRefillInterval();
    const int64_t elapsed = WholeSeconds(TimeManager::Now() - itemPlayerData->lastRefillItemTime);
    // A clock set back gives nothing rather than taking charges away.
    const int64_t refilled = elapsed <= 0 ? 0 : elapsed / refillInterval + (elapsed % refillInterval ? 1 : 0);
    const int spawnCount = StackSpawnCount();
    const int64_t charges = std::clamp<int64_t>(int64_t(itemPlayerData->itemSpawnRemain) + refilled, 0, spawnCount);
    itemPlayerData->itemSpawnRemain = static_cast<int32_t>(charges);
    if (itemPlayerData->itemSpawnRemain < spawnCount) StartStackRefill();
    SavePlayerData();
}

// --- Cooldown ---------------------------------------------------------------------------------------------

void SimpleSourceItem::StartCooldown() {
    StopStackRefill();
    itemPlayerData->cooldownStartTime = TimeManager::Now();
    itemPlayerData->canSpawn = false;
    SavePlayerData();
    UpdateStackData();
    if (auto* clock = _sourceTimerClock.Get()) clock->ShowTimer(nullptr);
    UpdateCooldownEndAndRegisterTickEvent();
    PlayState(COOLING_STATE);
    SetInfo();
    services::ItemEvent("Source_Cooldown_Start", itemId());
}

int SimpleSourceItem::UpdateStackData() {
    const int before = itemPlayerData->stackIndex;
    const int last = std::max(itemDataSO->StackCount(), 1);
    ++itemPlayerData->stackIndex;
    if (itemPlayerData->stackIndex > last) {
        itemPlayerData->stackIndex = last;
        if (!itemPlayerData->isLastStackFirstCooldown) {
            itemPlayerData->isLastStackFirstCooldown = true;
            itemPlayerData->dataResetEndTime = AddSeconds(TimeManager::Now(), int64_t(itemDataSO->sourceResetTime) * 60);
        }
    }
    return before;
}

void SimpleSourceItem::UpdateCooldownEndAndRegisterTickEvent() {
    const DateTime now = TimeManager::Now();
    itemPlayerData->cooldownEndTime = AddSeconds(now, itemDataSO->Stack(itemPlayerData->stackIndex).cooldownTime);
    remainingTime = itemPlayerData->cooldownEndTime - now;
    rechargeCost = GetRechargeCost();
    SubscribeCooldownTick();
}

void SimpleSourceItem::SubscribeCooldownTick() {
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &SimpleSourceItem::OnTimerTick);
}

void SimpleSourceItem::UnsubscribeCooldownTick() {
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &SimpleSourceItem::OnTimerTick);
}

void SimpleSourceItem::RegisterTimerAndShowClock() {
    if (auto* clock = _sourceTimerClock.Get()) clock->ShowTimer(nullptr);
    StartRoutine(After(COOLDOWN_TICK_DELAY, &SimpleSourceItem::SubscribeCooldownTick));
    PlayState(COOLING_STATE);
}

void SimpleSourceItem::OnTimerTick(DateTime now) {
    if (!itemPlayerData) return;
    remainingTime = itemPlayerData->cooldownEndTime - now;
    if (WholeSeconds(remainingTime) > 0) return UpdateTimerClock();
    services::ItemEvent("Source_Cooldown_Over", itemId());
    FinishCoolDown();
}

void SimpleSourceItem::UpdateTimerClock() {
    const double total = (itemPlayerData->cooldownEndTime - itemPlayerData->cooldownStartTime).TotalSeconds();
    const float fill = total > 0 ? static_cast<float>(remainingTime.TotalSeconds()) / static_cast<float>(total) : 0.f;
    if (auto* clock = _sourceTimerClock.Get()) clock->UpdateFillValue(fill);
    UpdateRechargeCost();
}

void SimpleSourceItem::UpdateRechargeCost() {
    if (RemainingSeconds() % 60 == 0) rechargeCost = GetRechargeCost();
    if (services::IsSelectedItem(*this)) services::RefreshRechargeOffer(*this, CurrentRechargeOffer(false));
}

int64_t SimpleSourceItem::RemainingSeconds() const { return WholeSeconds(remainingTime); }

std::shared_ptr<const economy::CurrencyPurchase> SimpleSourceItem::GetRechargeCost() const {
    const int stack = itemPlayerData ? itemPlayerData->stackIndex : 1;
    const int gems = itemDataSO ? itemDataSO->GetRechargeCost(stack, RemainingSeconds()) : 1;
    return std::make_shared<economy::CurrencyPurchase>(frame::CurrencyConstants::GEMS_ID, gems);
}

void SimpleSourceItem::FinishCoolDown() {
    if (!itemPlayerData) return;
    ResetStackDataIfNeeded();
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::CooldownFinish);
    UnsubscribeCooldownTick();
    services::StopSourceCooldownTutorial();
    itemPlayerData->itemSpawnRemain = StackSpawnCount();
    SetCanSpawn(true);
    if (services::IsSelectedItem(*this)) SetInfo();
    SavePlayerData();
    if (auto* clock = _sourceTimerClock.Get()) clock->HideTimer(nullptr);
    PlayState(IDLE_STATE);
}

void SimpleSourceItem::ResetStackDataIfNeeded() {
    if (!itemPlayerData->isLastStackFirstCooldown || !(itemPlayerData->dataResetEndTime < TimeManager::Now())) return;
    itemPlayerData->stackIndex = 1;
    itemPlayerData->isLastStackFirstCooldown = false;
}

void SimpleSourceItem::SetCanSpawn(bool value) {
    itemPlayerData->canSpawn = value;
    SavePlayerData();
}

// --- Info panel and recharge ---------------------------------------------------------------------------

void SimpleSourceItem::SetInfo() {
    if (!itemPlayerData) return;
    services::ShowItemInfo(*this);
    if (!itemPlayerData->canSpawn) SetRechargeInfo();
}

services::RechargeOffer SimpleSourceItem::CurrentRechargeOffer(bool withAd) {
    services::RechargeOffer offer;
    offer.timeLeft = remainingTime;
    offer.gems = rechargeCost ? rechargeCost : GetRechargeCost();
    offer.onGems = [ref = engine::Ref<SimpleSourceItem>(this)](bool paid) {
        if (auto* source = ref.Get()) source->RechargeByGems(paid);
    };
    if (withAd) {
        offer.ad = std::make_shared<economy::AdPurchase>(economy::AdPlacement::SourceRecharge);
        offer.onAd = [ref = engine::Ref<SimpleSourceItem>(this)](bool paid) {
            if (auto* source = ref.Get()) source->RechargeByAd(paid);
        };
    }
    return offer;
}

void SimpleSourceItem::SetRechargeInfo() {
    const bool withAd = itemDataSO->isAdAvailable && services::IsAdAvailable(economy::AdPlacement::SourceRecharge);
    const services::RechargeOffer offer = CurrentRechargeOffer(withAd);
    services::ShowRechargeOffer(*this, offer);
    services::RechargeEvent("GridGemsUsePromotionViewed", offer.gems->currencyData.quantity, itemId(), RemainingSeconds());
    if (withAd) services::RechargeEvent("GridItemByAdPromotionViewed", 0, itemId(), RemainingSeconds());
}

void SimpleSourceItem::RechargeByGems(bool success) {
    // A late answer for a source that has meanwhile left the board or finished cooling changes nothing.
    if (!success || !itemPlayerData || itemPlayerData->canSpawn) return;
    const int gems = rechargeCost ? rechargeCost->currencyData.quantity : 0;
    services::RechargeEvent("GridGemsUsePurchase", gems, itemId(), RemainingSeconds());
    services::ResourceSink(frame::CurrencyConstants::GEMS_ID, gems, "Core", "Source Recharge");
    services::ItemEvent("Source_Cooldown_Over_Gems", itemId(), gems);
    FinishCoolDown();
}

void SimpleSourceItem::RechargeByAd(bool success) {
    if (!success || !itemPlayerData || itemPlayerData->canSpawn) return;
    services::RechargeEvent("GridItemByAdPurchase", 0, itemId(), RemainingSeconds());
    services::OnAdWatched(economy::AdPlacement::SourceRecharge);
    services::ItemEvent("Source_Cooldown_Over_Ad", itemId());
    services::ItemEvent("RewardAd_Claimed", itemId());
    FinishCoolDown();
}

// --- ISourceItem -----------------------------------------------------------------------------------------

void SimpleSourceItem::ReduceCoolDown(int seconds) {
    if (!itemPlayerData) return;
    const DateTime now = TimeManager::Now();
    if (!(now < itemPlayerData->cooldownEndTime)) return;
    itemPlayerData->cooldownEndTime = AddSeconds(itemPlayerData->cooldownEndTime, -int64_t(seconds));
    remainingTime = itemPlayerData->cooldownEndTime - now;
    if (RemainingSeconds() <= 0) {
        SetCanSpawn(true);
        if (services::IsSelectedItem(*this)) services::ShowItemInfo(*this);
    }
    SavePlayerData();
}

int SimpleSourceItem::GetRemainingTime() const {
    return static_cast<int>(std::clamp<int64_t>(RemainingSeconds(), std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void SimpleSourceItem::AddTapCount(int taps) {
    if (!itemPlayerData) return;
    itemPlayerData->tapPlusCount += taps;
    SavePlayerData();
}

}  // namespace dunmere::board::sources
