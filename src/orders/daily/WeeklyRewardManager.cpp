/*
 * Keeps the weekly record and pays out milestones as points come in. Init loads or starts the
 * record, moves a finished week on and hooks into the gameplay load; after that AddProgress brings
 * points and the timer tick watches for the week's end. playerData and weeklyTaskDatas belong
 * together: code that changes setIndex must look the set up again, as Init and UpdatePlayerData
 * do. Until Init has made a record, points, ticks and saves are ignored.
 */
#include "orders/daily/WeeklyRewardManager.hpp"

#include <algorithm>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "economy/chests/ChestManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "orders/daily/DailyTaskManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::orders {

namespace {
constexpr const char* RECORD_KEY = frame::PrefsConstant::WeeklyRewardPlayerData;
constexpr const char* CORRUPT_BACKUP_PREFIX = "WeeklyRewardPlayerData_Corrupt";
constexpr const char* LOAD_KEY = "WeeklyRewardManager";
// Lets WeeklyTaskPlayerData() return a reference even before a record exists.
const WeeklyTaskPlayerData NO_RECORD{};
}  // namespace

const WeeklyTaskDataSO& WeeklyRewardManager::WeeklyTaskData() const {
    // An asset given through SetDataAsset takes precedence over the shared one.
    return dataAsset_ ? *dataAsset_ : *WeeklyTaskDataSO::Asset();
}

const WeeklyTaskPlayerData& WeeklyRewardManager::WeeklyTaskPlayerData() const {
    return playerData ? *playerData : NO_RECORD;
}

bool WeeklyRewardManager::IsActive() const {
    const auto* daily = DailyTaskManager::Instance();
    return WeeklyTaskData().IsActive() && daily && daily->IsFirstSetCompleted();
}

platform::DateTime WeeklyRewardManager::EndTime() const { return playerData ? playerData->endTime : DateTime(); }

bool WeeklyRewardManager::IsAllRewardCalimed() const {
    // A missing set or record also counts as all claimed, which lets AddProgress use this as its
    // guard before it indexes weeklyTasks. With three milestones, levelIndex 3 means all are
    // reached.
    return !weeklyTaskDatas || !playerData || playerData->levelIndex >= int(weeklyTaskDatas->weeklyTasks.size());
}

void WeeklyRewardManager::Init() {
    if (!IsActive()) return;
    auto loaded = frame::SavedRecord::Load<orders::WeeklyTaskPlayerData>(RECORD_KEY, "The saved weekly track",
                                                                          CORRUPT_BACKUP_PREFIX);
    // Empty text means nothing was saved, and a backup key means the saved text could not be used;
    // both start a new record at set 0.
    if (frame::PlayerPrefsHelper::GetString(RECORD_KEY).empty() || !loaded.backupKey.empty()) {
        playerData = orders::WeeklyTaskPlayerData{};
        // Without an end time the zero date would count as past, and the check below would move a
        // new player straight on from set 0.
        playerData->endTime = WeeklyTaskData().GetEndTime();
    } else {
        playerData = std::move(loaded.record);
    }
    const int sets = int(WeeklyTaskData().WeeklyTaskData().size());
    if (playerData->setIndex < 0 || playerData->setIndex >= sets) {
        spdlog::error("The saved weekly track names milestone set {} of {}; the week goes on with set 0",
                     playerData->setIndex, sets);
        playerData->setIndex = 0;
    }
    // The rollover comes before the lookup and the clamps, so that they work on the set of the new
    // week.
    if (frame::TimeManager::GetCurrentUtcTime() > playerData->endTime) UpdatePlayerData();
    weeklyTaskDatas = WeeklyTaskData().GetCurrentActiveTask(playerData->setIndex);
    const int milestones = weeklyTaskDatas ? int(weeklyTaskDatas->weeklyTasks.size()) : 0;
    // The upper bound is the milestone count itself, because that value means all are reached. A
    // set that has become shorter since the save is caught here too.
    playerData->levelIndex = std::clamp(playerData->levelIndex, 0, milestones);
    playerData->progress = std::max(0, playerData->progress);
    // Init can run more than once, and the flag keeps the load events from being registered twice.
    // It stays false without a game manager, so a later call tries again.
    if (!loadSubscribed_) {
        if (auto* game = frame::GameManager::Instance()) {
            loadSubscribed_ = true;
            game->RegisterOnPreGameplayLoad(this, LOAD_KEY, [this] { OnPreGameplayLoad(); });
            game->RegisterOnPreMetaLoad(this, LOAD_KEY, [this] { OnPreMetaLoad(); });
            // With gameplay already running, the timer is hooked up now instead of at the next
            // load.
            if (game->IsGameplayRunning()) OnPreGameplayLoad();
        }
    }
    SaveData();
}

