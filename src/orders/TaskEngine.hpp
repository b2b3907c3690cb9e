// TaskEngine is the game's in-process bus for player actions: a feature publishes a TaskId with a trigger
// record, and every listener registered for that id is called with it (daily tasks, live events, bubbles).
//
// Walk policy: a publish walks a copy of the id's listeners taken when it starts, so listeners may register
// or deregister (any id) during it and only later publishes see the change; a nested publish is delivered
// completely before the outer walk goes on. Duplicates are kept: a listener registered twice runs twice, and
// one DeregisterAction removes one registration.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/BaseReward.hpp"
#include "engine/Event.hpp"
#include "frame/Manager.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::orders {

// Saved and compared as numbers; 9 and 10 are unused.
enum class TaskId {
    None = 0,
    CoinSpend = 1,
    CoinEarn = 2,
    GemSpend = 3,
    GemEarn = 4,
    EnergyEarn = 5,
    EnergySpend = 6,
    WatchAd = 7,
    MergeItem = 8,
    ClaimFreeShop = 11,
    ServeOrder = 12,
    BubbleBrust = 13,
};

enum class TaskState { Running = 0, ReadyToClaim = 1, Claimed = 2 };

// What a publish carries. Listeners that serve several ids tell them apart by taskId, which the publisher
// always sets to the id it publishes under. Kinds with more to say (a merge's item, a served order's items)
// derive from it and are read with dynamic_cast.
struct BaseTaskTriggerData {
    BaseTaskTriggerData() = default;
    BaseTaskTriggerData(TaskId id, int amount) : taskId(id), value(amount) {}
    virtual ~BaseTaskTriggerData() = default;

    TaskId taskId = TaskId::None;
    int value = 1;
};

// A merge: the item the merge made (same category, one tier higher).
struct MergeTaskTriggerData : BaseTaskTriggerData {
    explicit MergeTaskTriggerData(board::ItemId made) : BaseTaskTriggerData(TaskId::MergeItem, 1), itemId(made) {}
    board::ItemId itemId;
};

// A served order: its item list, which listeners only read (the record points at the order's own list).
struct OrderServeTaskTriggerData : BaseTaskTriggerData {
    explicit OrderServeTaskTriggerData(const std::vector<board::ItemId>& items)
        : BaseTaskTriggerData(TaskId::ServeOrder, 1), orderItems(&items) {}
    const std::vector<board::ItemId>* orderItems;
};

// The definition of one task, filled from data assets or remote configuration.
struct GameTaskData {
    virtual ~GameTaskData() = default;
    TaskId taskId = TaskId::None;
    std::string taskName;  // shown to the player
    int targetValue = 0;
    std::shared_ptr<const economy::BaseReward> reward;
    // Grants the reward (nothing without one).
    virtual void GiveReward() const {
        if (reward) reward->GiveReward();
    }
};

// Saved progress of one task, shared by every task feature.
struct TaskPlayerData {
    TaskId taskId = TaskId::None;
    int taskProgress = 0;
    int totalProgress = 0;  // the target, copied from the definition when the task was handed out
    TaskState taskState = TaskState::Running;

    bool IsRunning() const { return taskState == TaskState::Running; }
    bool IsReadyToClaim() const { return taskState == TaskState::ReadyToClaim; }
    bool IsClaimed() const { return taskState == TaskState::Claimed; }
};
DUNMERE_RECORD(TaskPlayerData, taskId, taskProgress, totalProgress, taskState)

class TaskEngine : public frame::SerializedManager<TaskEngine> {
public:
    using Listeners = engine::DuplicateEvent<const BaseTaskTriggerData&>;
    using Callback = Listeners::Callback;

    // A member function of a live object; the same object and method is the same listener, and the
    // registration goes when the object dies.
    template <typename T, typename R, typename P>
    void RegisterAction(TaskId id, T* owner, R (T::*method)(P)) {
        taskActionDict[id].Register(owner, method);
    }
    template <typename T, typename R, typename P>
    void DeregisterAction(TaskId id, T* owner, R (T::*method)(P)) {
        if (auto it = taskActionDict.find(id); it != taskActionDict.end()) it->second.Unregister(owner, method);
    }
    // A callback under a name chosen by its owner (owner may be null: then it stays until deregistered).
    void RegisterAction(TaskId id, const engine::Object* owner, std::string key, Callback callback);
    void DeregisterAction(TaskId id, const engine::Object* owner, const std::string& key);

    // Calls every listener of the id with the record; an id nobody ever registered for returns at once.
    void InvokeAction(TaskId id, const BaseTaskTriggerData& data);

    // The icon of a task id for the task rows; empty when the id has none.
    std::string GetTaskSprite(TaskId id) const;

    // Publishes the earn and spend events of coins, gems and energy; subscribed once when the engine starts.
    void RegisterCurrencyEventHandlers();
    void HandleCurrencyEvent(TaskId id, int value);

    // Number of live registrations of an id (duplicates counted).
    size_t ListenerCount(TaskId id) const;

    std::map<TaskId, std::string> taskDataSprite;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    // A list is made on the first registration of its id and never removed. std::map keeps the lists in
    // place while a listener registers for a new id during a publish.
    std::map<TaskId, Listeners> taskActionDict;
    // The DataManager whose currencies the bridge listens to (a new one brings new currency assets).
    engine::Ref<engine::Object> bridgedDataManager_;
};

}  // namespace dunmere::orders
