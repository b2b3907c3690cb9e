/*
 * Takes a chest through three states kept in its record: closed, opening (isTimerRunning) and open
 * (canItemSpawn). StartCooldown sets the end date and subscribes to the timer tick, OnTimerTick
 * counts down, and FinishCoolDown opens the chest, also when gems or an ad cut the wait short. An
 * open chest gives one item per tap until it is spent, then leaves the board. Derived classes
 * supply the asset, the record and the draw, and must have them ready before StartNew or
 * StartLoaded. The info panel is built from the same state, and its callbacks lead back into these
 * methods.
 */
#include "board/items/TimedChestItem.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/sources/SourceServices.hpp"
#include "board/spawners/MakeableNextItem.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"

namespace dunmere::board::items {

using frame::TimeManager;

namespace {
constexpr double TICK_DELAY = 0.01;
constexpr const char* OPENING_TEXT = "Merge to reach its next level. Chest is currently opening.";
constexpr const char* OPENING_TEXT_MAX = "This item is at its MAX level. Chest is currently opening.";
constexpr const char* CLOSED_TEXT = "Merge to reach its next level. Double tap to open the chest.";
constexpr const char* CLOSED_TEXT_MAX = "This item is at its MAX level. Double tap to open the chest.";
constexpr const char* SKIP_PLACEMENT_NAME = "ChestTimerSkip";

// Cuts off the fraction: 1.9 seconds give 1 and 0.9 seconds give 0.
int64_t WholeSeconds(platform::TimeSpan span) { return span.Ticks() / platform::TimeSpan::TicksPerSecond; }

// The date moved by whole seconds, held inside the calendar.
platform::DateTime AddSeconds(platform::DateTime date, int64_t seconds) {
    // Whole seconds left until the last possible date. Capping before the multiplication also
    // keeps the tick product within range.
    const int64_t limit = (platform::DateTime::MaxTicks - date.Ticks()) / platform::TimeSpan::TicksPerSecond;
    return date.AddTicks(std::min(seconds, limit) * platform::TimeSpan::TicksPerSecond);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

// --- The contract ------------------------------------------------------------------------------------

ItemId TimedChestItem::itemId() const {
    const auto* asset = baseItemDataSO();
    return asset ? asset->itemId : ItemId{};
}

bool TimedChestItem::CanItemMerge() const {
    const auto* asset = baseItemDataSO();
    return asset && !asset->isMaxItem;
}

// Reads the record, so that must exist already. No timer starts here: a closed chest waits for the
// player.
void TimedChestItem::StartNew() {
    remainingTime = {};
    rechargeCost.reset();
    ShowStateSign();
}

void TimedChestItem::StartLoaded() {
    ChestTimerRecord* record = TimerRecord();
    remainingTime = {};
    rechargeCost.reset();
    // Both the removal of a spent chest and the tick wait until the chest stands in its cell.
    StartRoutine(After(TICK_DELAY, &TimedChestItem::AfterLoad));
    if (!record->isTimerRunning) return ShowStateSign();
    SetActive(openIndicSign, false);
    SetActive(activeChestParticls, false);
    // The end date is absolute, so time goes on while the game is closed. A chest due at 12:00 and
    // loaded at 12:30 gets minus 30 minutes, and its first tick opens it.
    remainingTime = record->cooldownEndTime - TimeManager::Now();
    // The cost is worked out from remainingTime, so that must be set first.
    rechargeCost = GetRechargeCost();
    ShowClock();
}

void TimedChestItem::AfterLoad() {
    if (IsSpentOnLoad()) {
        spdlog::warn("chest {}_{}: loaded with nothing left to give; it leaves the board", itemId().categoryId,
                     itemId().tier);
        return RemoveFromBoard();
    }
    if (TimerRecord()->isTimerRunning) SubscribeTick();
}

void TimedChestItem::ShowStateSign() {
    // Particles mean open and the sign means closed; while the timer runs both are off and the
    // clock shows instead.
    const bool open = TimerRecord()->canItemSpawn;
    SetActive(activeChestParticls, open);
    SetActive(openIndicSign, !open);
}

void TimedChestItem::SelfDestroy() {
    UnsubscribeTick();
    BaseItem::SelfDestroy();
}

// Routines and the tick stop first because their steps read the record, which DropKindData
// releases at the end.
void TimedChestItem::ResetItemData() {
    StopAllRoutines();
    UnsubscribeTick();
    if (auto* clock = _sourceTimerClock.Get()) clock->ResetTimer();
    SetActive(activeChestParticls, false);
    SetActive(openIndicSign, false);
    remainingTime = {};
    rechargeCost.reset();
    DropKindData();
}

engine::Routine TimedChestItem::After(double seconds, void (TimedChestItem::*step)()) {
    co_await engine::WaitSeconds{seconds};
    // The chest's data may have been dropped during the wait; the step then does not run.
    if (TimerRecord()) (this->*step)();
}

void TimedChestItem::RemoveFromBoard() {
    // The selection is checked and cleared while the chest is still on the board; the save comes
    // after the removal so that it records it.
    if (IsSelected()) board::services::ResetSelectionFrame(true);
    SelfDestroy();
    board::services::SavePlayerData();
}

bool TimedChestItem::IsSelected() const { return sources::services::IsSelectedItem(*this); }

// --- Taps and spawning ---------------------------------------------------------------------------------

void TimedChestItem::OnPointerSecondClick() {
    ChestTimerRecord* record = TimerRecord();
    if (!record) return;
    if (record->canItemSpawn) return SpawnItem();
    // A tap while the chest is opening gives only a haptic and leaves the timer as it is.
    if (record->isTimerRunning) return board::services::HeavyHaptic();
    StartCooldown();
}

// Everything that can stop the spawn comes before TakeNextItem, so a full board or an item that
// cannot be made uses up none of the contents.
void TimedChestItem::SpawnItem() {
    Cell* own = MyCell();
    auto* board = BoardManager::Instance();
    auto* factory = ItemFactory::Instance();
    if (!own || !board || !factory || !TimerRecord()) return;
    Cell* target = board->TryToGetSpiralEmptyCell(own->cellId);
    if (!target) return board->ShowBoardFullAnimation(own->transform().position());
    const std::optional<ItemId> next = PeekNextItem();
    // An id that cannot be made is forgotten and the chest stays; no id at all means there is
    // nothing left to give.
    if (!spawners::CanMakeNextItem(next, itemId())) {
        ForgetNextItem();
        // A chest that can give nothing at all (its contents used up or broken) does not stay on the board.
        if (!next) RemoveFromBoard();
        return;
    }
    BaseItem* item = factory->GenerateItemAtSpecificPosition(*next, transform());
    if (!item) return ForgetNextItem();
    OnHapticFeedback();
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ItemDrop);
    // The record counts the item before the save below, so the placed item and the used-up
    // quantity are saved together.
    TakeNextItem(*next);
    target->SetItemData(*item);
    OnItemPlaced(*target, *next);
    board::services::PlaySpawnFromSourceAnimation(*item);
    SavePlayerData();
    // Checked after the draw: a chest with one item left gives it and leaves on the same tap.
    if (IsSpent()) RemoveFromBoard();
}

// --- The timer ---------------------------------------------------------------------------------------

void TimedChestItem::StartCooldown() {
    ChestTimerRecord* record = TimerRecord();
    // The panel's open button can call this as well as a tap, so a chest already opening or open
    // must not start over.
    if (!record || record->canItemSpawn || record->isTimerRunning) return;
    SetActive(openIndicSign, false);
    const DateTime now = TimeManager::Now();
    record->isTimerRunning = true;
    record->cooldownStartTime = now;
    ShowClock();
    // A negative time counts as 0. With 3600 seconds, a start at 10:00 ends at 11:00.
    record->cooldownEndTime = AddSeconds(now, std::max(Timer()->openCoolDownTime, 0));
    remainingTime = record->cooldownEndTime - now;
    rechargeCost = GetRechargeCost();
    SavePlayerData();
    SubscribeTick();
    // The first tick may already have opened a chest of no time.
    if (record->isTimerRunning) SetInfo();
}

void TimedChestItem::OnTimerTick(DateTime now) {
    ChestTimerRecord* record = TimerRecord();
    if (!record || !record->isTimerRunning) return;
    remainingTime = record->cooldownEndTime - now;
    // Whole seconds decide, so the chest opens once less than one second is left.
    if (RemainingSeconds() <= 0) return FinishCoolDown();
    const double total = (record->cooldownEndTime - record->cooldownStartTime).TotalSeconds();
    // The share of time still left: 900 of 3600 seconds give 0.25, so the fill falls towards 0. A
    // total of zero or less gives 0 and avoids the division.
    const float fill = total > 0 ? static_cast<float>(remainingTime.TotalSeconds() / total) : 0.f;
    if (auto* clock = _sourceTimerClock.Get()) clock->UpdateFillValue(std::clamp(fill, 0.f, 1.f));
    // The cost is renewed when the seconds left are a multiple of 60, as at 120 but not at 119,
    // and holds in between.
    if (RemainingSeconds() % 60 == 0) rechargeCost = GetRechargeCost();
    if (!IsSelected()) return;
    services::ChestPanel panel = BuildPanel(false);
    services::RefreshChestTimer(*this, panel);
}

void TimedChestItem::FinishCoolDown() {
    ChestTimerRecord* record = TimerRecord();
    // The countdown, gems and an ad all end here; the check lets only the first of them open the
    // chest.
    if (!record || record->canItemSpawn) return;
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::CooldownFinish);
    record->canItemSpawn = true;
    record->isTimerRunning = false;
    SetActive(activeChestParticls, true);
    SetActive(openIndicSign, false);
    // This can run from within the tick's own call, so the tick source has to bear a handler being
    // removed while it is being called.
    UnsubscribeTick();
    const bool selected = IsSelected();
    // The timer display goes before SetInfo shows the panel again, now built for an open chest.
    if (selected) services::HideChestTimer(*this);
    SavePlayerData();
    if (selected) SetInfo();
    HideClock();
}

int64_t TimedChestItem::RemainingSeconds() const { return WholeSeconds(remainingTime); }

// Prices the time left now, so callers bring remainingTime up to date first.
std::shared_ptr<const economy::CurrencyPurchase> TimedChestItem::GetRechargeCost() const {
    const ChestTimerData* timer = Timer();
    if (!timer) return nullptr;
    return std::make_shared<economy::CurrencyPurchase>(timer->openCurrency, timer->GetChestOpenCost(RemainingSeconds()));
}

void TimedChestItem::OpenByGems(bool success) {
    // A late answer for a chest that has meanwhile opened or left the board changes nothing.
    if (!success || !IsTimerRunning()) return;
    // Read before FinishCoolDown and used for both reports. The payment is already settled when
    // this callback runs; here it is only reported.
    const int price = rechargeCost ? rechargeCost->currencyData.quantity : 0;
    services::ChestSkipEvent("ChestGemsUsePurchase", price, itemId(), RemainingSeconds());
    ReportGemsSink(price);
    FinishCoolDown();
}

void TimedChestItem::ReportGemsSink(int gems) {
    sources::services::ResourceSink(Timer()->openCurrency, gems, "Core", "Chest Open");
}

void TimedChestItem::OpenByAd(bool success) {
    if (!success || !IsTimerRunning()) return;
    services::ChestSkipEvent("ChestByAdPurchase", 0, itemId(), RemainingSeconds());
    services::OnAdWatched(economy::AdPlacement::ChestTimerSkip);
    services::RewardClaimed(SKIP_PLACEMENT_NAME);
    FinishCoolDown();
}

void TimedChestItem::SubscribeTick() {
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &TimedChestItem::OnTimerTick);
}