void WeeklyRewardManager::UpdatePlayerData() {
    if (!playerData) return;
    playerData->levelIndex = 0;
    playerData->progress = 0;
    const int n = std::max(1, int(WeeklyTaskData().WeeklyTaskData().size()));
    const int i = playerData->setIndex;
    // Set 0 is used for the first week and then left out when there are others: three sets run 0,
    // 1, 2, 1, 2. The modulo brings a lone set back to 0.
    playerData->setIndex = (i + 1 < n ? i + 1 : 1) % n;
    playerData->endTime = WeeklyTaskData().GetEndTime();
    weeklyTaskDatas = WeeklyTaskData().GetCurrentActiveTask(playerData->setIndex);
    SaveData();
}

void WeeklyRewardManager::AddProgress(int points) {
    if (!IsActive() || !playerData) return;
    const int oldProgress = playerData->progress;
    // The sum is taken in 64 bits so that a large addition stops at INT32_MAX instead of
    // overflowing; a negative one stops at 0.
    playerData->progress = int(std::clamp<int64_t>(int64_t(oldProgress) + points, 0, INT32_MAX));
    if (IsAllRewardCalimed()) return SaveData();
    // One toast towards the first milestone still ahead; every milestone the points reach pays, each raised
    // and saved before its reward goes out, so a reward that adds points again works on the next one.
    const WeeklyTask milestone = weeklyTaskDatas->weeklyTasks[size_t(playerData->levelIndex)];
    // The toast runs only while its owner is alive, and from a copy, so it may clear or replace
    // itself during the call.
    if (ProgressToast toast = toastOwner_.Get() ? toast_ : ProgressToast{}) toast(oldProgress, milestone);
    while (!IsAllRewardCalimed()) {
        // Copied, because the reward may lead back into this class and change the current set.
        // With targets 10 and 20, going from 8 to 23 points pays both milestones in this loop.
        const WeeklyTask reached = weeklyTaskDatas->weeklyTasks[size_t(playerData->levelIndex)];
        if (playerData->progress < reached.target) break;
        playerData->levelIndex += 1;
        SaveData();
        if (reached.baseReward) reached.baseReward->GiveReward();
        if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics())
            publisher->RecordWeeklyChallengeRewardCollectEvent(reached.baseReward);
        if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
    }
    SaveData();
}

void WeeklyRewardManager::SetProgressToast(const engine::Object* owner, ProgressToast toast) {
    toastOwner_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(owner));
    toast_ = std::move(toast);
}

void WeeklyRewardManager::ClearProgressToast(const engine::Object* owner) {
    // A toast that goes late must not clear the one that has since replaced it.
    if (toastOwner_.Get() != owner) return;
    toastOwner_ = {};
    toast_ = nullptr;
}

void WeeklyRewardManager::OnPreGameplayLoad() {
    auto* game = frame::GameManager::Instance();
    if (!game) return;
    // The callback runs later, when the manager may be gone, so it holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<WeeklyRewardManager> self(this);
    game->OnGameplayUILoad([self] {
        auto* manager = self.Get();
        auto* time = frame::TimeManager::Instance();
        if (!manager || !time) return;
        time->RegisterTimerTickEvent(manager, &WeeklyRewardManager::OnTimerTick);
        time->RegisterOnTimerPause(manager, &WeeklyRewardManager::OnGameResume);
    });
}

void WeeklyRewardManager::OnPreMetaLoad() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &WeeklyRewardManager::OnTimerTick);
        time->DeregisterOnTimerPause(this, &WeeklyRewardManager::OnGameResume);
    }
}

void WeeklyRewardManager::OnTimerTick(DateTime now) {
    if (!playerData) return;
    // The tick brings the game clock's wall time; the week's end is an instant.
    const DateTime nowUtc = now - frame::TimeManager::UserTimeZoneOffSet();
    const int64_t remaining = (playerData->endTime - nowUtc).Ticks() / TimeSpan::TicksPerSecond;
    if (remaining <= 0) UpdatePlayerData();
}

void WeeklyRewardManager::OnGameResume(bool paused, TimeSpan) {
    // The week may have ended during the pause, so the check is made at once on resuming.
    if (!paused && IsActive()) OnTimerTick(frame::TimeManager::Now());
}

void WeeklyRewardManager::SaveData() {
    if (!playerData) return;
    // Made at the end of the frame (several changes of one frame are written once); the manager writes a
    // waiting text when it goes, so the producer never outlives it.
    frame::PlayerPrefsHelper::SetStringAtFrameEnd(RECORD_KEY, [this] { return platform::ToJsonText(*playerData); });
}

void WeeklyRewardManager::OnManagerDestroy() {
    // The waiting text is produced from playerData through this, so it has to be written while the
    // manager still exists. The call after it takes the timer handlers off.
    frame::PlayerPrefsHelper::WritePending(RECORD_KEY);
    OnPreMetaLoad();
}

}  // namespace dunmere::orders
