/*
 * Runs the daily challenge from unlock to set change around one saved record, playerData. Start,
 * or the level change that unlocks the challenge, leads to Initialize, which loads the record
 * before it registers for task events. From then on UpdateTaskProgress moves the entries and
 * CompleteTask pays them, while the timer tick calls ChangeDay when the set's time is up. loaded_
 * guards progress, ticks and saving until the record is in place. The views are optional: without
 * them progress and rewards go on as usual.
 */
#include "orders/daily/DailyTaskManager.hpp"

#include <algorithm>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "economy/chests/ChestManager.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "orders/daily/TaskCompleteFeedback.hpp"
#include "orders/daily/WeeklyRewardManager.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/SessionManager.hpp"

namespace dunmere::orders {

namespace {
constexpr const char* RECORD_KEY = frame::PrefsConstant::DailyTaskPlayerData;
constexpr const char* CORRUPT_BACKUP_PREFIX = "DailyTaskPlayerData_Corrupt";
constexpr const char* LOAD_KEY = "DailyTaskManager";

int PlayerLevel() {
    auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}
}  // namespace

// The reference does not keep the asset alive, and the shared asset can be replaced, so fetch it
// again rather than store it.
const DailyTaskDataSO& DailyTaskManager::DailyTaskData() const {
    return dataAsset_ ? *dataAsset_ : *DailyTaskDataSO::Asset();
}

bool DailyTaskManager::IsActive() const { return DailyTaskData().isEnable && !IsLocked(PlayerLevel()); }

// The stored level counts from 0 and unlockAt from 1. With unlockAt 2, stored level 0 gives 1 < 2
// and is locked, while stored level 1 gives 2 < 2 and is open.
bool DailyTaskManager::IsLocked(int level) const { return level + 1 < DailyTaskData().unlockAt; }

platform::DateTime DailyTaskManager::EndTime() {
    const DailyTaskManager* manager = Instance();
    return manager ? manager->playerData.endTime : DateTime();
}

// A set without tasks has a count of 0 and so counts as completed.
bool DailyTaskManager::IsAllTaskCompleted() const {
    return playerData.claimedTaskCount >= DailyTaskData().GetCurrentPoolTaskCount(playerData.setIndex);
}

void DailyTaskManager::Start() {
    // The lock is tested apart from the switch: a locked player gets a level subscription even
    // while the challenge is off, and the switch is read again once the level is reached.
    if (IsLocked(PlayerLevel())) {
        if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &DailyTaskManager::OnLevelChange);
        return;
    }
    if (!IsActive()) return;
    Initialize();
    if (auto* game = frame::GameManager::Instance()) {
        game->RegisterOnPreGameplayLoad(this, LOAD_KEY, [this] { OnPreGameplayLoad(); });
        game->RegisterOnPreMetaLoad(this, LOAD_KEY, [this] { OnPreMetaLoad(); });
    }
}

void DailyTaskManager::OnLevelChange(int level) {
    if (IsLocked(level)) return;
    // Unsubscribed before the switch is tested, so further level-ups do not load the record again
    // over running progress.
    if (auto* stored = frame::DataManager::Level()) stored->RemoveOnCurrencyChangeEvent(this, &DailyTaskManager::OnLevelChange);
    if (!IsActive()) return;
    Initialize();
    if (auto* game = frame::GameManager::Instance()) game->RegisterOnPreGameplayLoad(this, LOAD_KEY, [this] { OnPreGameplayLoad(); });
}

void DailyTaskManager::Initialize() {
    LoadData();
    RegisterTaskActions();
}

void DailyTaskManager::RegisterTaskActions() {
    // The engine keeps duplicates, so a second registration would count one merge as two.
    if (registered_) return;
    auto* engine = TaskEngine::Instance();
    if (!engine) return;
    // Set after the engine is found, so a call that came too early can be repeated.
    registered_ = true;
    for (TaskId id : LISTENED_IDS) engine->RegisterAction(id, this, &DailyTaskManager::UpdateTaskProgress);
}

void DailyTaskManager::NewRecord() {
    playerData = {};
    HandOutSet();
}

// Starts the set that setIndex names, so the index must be final before the call. The hours run
// from now, not from the end of the previous set. An unknown set gets 24 hours and no entries.
void DailyTaskManager::HandOutSet() {
    const DailyTaskDatas* set = DailyTaskData().GetSet(playerData.setIndex);
    // The game clock's wall time, saved without a zone.
    playerData.endTime = DateTime::SpecifyKind(frame::TimeManager::Now().AddHours(set ? set->totalTimeToCompleteTaskInHour : 24),
                                               platform::DateTimeKind::Unspecified);
    playerData.taskDataList.clear();
    if (!set) return;
    for (const auto& task : set->taskDatas)
        playerData.taskDataList.push_back({task->taskId, 0, task->targetValue, TaskState::Running});
}