void TimedChestItem::UnsubscribeTick() {
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &TimedChestItem::OnTimerTick);
}

void TimedChestItem::ShowClock() {
    if (auto* clock = _sourceTimerClock.Get()) clock->ShowTimer(nullptr);
}

void TimedChestItem::HideClock() {
    if (auto* clock = _sourceTimerClock.Get()) clock->HideTimer(nullptr);
}

// --- The panel -----------------------------------------------------------------------------------------

void TimedChestItem::SetInfo() {
    if (!TimerRecord()) return;
    services::ShowChestInfo(*this, BuildPanel(true));
}

services::ChestPanel TimedChestItem::Panel() { return BuildPanel(false); }

// Later states add to the panel: an open chest keeps its title and own description, a closed one
// gets the open button, an opening one the time and a skip offer. The flag is true only from
// SetInfo, so tick refreshes do not report the gem offer again.
services::ChestPanel TimedChestItem::BuildPanel(bool reportOffers) {
    services::ChestPanel panel;
    const auto* asset = baseItemDataSO();
    const ChestTimerRecord* record = TimerRecord();
    if (!asset || !record) return panel;
    panel.title = asset->itemName;
    if (TitleHasTier()) panel.title += " (Lvl " + std::to_string(asset->itemId.tier) + ")";
    panel.description = asset->description;
    if (record->canItemSpawn) return panel;
    const bool max = asset->isMaxItem;
    if (!record->isTimerRunning) {
        panel.description = max ? CLOSED_TEXT_MAX : CLOSED_TEXT;
        // The panel may outlive the chest, so the callback looks it up again and does nothing if
        // it is gone.
        panel.onOpen = [ref = engine::Ref<TimedChestItem>(this)] {
            if (auto* chest = ref.Get()) chest->StartCooldown();
        };
        return panel;
    }
    panel.description = max ? OPENING_TEXT_MAX : OPENING_TEXT;
    panel.showTimer = true;
    panel.timeLeft = remainingTime;
    SetSkipOffer(panel, reportOffers);
    return panel;
}

