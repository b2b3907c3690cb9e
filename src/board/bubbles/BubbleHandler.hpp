// BubbleHandler decides after each merge whether a bubble holding a copy of the result comes up next to
// it: bubbles must be unlocked, enough energy spent since the game started, no limit of the player's
// level band reached (bubbles on the board, made this session, made this interval), and some current
// order must ask for the item's category. It counts bubbles and keeps the interval's count under
// "BubbleSpawnData".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/bubbles/BubbleSpawnConfigData.hpp"
#include "frame/Manager.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board {
class Cell;
}

namespace dunmere::board::bubbles {

class BubbleHandler : public frame::SerializedManager<BubbleHandler> {
public:
    struct BubbleRefreshPlayerData {
        int bubbleInInterval = 0;
        platform::DateTime endTime;
    };

    // --- Scene data (read from content at creation unless `loaded` is set) ------------------------
    BubbleSpawnConfigData bubbleSpawnConfig;
    bool loaded = false;
    // Where the orders' categories come from; the orders answer, tests put their own in.
    std::function<std::vector<int32_t>()> currentOrderCategories;

    // --- State ----------------------------------------------------------------------------------------
    std::map<int, BubbleLimitData> bubbleLimitDatas;
    BubbleRefreshPlayerData playerData;
    int bubblesOnGrid = 0;
    int bubbleInSession = 0;
    int usedEnergyInCurrentSession = 0;
    std::vector<int32_t> orderCategories;

    int BubbleBurstTime() const { return bubbleSpawnConfig.bubbleBurstTime; }

    // Called by the merge rule with the merge cell once the new item is in it.
    void CheckForBubbleSpawn(Cell& spawedItemCell);

    // --- Counters, from the bubbles ---------------------------------------------------------------
    void OnNewSpawn();
    void OnLoadBubbleSpawn();
    void OnBubbleDestroy();

    // --- Listeners ----------------------------------------------------------------------------------
    void OnEnergySpend(int energySpent);
    void OnPreGameplayLoad();

    // --- Decision steps ---------------------------------------------------------------------------
    bool IsLocked() const;
    bool IsEnergyThresholdReached() const;
    // A counter at or past its limit blocks, so a limit lowered under a counter still holds; a
    // negative limit never blocks.
    bool IsBubbleLimitReached() const;
    bool CanBubbleSpawn(ItemId itemId) const;
    bool IsBubbleItemAvailable(ItemId itemId) const;
    void RefreshOrderCategories();
    // The band of the player's level; a level beyond every band takes the last level the bands
    // name; none without any band.
    std::optional<BubbleLimitData> GetCurrentBubbleLimitData() const;

    void InitLimitData();
    void LoadData();
    void SaveData() const;
    void ResetData();

protected:
    void OnManagerAwake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    std::optional<BubbleLimitData> lastAdded_;
};

}  // namespace dunmere::board::bubbles