// Ends with a usable record in each case: nothing stored or a partly read text gives a new record,
// and a whole text is kept if it fits the current sets.
void DailyTaskManager::LoadData() {
    auto loaded = frame::SavedRecord::Load<DailyTaskPlayerData>(RECORD_KEY, "The saved daily tasks", CORRUPT_BACKUP_PREFIX);
    const bool stored = frame::PlayerPrefsHelper::HasKey(RECORD_KEY) || !frame::PlayerPrefsHelper::GetString(RECORD_KEY).empty();
    if (!stored) {
        NewRecord();
    } else if (!loaded.backupKey.empty()) {
        // Parts of the text did not read: the set would be a mix of the stored one and a fresh one.
        spdlog::error("The saved daily tasks did not read whole (kept under {}); a new first set is handed out",
                     loaded.backupKey);
        NewRecord();
    } else {
        playerData = std::move(loaded.record);
        const int tasks = DailyTaskData().GetCurrentPoolTaskCount(playerData.setIndex);
        const bool setKnown = playerData.setIndex >= 0 && playerData.setIndex < DailyTaskData().SetCount();
        // Entries are matched to tasks by position, so surplus ones have no task to belong to. For
        // a set of 5 tasks, 3 stored entries are accepted and filled up, while 6 are set aside and
        // replaced.
        if (!setKnown || int(playerData.taskDataList.size()) > tasks) {
            const std::string backup =
                frame::SavedRecord::KeepAside(CORRUPT_BACKUP_PREFIX, frame::PlayerPrefsHelper::GetString(RECORD_KEY));
            spdlog::error("The saved daily tasks do not match the task sets (set {} of {}, {} entries for {} tasks); "
                         "kept under {}, a new first set is handed out",
                         playerData.setIndex, DailyTaskData().SetCount(), playerData.taskDataList.size(), tasks, backup);
            NewRecord();
        } else {
            // A set that gained tasks since it was handed out: the new tasks start from nothing.
            for (int i = int(playerData.taskDataList.size()); i < tasks; ++i) {
                // The task is not null here: the set index was checked above and i stays below
                // that set's task count. The orders:: prefix is needed because the method
                // DailyTaskData hides the struct's name inside the class.
                const orders::DailyTaskData* task = DailyTaskData().GetTaskData(playerData.setIndex, i);
                playerData.taskDataList.push_back({task->taskId, 0, task->targetValue, TaskState::Running});
            }
        }
    }
    // Must come before ChangeDay and SaveData below, since SaveData does nothing until it is set.
    loaded_ = true;
    if (auto* weekly = WeeklyRewardManager::Instance()) weekly->Init();
    // A set that ran out while the game was closed is changed once, however long ago it ended:
    // three days away moves on by one set, not three.
    if (frame::TimeManager::Now() > playerData.endTime) ChangeDay();
    SaveData();
}

void DailyTaskManager::ChangeDay() {
    // Must run first: it needs the old set index, entries and claimed count, which the lines below
    // reset.
    ClaimUnclaimedTasks();
    playerData.isReadyToClaim = false;
    playerData.isFinalRewardClaimed = false;
    playerData.claimedTaskCount = 0;
    playerData.completedTaskCount = 0;
    const int n = std::max(1, DailyTaskData().SetCount());
    const int i = playerData.setIndex;
    // Set 0 is left out of the rotation once it has been handed out. With 3 sets the order is 0,
    // 1, 2, 1, 2; with a single set, 1 % 1 brings back 0. An index beyond a shortened list also
    // goes to 1.
    playerData.setIndex = (i + 1 < n ? i + 1 : 1) % n;
    playerData.taskDataList.clear();
    auto* weekly = WeeklyRewardManager::Instance();
    if (playerData.setIndex > 0) {
        // Set by moving past set 0, whether or not its tasks were finished.
        playerData.isFirstSetCompleted = true;
        if (weekly) weekly->Init();
    } else if (playerData.isFirstSetCompleted && weekly) {
        weekly->Init();
    }
    HandOutSet();
    UpdateIconUI();
    SaveData();
}