void TimedChestItem::SetSkipOffer(services::ChestPanel& panel, bool reportGemOffer) {
    // During the tutorial the panel shows the time but offers no way to skip it.
    if (services::IsTutorialRunning()) return;
    if (!rechargeCost) rechargeCost = GetRechargeCost();
    panel.purchase = rechargeCost;
    panel.onPurchase = [ref = engine::Ref<TimedChestItem>(this)](bool paid) {
        if (auto* chest = ref.Get()) chest->OpenByGems(paid);
    };
    if (reportGemOffer)
        services::ChestSkipEvent("ChestGemsUsePromotionViewed", rechargeCost->currencyData.quantity, itemId(),
                                 RemainingSeconds());
    // The panel has room for one purchase, so an ad that can be offered takes the place of the gem
    // price set above.
    if (!CanOfferAd()) return;
    services::ChestSkipEvent("ChestByAdPromotionViewed", 0, itemId(), RemainingSeconds());
    panel.purchase = std::make_shared<economy::AdPurchase>(economy::AdPlacement::ChestTimerSkip);
    panel.onPurchase = [ref = engine::Ref<TimedChestItem>(this)](bool paid) {
        if (auto* chest = ref.Get()) chest->OpenByAd(paid);
    };
}

// Ads are for the last stretch only: with adShowSeconds at 300, a chest with 301 seconds left
// offers gems and one with 300 can offer an ad.
bool TimedChestItem::CanOfferAd() {
    const ChestTimerData* timer = Timer();
    return timer && timer->isAdAvailable && RemainingSeconds() <= timer->adShowSeconds &&
           services::IsAdAvailable(economy::AdPlacement::ChestTimerSkip);
}

}  // namespace dunmere::board::items
