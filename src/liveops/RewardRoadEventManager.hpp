// RewardRoadEventManager runs the reward road, a recurring live event: while a cycle runs, merges and
// served orders earn points by the tier of their items; the points fill a road of steps, each step paying
// its reward the moment it is reached, and fly as tokens to the road's icon on the board, which shows the
// progress when they land. Cycles follow a schedule from a reference date and alternate between two themes.
// The cycle's record is kept under "RewardRoadPrefs".
//
// Life cycle: its first frame loads the record, works out the cycle and starts it when it runs (or waits for
// the unlock level), then reports loaded whatever the content, the schedule or the record hold. A content,
// schedule or record that cannot be used leaves the road off with a log line.
#pragma once

#include <map>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Event.hpp"
#include "engine/Math.hpp"
#include "frame/FirstFrameManager.hpp"
#include "liveops/road/RewardRoadData.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::orders {
struct BaseTaskTriggerData;
}

namespace dunmere::liveops {

namespace ui {
class RewardRoadInMetaIcon;
class RewardRoadInGameIcon;
class RewardRoadView;
class RewardRoadPlayView;
class RewardRoadEventTokenAnimation;
}  // namespace ui

class RewardRoadEventManager : public frame::FirstFrameManager<RewardRoadEventManager> {
public:
    // The views of one theme, made the first time the theme runs in a launch and kept for its life (the
    // board icon is made anew at each board visit and goes with the board).
    struct ThemeData {
        engine::Ref<ui::RewardRoadInMetaIcon> inMetaIcon;
        engine::Ref<ui::RewardRoadInGameIcon> inGameIcon;
        engine::Ref<ui::RewardRoadView> rewardRoadView;
        engine::Ref<ui::RewardRoadPlayView> roadPlayView;
        engine::Ref<ui::RewardRoadEventTokenAnimation> eventTokenAnimation;
    };

    static constexpr double ANNOUNCE_DELAY_SECONDS = 1.0;
    static constexpr double END_DELAY_SECONDS = 1.0;
    static constexpr double CHEST_CLAIM_DELAY_SECONDS = 0.5;

    // --- Scene data ---
    RewardRoadContent content = RewardRoadContent::LoadContent();
    RewardRoadProgressData playerData;
    platform::DateTime eventStartTime, eventEndTime;

    // --- State ---
    const RewardRoadEventData* EventData() const { return content.Theme(playerData.themeId); }
    int ThemeId() const { return playerData.themeId; }
    int LevelIndex() const { return playerData.levelIndex; }
    bool IsCompleted() const { return playerData.isCompleted; }
    int EarnedPoints() const { return playerData.earnedPoints; }
    platform::DateTime EndTime() const { return eventEndTime; }
    // Switched on, and the player's level reaches the unlock level.
    bool IsEventActive() const;
    // Active, inside the cycle (start excluded), and the road not completed; false while the road is off.
    bool IsEventRunning() const;
    static bool IsLocked(int level);
    static bool IsCoreGamePlay();
    bool IsEventStaredButNotEnded() const { return playerData.isStarted && !playerData.isEnded; }
    const RewardRoadEventTargetData* GetCurrentEventTargetData() const;
    // The theme's views, made first when missing (none while the town is not there to hold them).
    ThemeData* GetThemeDataById(int themeId);
    ui::RewardRoadInGameIcon* GetInGameIcon(int themeId);
    ui::RewardRoadInMetaIcon* GetInMetaIcon(int themeId);
    ui::RewardRoadView* GetRewardRoadView(int themeId);
    ui::RewardRoadPlayView* GetRewardRoadPlayView(int themeId);
    ui::RewardRoadEventTokenAnimation* GetEventTokenAnimation(int themeId);
    // Where the tokens land: the current theme's board icon (none off the board).
    engine::Transform* GetAnimationEndTransform();

    // --- Points ---
    int GetOrderEventPoints(const std::vector<board::ItemId>& orderItems) const;
    int GetMergeEventPoints(const std::vector<board::ItemId>& items) const;

    // --- Called from the board and the views ---
    // The merge's tokens fly from the position to the board icon; the icon shows the progress when the first lands.
    void PlayTokenCollectAnimation(const std::vector<board::ItemId>& itemIds, bool isLargeScaleToken, engine::Vec3 startPosition);
    // A served order's large token travels from its card to the screen's middle and bursts into tokens.
    void PlayTokenCenterCollectAnimation(const std::vector<board::ItemId>& itemIds, engine::Vec3 startPosition);
    // Actions run once when the road ends (the order cards' badges hide); one per owner.
    void RegisterOnEndEvent(const engine::Object* owner, std::function<void()> action);
    void UnRegisterOnEndEvent(const engine::Object* owner);
    void ShowRewardRoadView();
    void ShowRewardRoadPlayView(bool isAreaSequenceRunning);
    // The board icon catches up with the points: after the tokens have landed.
    void AddProgressToEventIfNeeded();
    void EndEvent();

protected:
    void OnFirstFrame() override;

private:
    void Initialize();
    bool LoadEventData();
    bool SetDateTimeAccordingToData();
    RewardRoadProgressData NewRecord(int runCount, int themeId) const;
    void OnLevelChange(int level);
    void StartEvent(bool isLevelChange);
    void SetupUI(int themeId);
    void EventAnnounced(bool isLevelChange);
    void SetTimer();
    void ShowEventUI();
    void RegisterToTaskEngine();
    void DeregisterToTaskEngine();
    void OnPreGameplayLoad();
    void OnGameplayUILoad();
    void OnPostGameplay();
    void OnUnlockSequenceEnd();
    void OnTimerTick(platform::DateTime now);
    void UpdateProgressByMerge(const orders::BaseTaskTriggerData& trigger);
    void UpdateProgressByOrderServe(const orders::BaseTaskTriggerData& trigger);
    void AddPoints(int points);
    void OnCurrentFillbarFillEnd();
    void TriggerEndActions();
    void ResetEvent();
    void SaveData();

    std::map<int, ThemeData> runningThemeData;
    engine::Event<> onEndActions;
    std::vector<RewardRoadEventTargetData> justCompletedTargets;
    bool canPlayTokenCollectAnimation = false;
    bool isOff_ = false;       // the content, the schedule or the record could not be used this launch
    int initializeDepth_ = 0;  // a reset starts the next cycle from inside the end of the last
};

}  // namespace dunmere::liveops