// CompleteTask moves entries straight from Running to Claimed, so an entry that is ReadyToClaim
// comes from a loaded record. Such rewards are paid here and shown together in one popup.
void DailyTaskManager::ClaimUnclaimedTasks() {
    economy::RewardList rewards;
    for (size_t i = 0; i < playerData.taskDataList.size(); ++i) {
        TaskPlayerData& entry = playerData.taskDataList[i];
        if (!entry.IsReadyToClaim()) continue;
        entry.taskState = TaskState::Claimed;
        const orders::DailyTaskData* task = DailyTaskData().GetTaskData(playerData.setIndex, int(i));
        if (!task) continue;
        task->GiveReward();
        if (task->reward) rewards.push_back(task->reward);
    }
    if (rewards.empty()) return;
    if (IsAllTaskCompleted()) {
        playerData.isReadyToClaim = true;
        if (auto final = DailyTaskData().GetPoolFinalReward(playerData.setIndex)) {
            final->GiveReward();
            rewards.push_back(final);
        }
    }
    if (auto* runner = frame::CoroutineRunner::Instance()) {
        // The callback holds its own copy of the rewards and uses nothing of the manager, so it
        // can run after the manager is gone. The popup is looked up at that time and skipped if
        // there is none.
        runner->Wait(1.5, [rewards] {
            auto* ui = frame::ui::GlobalUIManager::Instance();
            if (auto* popup = ui ? ui->GetView<economy::ui::PurchaseSuccessView>() : nullptr) popup->Show(rewards, {});
        });
    }
}

void DailyTaskManager::UpdateTaskProgress(const BaseTaskTriggerData& trigger) {
    if (!IsActive() || !loaded_) return;
    // The entries are chosen before any change: a reward paid below may publish again (coins).
    std::vector<size_t> matching;
    for (size_t i = 0; i < playerData.taskDataList.size(); ++i)
        if (playerData.taskDataList[i].taskId == trigger.taskId) matching.push_back(i);
    bool completed = false;
    const int setIndex = playerData.setIndex;
    for (size_t i : matching) {
        // A reward paid in an earlier round can run other code that changes the set; the remaining
        // indices would then point at tasks of another set.
        if (i >= playerData.taskDataList.size() || playerData.setIndex != setIndex) break;
        const orders::DailyTaskData* task = DailyTaskData().GetTaskData(setIndex, int(i));
        if (!task) continue;
        TaskPlayerData& entry = playerData.taskDataList[i];
        // Added in 64 bits so a large value cannot overflow before the clamp. Progress 8 plus 5
        // with a target of 10 gives 13 and is stored as 10; a negative value stops at 0.
        const int64_t sum = int64_t(entry.taskProgress) + trigger.value;
        entry.taskProgress = int(std::clamp<int64_t>(sum, 0, task->targetValue));
        // Suppose 10 was saved and the target is now 5: the clamp holds progress at 5, so
        // comparing with 10 alone would not succeed. If the target is now 15, the task still
        // completes at 10. IsRunning keeps a finished entry from completing again.
        if (entry.IsRunning() && entry.taskProgress >= std::min(task->targetValue, entry.totalProgress)) {
            CompleteTask(entry, *task);
            completed = true;
        }
    }
    if (completed) UpdateIconUI();
    SaveData();
}

// Reward and claim are one step here, so both counts rise together. The entry is not touched after
// the payment, because the reward may run code that replaces the list the reference points into.
void DailyTaskManager::CompleteTask(TaskPlayerData& entry, const orders::DailyTaskData& task) {
    entry.taskState = TaskState::Claimed;
    playerData.completedTaskCount += 1;
    playerData.claimedTaskCount += 1;
    // The last task only marks the final reward as waiting; GiveFinalReward pays it.
    if (IsAllTaskCompleted()) playerData.isReadyToClaim = true;
    // Saved before anything is paid: whatever the reward publishes, and a kill, find the task claimed.
    SaveData();
    task.GiveReward();
    if (task.reward && task.reward->RewardType() == economy::RewardType::Currency)
        services::ResourceAnalytics::ResourceEvent_Source(*task.reward, services::ResourceEventItemType::Feature,
                                                          services::ResourceSourceItemId::DailyChallenge);
    if (auto* weekly = WeeklyRewardManager::Instance()) weekly->AddProgress(task.weeklyPoints);
    PlayTaskCompleteFeedback(task);
}

// The waiting flag is cleared before the payment, so a second tap, or a reward that leads back
// here, finds nothing to pay.
void DailyTaskManager::GiveFinalReward() {
    if (!playerData.isReadyToClaim) return;
    playerData.isReadyToClaim = false;
    playerData.isFinalRewardClaimed = true;
    SaveData();
    if (auto final = DailyTaskData().GetPoolFinalReward(playerData.setIndex)) final->GiveReward();
    if (auto* views = Views()) views->HideTaskView();
    if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
    UpdateIconUI();
}

void DailyTaskManager::UpdateIconUI() {
    auto* game = frame::GameManager::Instance();
    DailyTaskViews* views = Views();
    if (!game || !game->IsGameplayRunning() || !views) return;
    // The order of the tests matters: all tasks done with the reward waiting shows the claim icon,
    // and all done without it means the player must wait for the next set.
    if (playerData.isReadyToClaim && IsAllTaskCompleted())
        views->SetClaimAbleIcon();
    else if (IsAllTaskCompleted())
        views->SetNextDayTaskIcon();
    else
        views->SetRunningTaskIcon();
    views->UpdateProgressbar();
}

