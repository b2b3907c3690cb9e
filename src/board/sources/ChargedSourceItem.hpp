// ChargedSourceItem is what every source with charge stacks shares: the charges of the current stack,
// the refill of each spent charge after the refill interval, the cooldown that spending the last charge
// starts (with the clock over the item) and the step to the next stack, the return to stack 1 after the
// reset time, and the recharge of a cooling source for gems or an advertisement. The tapped source and
// the automatic source add how they give their items.
//
// Life on the board:
//   Init / LoadData   a new source, or one rebuilt from its record: a loaded source catches up the charges
//                     that came back while it was away or resumes its cooldown (the kind says when)
//   ticks             the refill and the cooldown each subscribe to the one-second tick while they run
//   ResetItemData     (back to the pool, or the board unloads) drops both ticks, the delayed calls, the
//                     clock and the record
#pragma once

#include <functional>
#include <memory>

#include "board/BaseItem.hpp"
#include "board/sources/SimpleSourcePlayerData.hpp"
#include "board/sources/SourceServices.hpp"
#include "economy/Purchases.hpp"
#include "engine/Routine.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::data {
class SimpleSourceDataSO;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::board::clock {
class SourceTimerClock;
}

namespace dunmere::board::sources {

class ChargedSourceItem : public BaseItem {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    static constexpr const char* IDLE_STATE = "IdleSourceAnimation";
    static constexpr const char* COOLING_STATE = "DefaultSource";

    // --- Template data ---
    engine::Ref<clock::SourceTimerClock> _sourceTimerClock;
    engine::Ref<engine::motion::Animator> _animator;

    // --- The contract ---
    board::ItemId itemId() const override;
    bool CanItemMerge() const override;
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override;
    void SetInfo() override;
    void SelfDestroy() override;
    void ResetItemData() override;

    // --- Refill ---
    void StartStackRefill();
    void StopStackRefill();
    void OnStackTimerTick(DateTime now);
    // The charges that came back while the source was away: every begun interval counts.
    void CheckForRefillItems();

    // --- Cooldown ---
    void StartCooldown();
    // Steps to the next stack (stopping at the last); returns the index before the step.
    int UpdateStackData();
    void UpdateCooldownEndAndRegisterTickEvent();
    void OnTimerTick(DateTime now);
    void UpdateTimerClock();
    void UpdateRechargeCost();
    std::shared_ptr<const economy::CurrencyPurchase> GetRechargeCost() const;
    void FinishCoolDown();
    void ResetStackDataIfNeeded();
    void RegisterTimerAndShowClock();
    void SetRechargeInfo();
    // Answers of the purchase buttons.
    void RechargeByGems(bool success);
    void RechargeByAd(bool success);

    void SetCanSpawn(bool value);
    bool CanStartCooldown() const { return itemPlayerData && itemPlayerData->itemSpawnRemain <= 0; }
    void UpdateRefillInterval();

    // --- State (for the board's views and tests) ---
    ChargedSourcePlayerData* charges() const { return itemPlayerData.get(); }
    const data::SimpleSourceDataSO* asset() const { return itemDataSO; }
    bool IsStackRefillRunning() const { return isStackRefillRunning; }
    DateTime NextItemAddTime() const { return nextItemAddTime; }
    TimeSpan RemainingTime() const { return remainingTime; }
    const std::shared_ptr<const economy::CurrencyPurchase>& RechargeCost() const { return rechargeCost; }

protected:
    // --- What each kind adds ---
    // A fresh record of the kind (its itemtype set).
    virtual std::unique_ptr<ChargedSourcePlayerData> MakeRecord() const = 0;
    // The spawner built from the asset and the record, at creation and at every load.
    virtual void BuildSpawner() = 0;
    // After the fresh source is set up.
    virtual void OnCreated() {}
    // A loaded source that holds charges: when its stack reset and its refill catch-up run.
    virtual void OnLoadedCharged() = 0;
    // Whether a cooldown end may first return the source to stack 1.
    virtual bool ResetsStackAtCooldownEnd() const { return true; }
    // What runs once the clock's end effect has finished after a cooldown end.
    virtual std::function<void()> ClockHiddenAction() { return nullptr; }
    // The info panel at a cooldown start.
    virtual void ShowCooldownStart() { SetInfo(); }
    // Repairs of the kind's own members of a loaded record (the shared ones are already held in range).
    virtual void RepairOwnMembers() {}

    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset) override;

    void PlayState(const char* state);
    // The step runs after the delay, unless the source has meanwhile left the board.
    engine::Routine After(double seconds, void (ChargedSourceItem::*step)());
    int64_t RemainingSeconds() const;
    // A loaded member held to low..high, the repair logged.
    void RepairMember(const char* member, int32_t& value, int32_t low, int32_t high) const;

    // The date moved by whole seconds, held inside the calendar (a damaged record never throws here).
    static DateTime AddSeconds(DateTime date, int64_t seconds);

    std::unique_ptr<ChargedSourcePlayerData> itemPlayerData;
    const data::SimpleSourceDataSO* itemDataSO = nullptr;
    TimeSpan remainingTime;

private:
    // A loaded record's stack index is held to 1..N and its charges to the stack's count, each repair
    // logged.
    void RepairRecord();
    void SubscribeCooldownTick();
    void UnsubscribeCooldownTick();
    int StackSpawnCount() const;
    // The gem price and, when offered, the advertisement, with this source's answers.
    services::RechargeOffer CurrentRechargeOffer(bool withAd);

    // A catalogue entry that was not read as a source's asset is kept as one with the shared members.
    std::unique_ptr<data::SimpleSourceDataSO> ownAsset_;
    int refillInterval = 1;
    bool isStackRefillRunning = false;
    DateTime nextItemAddTime;
    std::shared_ptr<const economy::CurrencyPurchase> rechargeCost;
};

}  // namespace dunmere::board::sources
