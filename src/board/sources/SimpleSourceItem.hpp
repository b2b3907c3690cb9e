// SimpleSourceItem is the tapped source, the board's main generator: a tap on the selected source spends
// 1 energy and places the next item of its bag on the nearest empty cell. Its charges come in stacks;
// each spent charge comes back after the refill interval, and spending the last one starts a cooldown,
// shown by the clock over the item, after which the source holds a full stack of its next stack level.
// A cooling source can be recharged at once for gems (priced by the minutes left) or for an advertisement;
// free extra taps and cooldown cuts come through ISourceItem.
//
// Life on the board:
//   Init / LoadData   a new source, or one rebuilt from its record: a loaded source catches up the charges
//                     that came back while it was away (0.1 s later) or resumes its cooldown
//   ticks             the refill and the cooldown each subscribe to the one-second tick while they run
//   ResetItemData     (back to the pool, or the board unloads) drops both ticks, the delayed calls, the
//                     clock, the spawner and the record
#pragma once

#include <memory>

#include "board/BaseItem.hpp"
#include "board/sources/ISourceItem.hpp"
#include "board/sources/SimpleSourcePlayerData.hpp"
#include "board/sources/SourceServices.hpp"
#include "board/spawners/SimpleSourceItemSpawner.hpp"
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

class SimpleSourceItem : public BaseItem, public ISourceItem {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    static constexpr const char* IDLE_STATE = "IdleSourceAnimation";
    static constexpr const char* COOLING_STATE = "DefaultSource";

    // --- Template data ---
    engine::Ref<clock::SourceTimerClock> _sourceTimerClock;
    engine::Ref<engine::motion::Animator> _animator;

    // --- The contract ---
    board::ItemType itemType() const override { return board::ItemType::SimpleSource; }
    board::ItemId itemId() const override;
    bool CanItemMerge() const override;
    BaseItemPlayerData* baseItemPlayerData() const override { return itemPlayerData.get(); }
    const data::BaseItemDataSO* baseItemDataSO() const override;
    void SetInfo() override;
    void SelfDestroy() override;
    void ResetItemData() override;
    void OnPointerSecondClick() override;

    // --- ISourceItem ---
    board::ItemId ItemId() const override { return itemId(); }
    bool CanSpawn() const override { return itemPlayerData && itemPlayerData->canSpawn; }
    void ReduceCoolDown(int seconds) override;
    int GetRemainingTime() const override;
    void AddTapCount(int taps) override;

    // --- Spawning ---
    // The paid tap: a free cell and an item that can be made, then the energy, then the item; the refill
    // starts and, after the last charge, the cooldown.
    void SpawnItem();
    // A free tap: no energy, no charge, refill and cooldown untouched.
    void SpawnExtraItem();
    // Draws the next item and puts it into the cell, flying from the source; false, with nothing drawn or
    // used, when the bag gives none or the item cannot be made.
    bool OnItemSpawn(Cell& cell, bool isTapPlusActive);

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
    void ShowToast(board::ItemId spawnedId, engine::Vec3 position);

    void SetCanSpawn(bool value);
    bool CanStartCooldown() const { return itemPlayerData && itemPlayerData->itemSpawnRemain <= 0; }
    void UpdateRefillInterval();

    // --- State (for the board's views and tests) ---
    SimpleSourcePlayerData* record() const { return itemPlayerData.get(); }
    const data::SimpleSourceDataSO* asset() const { return itemDataSO; }
    spawners::SimpleSourceItemSpawner* spawner() const { return itemSpawnAI.get(); }
    bool IsStackRefillRunning() const { return isStackRefillRunning; }
    DateTime NextItemAddTime() const { return nextItemAddTime; }
    TimeSpan RemainingTime() const { return remainingTime; }
    const std::shared_ptr<const economy::CurrencyPurchase>& RechargeCost() const { return rechargeCost; }

protected:
    void OnInit(const data::BaseItemDataSO& asset) override;
    bool OnLoadData(const std::string& itemPlayerData, const data::BaseItemDataSO& asset) override;

private:
    void KeepAsset(const data::BaseItemDataSO& asset);
    // A loaded record's stack index is held to 1..N, its charges to 0..the stack's count and its free
    // taps to 0 or more, each repair logged.
    void RepairRecord();
    void PlayState(const char* state);
    void SubscribeCooldownTick();
    void UnsubscribeCooldownTick();
    int64_t RemainingSeconds() const;
    int StackSpawnCount() const;
    // The gem price and, when offered, the advertisement, with this source's answers.
    services::RechargeOffer CurrentRechargeOffer(bool withAd);
    engine::Routine After(double seconds, void (SimpleSourceItem::*step)());

    std::unique_ptr<spawners::SimpleSourceItemSpawner> itemSpawnAI;
    std::unique_ptr<SimpleSourcePlayerData> itemPlayerData;
    const data::SimpleSourceDataSO* itemDataSO = nullptr;
    // A catalogue entry that was not read as a source's asset is kept as one with the shared members.
    std::unique_ptr<data::SimpleSourceDataSO> ownAsset_;
    TimeSpan remainingTime;
    int refillInterval = 1;
    bool isStackRefillRunning = false;
    DateTime nextItemAddTime;
    std::shared_ptr<const economy::CurrencyPurchase> rechargeCost;
};

}  // namespace dunmere::board::sources
