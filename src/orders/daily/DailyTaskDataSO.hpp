// DailyTaskDataSO is the daily challenge's designer data: whether it runs, the level it unlocks at, the task
// sets in the order they are handed out and one popup background per set. It is read from content; a valid
// remote daily document replaces the switch, the unlock level and the sets (the backgrounds stay).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/RemoteTuning.hpp"
#include "orders/daily/DailyTaskData.hpp"

namespace dunmere::orders {

class DailyTaskDataSO {
public:
    inline static const std::string CONTENT_FILE = "orders/daily_tasks.json";

    bool isEnable = true;
    int unlockAt = 2;  // player level counted from 1
    std::vector<std::string> dailyTaskBGSprites;  // one per set, indexed by set index
    std::vector<DailyTaskDatas> dailyTaskDatas;   // set 0 is a new player's first set

    // Task `taskIndex` of set `slotIndex`; none outside the lists.
    const DailyTaskData* GetTaskData(int slotIndex, int taskIndex) const;
    economy::RewardPtr GetPoolFinalReward(int poolIndex) const;
    int GetCurrentPoolTaskCount(int poolIndex) const;
    // The set's background; a set beyond the pictures takes the last one (remote sets may outnumber them).
    std::string GetDailyTaskBGSprite(int poolIndex) const;
    const DailyTaskDatas* GetSet(int poolIndex) const;
    int SetCount() const { return int(dailyTaskDatas.size()); }

    // Reads the designer data (a file that does not read leaves the defaults: one set of one task).
    static DailyTaskDataSO LoadContent(const std::string& file = CONTENT_FILE);
    // Replaces the switch, the unlock level and the sets by a remote document's. A document without a set
    // changes nothing and answers false.
    bool ApplyRemote(const data::DailyTaskConfigData& remote);

    // The one asset of the game, read from content on first use; remote configuration rebuilds it.
    static std::shared_ptr<DailyTaskDataSO>& Asset();
    static void ResetAsset();
};

}  // namespace dunmere::orders
