// TimedChestItem is what the static, dynamic and hero chests share: a chest that may have to be opened
// first. Opening starts a timer on the server clock, which the player waits out or skips for gems or a
// rewarded advertisement; once open, each tap on the selected chest places one item on the nearest
// empty cell, and the chest leaves the board after its last item. The kinds say what comes next and
// when nothing is left.
//
// States: Closed (a tap or the panel's "Open" starts the timer), Opening (the clock over the chest; a tap
// only buzzes), Open (every tap gives an item), Gone. A chest opens once; the timer and the contents live
// in the saved record, so the timer runs on while the board is away and the game is closed, and a timer
// that ended meanwhile finishes 0.01 s after the load.
#pragma once

#include <memory>
#include <optional>

#include "board/BaseItem.hpp"
#include "board/items/ChestServices.hpp"
#include "board/items/ChestTimer.hpp"
#include "economy/Purchases.hpp"
#include "engine/Routine.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board::clock {
class SourceTimerClock;
}

namespace dunmere::board::items {

class TimedChestItem : public BaseItem {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    // --- Template data ---
    engine::Ref<clock::SourceTimerClock> _sourceTimerClock;
    // The ready effect while the chest gives items, and the sign while it waits to be opened.
    engine::Ref<engine::GameObject> activeChestParticls;
    engine::Ref<engine::GameObject> openIndicSign;

    // --- The contract ---
    ItemId itemId() const override;
    bool CanItemMerge() const override;
    void SetInfo() override;
    void SelfDestroy() override;
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    // --- The timer ---
    // Opens the chest: the timer starts (a timer of 0 seconds ends on the first tick, at once).
    void StartCooldown();
    // Answers of the purchase buttons (the price is already taken on success).
    void OpenByGems(bool success);
    void OpenByAd(bool success);
    // The skip price at the whole seconds left, in the chest's currency.
    std::shared_ptr<const economy::CurrencyPurchase> GetRechargeCost() const;
    void OnTimerTick(DateTime now);
    // The timer is over (waited out or skipped): the chest is open. Once only: a late skip does nothing.
    void FinishCoolDown();

    // --- Spawning ---
    // One item to the nearest empty cell; nothing is used when there is none or the item cannot be made.
    void SpawnItem();

    // --- State (for the board's views and tests) ---
    bool IsOpen() const { return TimerRecord() && TimerRecord()->canItemSpawn; }
    bool IsTimerRunning() const { return TimerRecord() && TimerRecord()->isTimerRunning; }
    TimeSpan RemainingTime() const { return remainingTime; }
    const std::shared_ptr<const economy::CurrencyPurchase>& RechargeCost() const { return rechargeCost; }
    // What the chest's panel shows now.
    services::ChestPanel Panel();

protected:
    // --- What each kind supplies ---
    virtual const ChestTimerData* Timer() const = 0;
    virtual ChestTimerRecord* TimerRecord() const = 0;
    // The next item, chosen ahead without taking it; Forget drops the choice, Take gives it and lowers
    // what is left in the record.
    virtual std::optional<ItemId> PeekNextItem() = 0;
    virtual void ForgetNextItem() = 0;
    virtual void TakeNextItem(ItemId next) = 0;
    // Nothing left to give after a spawn.
    virtual bool IsSpent() const = 0;
    // A record that can give nothing more, found at load: the chest leaves without giving anything.
    virtual bool IsSpentOnLoad() const { return IsSpent(); }
    // The panel title carries " (Lvl n)".
    virtual bool TitleHasTier() const { return true; }
    // After the new item is in its cell, before its flight.
    virtual void OnItemPlaced(Cell& /*cell*/, ItemId /*spawnedId*/) {}
    virtual void ReportGemsSink(int gems);
    // The kind drops its spawner, record and asset.
    virtual void DropKindData() = 0;

    // Called by the kinds once their record and spawner are built: a new chest shows its sign or its
    // ready effect; a loaded one resumes its timer (or finishes it), or leaves when it is spent.
    void StartNew();
    void StartLoaded();

private:
    void ShowStateSign();
    void ShowClock();
    void HideClock();
    void SubscribeTick();
    void UnsubscribeTick();
    void AfterLoad();
    void RemoveFromBoard();
    int64_t RemainingSeconds() const;
    bool IsSelected() const;
    services::ChestPanel BuildPanel(bool reportOffers);
    // The purchase button while the timer runs: the advertisement when it is offered, else the gems; none
    // while a tutorial runs.
    void SetSkipOffer(services::ChestPanel& panel, bool reportGemOffer);
    bool CanOfferAd();
    engine::Routine After(double seconds, void (TimedChestItem::*step)());

    TimeSpan remainingTime;
    std::shared_ptr<const economy::CurrencyPurchase> rechargeCost;
};

}  // namespace dunmere::board::items