void DailyTaskManager::SetClaimAbleIcon() {
    if (auto* views = Views()) views->SetClaimAbleIcon();
}

void DailyTaskManager::SetNextDayTaskIcon() {
    if (auto* views = Views()) views->SetNextDayTaskIcon();
}

void DailyTaskManager::AttachViews(const engine::Object* owner, DailyTaskViews* views) {
    // The owner is held by a Ref because views_ is a plain pointer and cannot tell when its screen
    // is gone. The cast removes const just to fit the Ref type.
    viewsOwner_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(owner));
    views_ = views;
}

void DailyTaskManager::DetachViews(const engine::Object* owner) {
    // A detach from an owner that has since been replaced is ignored, so it cannot remove the
    // views of the current screen.
    if (viewsOwner_.Get() != owner) return;
    viewsOwner_ = {};
    views_ = nullptr;
}

// Go through this rather than views_: once the owner has died it answers null, even if DetachViews
// was not called.
DailyTaskViews* DailyTaskManager::Views() const { return viewsOwner_.Get() ? views_ : nullptr; }

void DailyTaskManager::OnPreGameplayLoad() {
    auto* game = frame::GameManager::Instance();
    if (!game) return;
    // The UI callback may come after the manager is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<DailyTaskManager> self(this);
    game->OnGameplayUILoad([self] {
        if (auto* manager = self.Get()) manager->OnUIManagerLoadDone();
    });
}

void DailyTaskManager::OnUIManagerLoadDone() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &DailyTaskManager::OnTimerTick);
        time->RegisterOnTimerPause(this, &DailyTaskManager::OnGameResume);
    }
    DailyTaskViews* views = Views();
    if (views) views->SetIconVisibility(true);
    // Popups open by themselves once for each manager; later board loads just restore the timer
    // subscriptions and the icon.
    if (!canAutoOpenView) return;
    canAutoOpenView = false;
    if (playerData.isFirstTime) {
        playerData.isFirstTime = false;
        SaveData();
        if (views) {
            views->ShowAnnouncementView();
            views->ShowTaskView();
        }
    } else if (!playerData.isFinalRewardClaimed && views) {
        const DailyTaskDatas* set = DailyTaskData().GetSet(playerData.setIndex);
        // For a set with isAnnouncement, session 3 opens the announcement and session 4 the task
        // popup. Without the flag it is the task popup in both.
        if (services::SessionManager::SessionCount() % 2 == 1 && set && set->isAnnouncement)
            views->ShowAnnouncementView();
        else
            views->ShowTaskView();
    }
}

void DailyTaskManager::OnPreMetaLoad() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DailyTaskManager::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DailyTaskManager::OnGameResume);
    }
}

void DailyTaskManager::OnTimerTick(DateTime now) {
    if (!loaded_) return;
    // Fractions of a second are dropped, so with 0.9 seconds left the result is 0 and the set
    // already changes.
    const int64_t remaining = (playerData.endTime - now).Ticks() / TimeSpan::TicksPerSecond;
    if (remaining <= 0) ChangeDay();
}

// Checks at once on resume instead of waiting for the next tick, as the set may have ended during
// the pause. The call that starts a pause is ignored.
void DailyTaskManager::OnGameResume(bool paused, TimeSpan) {
    if (!paused && !IsLocked(PlayerLevel())) OnTimerTick(frame::TimeManager::Now());
}

void DailyTaskManager::SaveData() {
    // Before loading, playerData holds just defaults, and writing them would replace the player's
    // stored record.
    if (!loaded_) return;
    // Made at the end of the frame (several changes of one frame are written once); the manager writes a
    // waiting text when it goes, so the producer never outlives it.
    frame::PlayerPrefsHelper::SetStringAtFrameEnd(RECORD_KEY, [this] { return platform::ToJsonText(playerData); });
}

void DailyTaskManager::OnManagerDestroy() {
    frame::PlayerPrefsHelper::WritePending(RECORD_KEY);
    if (auto* engine = TaskEngine::Instance(); engine && registered_)
        for (TaskId id : LISTENED_IDS) engine->DeregisterAction(id, this, &DailyTaskManager::UpdateTaskProgress);
    if (auto* level = frame::DataManager::Level()) level->RemoveOnCurrencyChangeEvent(this, &DailyTaskManager::OnLevelChange);
    // Reused to drop the timer subscriptions, which are still there if the manager goes while the
    // board is shown.
    OnPreMetaLoad();
}

}  // namespace dunmere::orders
