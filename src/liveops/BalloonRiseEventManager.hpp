// BalloonRiseEventManager runs the balloon rise, a recurring live event: while a cycle runs, every
// spawnItemInterval units of energy spent on the board bring a balloon next to the tapped source; a tapped
// balloon's tokens fly to the event's board icon and wait as pending tokens; opening the event's popup
// moves them up the ladder of milestones, each rung passed paying its rewards. The cycle ends when its
// time runs out or the last rung is paid; its balloons are then taken away and the next cycle starts on
// the schedule. The record is kept under "BalloonRisePrefs".
//
// Life cycle: its first frame loads the record, works out the running (or next) cycle and starts it when
// it runs and the player's level reaches the unlock level; it reports loaded whatever the content, the
// record or the schedule hold. A bad schedule or ladder leaves the event off with a log line.
#pragma once

#include <string>

#include "frame/FirstFrameManager.hpp"
#include "liveops/BalloonRiseEventData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::orders {
struct BaseTaskTriggerData;
}

namespace dunmere::liveops {

namespace ui {
class BalloonRiseInGameIcon;
class BalloonRiseInMetaIcon;
class BalloonRiseView;
}  // namespace ui

class BalloonRiseEventManager : public frame::FirstFrameManager<BalloonRiseEventManager> {
public:
    static constexpr double ANNOUNCE_DELAY_SECONDS = 1.0;

    // --- Scene data ---
    BalloonRiseEventData eventData = BalloonRiseEventData::LoadContent();
    platform::DateTime eventStartTime, eventEndTime;
    BalloonRisePlayerData playerData;
    engine::Ref<ui::BalloonRiseInGameIcon> inGameIcon;
    engine::Ref<ui::BalloonRiseInMetaIcon> inMetaIcon;
    engine::Ref<ui::BalloonRiseView> balloonRiseView;

    // --- State ---
    // Switched on, playable content and schedule, and the player's level reaches the unlock level.
    bool IsEventActive() const;
    // Active, within the cycle, and the record not ended.
    bool IsEventRunning() const;
    bool IsAllRewardClaimed() const;
    bool IsEventStaredButNotEnded() const { return playerData.isStarted && !playerData.isEnded; }
    static bool IsLocked(int level);
    const MileStoneData* GetCurrentMileStoneData() const;
    const MileStoneData* GetLastClaimedMileStoneData() const;
    const BalloonRiseEventData& EventData() const { return eventData; }
    int ProgressPoint() const { return playerData.progressPoint; }
    int RemainingToAdd() const { return playerData.remainingToAdd; }
    int LastClaimedMilestone() const { return playerData.lastClaimedMilestone; }
    platform::DateTime EndTime() const { return eventEndTime; }
    ui::BalloonRiseInGameIcon* InGameIcon() const;
    // Where flying tokens land: the board icon's token point (none without a board icon).
    static engine::Transform* EndAnimationTransform();
    // The popup exists and is open (a chest claim then opens over it).
    bool CanShowRewardChestView() const;

    // --- From the board ---
    // A balloon's tokens have arrived: they wait on the icon until the popup counts them.
    void OnCollectItem(int value);

    // --- From the views ---
    // Opens the popup in normal mode; from the unlock sequence's end, first leaves that sequence.
    void ShowBalloonRiseView(bool isAreaSequenceRunning);
    void GiveReward(const economy::RewardList& rewards);
    void UpdatePoint();
    void CheckForEndEvent();
    void UpdateInGameIconView();
    void SaveData();

protected:
    void OnFirstFrame() override { Initialize(); }
    void OnManagerDestroy() override;

private:
    void Initialize();
    void LoadEventData();
    bool SetDateTimeAccordingToData();
    void NewRecord(int runCount);
    void OnLevelChange(int level);
    void StartEvent(bool isLevelChange);
    void EventStart();
    void SetupUI();
    void EventAnnounced(bool isLevelChange);
    void RegisterTimerEvents();
    void UnregisterTimerEvents();
    void ShowEventUI();
    void RegisterToTaskEngine();
    void UnregisterFromTaskEngine();
    void OnPreGameplayLoad();
    void OnGameplayUILoad();
    void UpdateProgress(const orders::BaseTaskTriggerData& trigger);
    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool isPause, platform::TimeSpan pausedFor);
    void EndEvent();
    void ResetEvent();
    void ClearEventItems();
    void RemoveItemFromData(board::ItemId itemId);
    void ShowView(bool isEventEnded);

    bool scheduleOk_ = false;
    int initializeDepth_ = 0;
};

}  // namespace dunmere::liveops
