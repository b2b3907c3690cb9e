/*
 * Books the points of merges and served orders into a saved record at once, and lets the icon,
 * toasts and reward animations catch up later. Initialize loads the record, fits it to the
 * schedule and calls StartEvent, which builds the views and subscribes to the timer, the game's
 * load events and the task engine. Task triggers reach AddPoints, which pays the steps and queues
 * them in justCompletedTargets; landing tokens call AddProgressToEventIfNeeded, which shows and
 * empties that queue. EndEvent, called by the timer or after the last step, takes the display down
 * and may lead back into Initialize through ResetEvent.
 */
#include "liveops/RewardRoadEventManager.hpp"

#include <spdlog/spdlog.h>

#include "board/ui/GameplayUIManager.hpp"
#include "data/RemoteTuning.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/currency/XP.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/LiveEventSchedule.hpp"
#include "liveops/ui/EventInfoView.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"
#include "liveops/ui/RewardRoadInGameIcon.hpp"
#include "liveops/ui/RewardRoadInMetaIcon.hpp"
#include "liveops/ui/RewardRoadPlayView.hpp"
#include "liveops/ui/RewardRoadView.hpp"
#include "liveops/ui/RewardRoadViews.hpp"
#include "orders/OrderManager.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::liveops {

using frame::PrefsConstant;
using platform::DateTime;

namespace {
const data::RewardRoadConfigData& Config() { return data::RemoteAsset<data::RewardRoadConfigData>(); }
// Without a level currency the level counts as 0, which leaves the road locked for any unlock
// level above 1.
int StoredLevel() {
    const auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}
DateTime Now() { return frame::TimeManager::Now(); }
constexpr const char* UNLOCK_SEQUENCE_KEY = "RewardRoadEventManager";
constexpr const char* PRE_GAMEPLAY_KEY = "RewardRoadPreGameplay";
constexpr const char* POST_GAMEPLAY_KEY = "RewardRoadPostGameplay";
constexpr const char* PRE_META_KEY = "RewardRoadPreMeta";
// A reset starts the next cycle, which can only end again a cycle later; more than this would mean a
// schedule that keeps ending at once.
constexpr int MAX_INITIALIZE_DEPTH = 2;

orders::ui::GameOrderViews* OrderStrip() {
    auto* orders = orders::OrderManager::Instance();
    return orders ? orders->gameOrderViews.Get() : nullptr;
}
}  // namespace

// --- State ---

bool RewardRoadEventManager::IsEventActive() const { return Config().isEnable && !IsLocked(StoredLevel()); }

// Both bounds are strict, so the road does not run at the exact start or end moment. Completing
// the road also makes this false, though the cycle's dates still go on.
bool RewardRoadEventManager::IsEventRunning() const {
    if (isOff_ || !IsEventActive()) return false;
    const DateTime now = Now();
    return eventStartTime < now && now < eventEndTime && !playerData.isCompleted;
}

// The stored level is compared one higher. With an unlock level of 5, a stored 3 gives 4 < 5 and
// is locked, while a stored 4 gives 5 < 5 and is open.
bool RewardRoadEventManager::IsLocked(int level) { return level + 1 < Config().unlockLevel; }

bool RewardRoadEventManager::IsCoreGamePlay() {
    const auto* game = frame::GameManager::Instance();
    return game && game->IsGameplayRunning();
}

const RewardRoadEventTargetData* RewardRoadEventManager::GetCurrentEventTargetData() const {
    const RewardRoadEventData* theme = EventData();
    return theme ? theme->GetEventTargetData(playerData.levelIndex) : nullptr;
}

// The id is mapped to a playable theme first, so that the lookup uses the same key SetupUI stores
// under. The result is null when SetupUI could not build the views. The pointer leads into a
// std::map, so adding another theme later does not invalidate it.
RewardRoadEventManager::ThemeData* RewardRoadEventManager::GetThemeDataById(int themeId) {
    themeId = content.PlayableTheme(themeId);
    if (!runningThemeData.contains(themeId)) SetupUI(themeId);
    const auto it = runningThemeData.find(themeId);
    return it == runningThemeData.end() ? nullptr : &it->second;
}

ui::RewardRoadInGameIcon* RewardRoadEventManager::GetInGameIcon(int themeId) {
    auto* set = GetThemeDataById(themeId);
    return set ? set->inGameIcon.Get() : nullptr;
}
ui::RewardRoadInMetaIcon* RewardRoadEventManager::GetInMetaIcon(int themeId) {
    auto* set = GetThemeDataById(themeId);
    return set ? set->inMetaIcon.Get() : nullptr;
}
ui::RewardRoadView* RewardRoadEventManager::GetRewardRoadView(int themeId) {
    auto* set = GetThemeDataById(themeId);
    return set ? set->rewardRoadView.Get() : nullptr;
}
ui::RewardRoadPlayView* RewardRoadEventManager::GetRewardRoadPlayView(int themeId) {
    auto* set = GetThemeDataById(themeId);
    return set ? set->roadPlayView.Get() : nullptr;
}
ui::RewardRoadEventTokenAnimation* RewardRoadEventManager::GetEventTokenAnimation(int themeId) {
    auto* set = GetThemeDataById(themeId);
    return set ? set->eventTokenAnimation.Get() : nullptr;
}

engine::Transform* RewardRoadEventManager::GetAnimationEndTransform() {
    auto* icon = GetInGameIcon(ThemeId());
    return icon ? icon->TokenTransform() : nullptr;
}

// --- Points ---

int RewardRoadEventManager::GetOrderEventPoints(const std::vector<board::ItemId>& orderItems) const {
    return RewardRoadContent::SumPoints(content.orderTierWisePoints, orderItems);
}

int RewardRoadEventManager::GetMergeEventPoints(const std::vector<board::ItemId>& items) const {
    return RewardRoadContent::SumPoints(content.mergeWisePoints, items);
}

void RewardRoadEventManager::PlayTokenCollectAnimation(const std::vector<board::ItemId>& itemIds, bool isLargeScaleToken,
                                                       engine::Vec3 startPosition) {
    // The flag is raised by AddPoints, so no token flies before some points have been booked. The
    // points here only drive the display; the record is not changed.
    if (!canPlayTokenCollectAnimation || !GetInGameIcon(ThemeId())) return;
    const int points = GetMergeEventPoints(itemIds);
    const RewardRoadEventData* theme = EventData();
    auto* host = GetEventTokenAnimation(ThemeId());
    if (points <= 0 || !theme || !host) return;
    // The landing callback runs later, so it holds a Ref and checks it instead of capturing a bare
    // this.
    engine::Ref<RewardRoadEventManager> self(this);
    host->PlayTokenCollectAnimation(theme->tokenSprite, points, host->FromBoardWorld(startPosition), isLargeScaleToken, [self] {
        if (auto* manager = self.Get()) manager->AddProgressToEventIfNeeded();
    });
}

void RewardRoadEventManager::PlayTokenCenterCollectAnimation(const std::vector<board::ItemId>& itemIds, engine::Vec3 startPosition) {
    if (!canPlayTokenCollectAnimation || !GetInGameIcon(ThemeId())) return;
    // Orders are summed from their own tier table, not the merge table. Unlike the merge's tokens,
    // the start position is passed on without the conversion from board coordinates.
    const int points = GetOrderEventPoints(itemIds);
    const RewardRoadEventData* theme = EventData();
    auto* host = GetEventTokenAnimation(ThemeId());
    if (points <= 0 || !theme || !host) return;
    engine::Ref<RewardRoadEventManager> self(this);
    host->PlayTokenCenterAnimation(theme->tokenSprite, points, startPosition, [self] {
        if (auto* manager = self.Get()) manager->AddProgressToEventIfNeeded();
    });
}

void RewardRoadEventManager::RegisterOnEndEvent(const engine::Object* owner, std::function<void()> action) {
    // The first action of an owner wins: a second one is dropped until the owner unregisters or
    // the end of the road clears the list.
    if (!onEndActions.Contains(owner, "end")) onEndActions.Register(owner, "end", std::move(action));
}

void RewardRoadEventManager::UnRegisterOnEndEvent(const engine::Object* owner) { onEndActions.Unregister(owner, "end"); }

void RewardRoadEventManager::ShowRewardRoadView() {
    if (auto* view = GetRewardRoadView(ThemeId())) view->Show();
}

void RewardRoadEventManager::ShowRewardRoadPlayView(bool isAreaSequenceRunning) {
    // When the area's unlock sequence led here, its callback is removed first, so that a later
    // sequence does not open the view again.
    if (isAreaSequenceRunning)
        if (auto* area = town::AreaManager::Instance()) area->UnregisterOnUnlockSequenceEnd(UNLOCK_SEQUENCE_KEY);
    if (auto* view = GetRewardRoadPlayView(ThemeId())) view->Show();
}

// --- Start-up ---

void RewardRoadEventManager::OnFirstFrame() {
    // Both events' info buttons open the one info popup, whether or not the road runs.
    ui::ConnectEventInfo();
    Initialize();
}

void RewardRoadEventManager::Initialize() {
    // EndEvent can reach Initialize again through ResetEvent. One nested call is let through; a
    // third level is refused and the road goes off, which breaks an endless loop of ending and
    // starting.
    if (initializeDepth_ >= MAX_INITIALIZE_DEPTH) {
        spdlog::error("The reward road ended its cycle again as it started; it stays off until the next launch");
        isOff_ = true;
        return;
    }
    ++initializeDepth_;
    // The destructor lowers the depth on every way out below, so an early return cannot leave the
    // counter raised.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{initializeDepth_};
    isOff_ = false;
    // The record has to be loaded first, because fitting it to the schedule compares its saved
    // start with the cycle's and may replace it.
    if (!LoadEventData() || !SetDateTimeAccordingToData()) {
        isOff_ = true;
        return;
    }
    // While the player is below the unlock level nothing is started; only the level is watched,
    // and OnLevelChange takes over from there.
    if (IsLocked(StoredLevel())) {
        if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &RewardRoadEventManager::OnLevelChange);
        return;
    }
    if (IsEventRunning()) StartEvent(false);
}

// The start date is taken from the member, so whoever wants the record to carry a new cycle's
// start must set eventStartTime before calling.
RewardRoadProgressData RewardRoadEventManager::NewRecord(int runCount, int themeId) const {
    RewardRoadProgressData record;
    record.runCount = runCount;
    record.themeId = content.PlayableTheme(themeId);
    record.eventStartTime = eventStartTime;
    return record;
}

bool RewardRoadEventManager::LoadEventData() {
    const std::string key = PrefsConstant::RewardRoadPrefs;
    // The configured theme is checked before the save is touched, so unusable content returns
    // without changing the stored record.
    const RewardRoadEventData* theme = content.Theme(Config().themeId);
    if (!theme || theme->eventTargetDatas.empty()) {
        spdlog::error("The reward road's content has no road for theme {} or {}; the road stays off", Config().themeId,
                      RewardRoadContent::FALLBACK_THEME);
        return false;
    }
    // An empty text means nothing has been saved yet, so this is run 1. It is handled ahead of the
    // load, and the new record is stored at once.
    if (frame::PlayerPrefsHelper::GetString(key).empty()) {
        playerData = NewRecord(1, Config().themeId);
        SaveData();
        return true;
    }
    auto loaded = frame::SavedRecord::Load<RewardRoadProgressData>(key, "The saved reward road", key + "_Backup");
    // A backup key in the result marks a save that did not read. A fresh record is written over
    // the main key, yet the function still returns false, so this launch plays no road.
    if (!loaded.backupKey.empty()) {
        // Kept aside by the load: the next launch starts the cycle afresh instead of guessing at the steps paid.
        spdlog::error("The saved reward road does not read (kept under {}); the road stays off until the next launch",
                      loaded.backupKey);
        playerData = NewRecord(1, Config().themeId);
        SaveData();
        return false;
    }
    playerData = std::move(loaded.record);
    if (playerData.themeId != content.PlayableTheme(playerData.themeId)) {
        spdlog::warn("The saved reward road plays theme {}, which the content does not have; theme {} is played",
                     playerData.themeId, RewardRoadContent::FALLBACK_THEME);
        playerData.themeId = RewardRoadContent::FALLBACK_THEME;
    }
    // The check at the top covered the configured theme; the record may play the other one, so its
    // own road is tested too.
    if (const RewardRoadEventData* own = EventData(); !own || own->eventTargetDatas.empty()) {
        spdlog::error("The reward road's theme {} has no steps; the road stays off", playerData.themeId);
        return false;
    }
    return true;
}

bool RewardRoadEventManager::SetDateTimeAccordingToData() {
    const auto& config = Config();
    const auto cycle = LiveEventSchedule::Cycle("The reward road", config.referenceDate, config.duration, config.eventInterval, Now());
    if (!cycle) return false;
    // Both dates are set before NewRecord is called below, since it copies eventStartTime into the
    // new record.
    std::tie(eventStartTime, eventEndTime) = *cycle;
    // A different start means the saved cycle is over. An announced record is replaced: run 3 on
    // theme 1 becomes run 4 on theme 2. A record not yet announced keeps its run and theme and
    // merely moves to the new start, so a cycle the player was not told about does not count as a
    // run.
    if (playerData.eventStartTime != eventStartTime && playerData.isAnnounced)
        playerData = NewRecord(playerData.runCount + 1, playerData.themeId == 1 ? 2 : 1);
    playerData.eventStartTime = eventStartTime;
    SaveData();
    return true;
}

void RewardRoadEventManager::OnLevelChange(int level) {
    if (IsLocked(level)) return;
    // The watch is dropped as soon as the level is high enough, so further level changes do not
    // start the road again.
    if (auto* playerLevel = frame::DataManager::Level()) playerLevel->RemoveOnCurrencyChangeEvent(this, &RewardRoadEventManager::OnLevelChange);
    if (IsEventRunning()) StartEvent(true);
}

void RewardRoadEventManager::StartEvent(bool isLevelChange) {
    // Saved only on the first start of a record; later launches within the same cycle find the
    // flag set and go on to rebuild views and subscriptions.
    if (!playerData.isStarted) {
        playerData.isStarted = true;
        SaveData();
    }
    // The views come before the announcement and the icon, which both rely on them. The timer, the
    // game hooks and the task engine are subscribed anew at each start.
    SetupUI(ThemeId());
    EventAnnounced(isLevelChange);
    SetTimer();
    ShowEventUI();
    if (auto* game = frame::GameManager::Instance()) {
        engine::Ref<RewardRoadEventManager> self(this);
        game->RegisterOnPreGameplayLoad(this, PRE_GAMEPLAY_KEY, [self] {
            if (auto* manager = self.Get()) manager->OnPreGameplayLoad();
        });
    }
    RegisterToTaskEngine();
    if (auto* game = frame::GameManager::Instance()) {
        engine::Ref<RewardRoadEventManager> self(this);
        game->RegisterOnPreMetaLoad(this, PRE_META_KEY, [self] {
            // Tokens fly to the board's icon only: leaving the board ends them, each display run once.
            if (auto* manager = self.Get())
                for (auto& [id, set] : manager->runningThemeData)
                    if (auto* host = set.eventTokenAnimation.Get()) host->CancelFlights();
        });
    }
    // A start on the board (the session's first screen) shows the board icon now.
    if (IsCoreGamePlay() && board::ui::GameplayUIManager::Instance()) OnGameplayUILoad();
}

void RewardRoadEventManager::SetupUI(int themeId) {
    themeId = content.PlayableTheme(themeId);
    // A theme's views are built once; a second build would add another icon and more views to the
    // town.
    if (runningThemeData.contains(themeId)) return;
    const RewardRoadEventData* theme = content.Theme(themeId);
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    // Nothing is stored on this path, so the next GetThemeDataById tries again once the town's
    // screen exists.
    if (!theme || !registry || !home) {
        spdlog::warn("The reward road has no town screen to show on");
        return;
    }
    ThemeData set = ui::RewardRoadViews::BuildTheme(*registry, *home, *theme);
    if (auto* icon = set.inMetaIcon.Get()) home->AddLeftSideIcon(icon->gameObject());
    registry->AddInChild(set.rewardRoadView.Get());
    registry->AddInChild(set.roadPlayView.Get());
    // The token host is moved under the effects view and stretched over it. Without that view it
    // stays where BuildTheme put it.
    if (auto* host = set.eventTokenAnimation.Get()) {
        if (auto* vfx = registry->GetView<economy::ui::VFXViewRevamp>()) {
            host->gameObject().SetParent(&vfx->gameObject());
            if (auto* rect = engine::ui::RectTransform::Of(host->gameObject())) rect->Stretch();
        }
    }
    runningThemeData[themeId] = set;
}

void RewardRoadEventManager::EventAnnounced(bool isLevelChange) {
    // The flag belongs to the record, so each record is announced once, even across launches.
    if (playerData.isAnnounced) return;
    playerData.isAnnounced = true;
    if (auto* game = frame::GameManager::Instance()) {
        engine::Ref<RewardRoadEventManager> self(this);
        game->RegisterOnPostGameplayLoad(this, POST_GAMEPLAY_KEY, [self] {
            if (auto* manager = self.Get()) manager->OnPostGameplay();
        });
    }
    // Only a player who unlocks the road during play gets the play view. After one second the area
    // is asked whether its unlock sequence can play; if so, the view waits for the sequence's end,
    // otherwise it opens after one more second, two in all.
    if (isLevelChange) {
        engine::Ref<RewardRoadEventManager> self(this);
        // The Ref is passed as a parameter, not captured: a coroutine keeps copies of its
        // parameters, while the captures would be gone with the temporary lambda once it first
        // suspends.
        StartRoutine([](engine::Ref<RewardRoadEventManager> self) -> engine::Routine {
            co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
            auto* area = town::AreaManager::Instance();
            if (area && area->CanPlayAreaUnlockSequence()) {
                area->RegisterOnUnlockSequenceEnd(UNLOCK_SEQUENCE_KEY, [self] {
                    if (auto* manager = self.Get()) manager->OnUnlockSequenceEnd();
                });
                co_return;
            }
            co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
            if (auto* manager = self.Get()) manager->ShowRewardRoadPlayView(false);
        }(self));
    }
    SaveData();
}

void RewardRoadEventManager::OnUnlockSequenceEnd() { ShowRewardRoadPlayView(true); }

void RewardRoadEventManager::OnPostGameplay() {
    // Unregistering first makes this a one-time showing, not one on every later load.
    if (auto* game = frame::GameManager::Instance()) game->UnregisterOnPostGameplayLoad(this, POST_GAMEPLAY_KEY);
    ShowRewardRoadView();
}

void RewardRoadEventManager::SetTimer() {
    if (auto* time = frame::TimeManager::Instance()) time->RegisterTimerTickEvent(this, &RewardRoadEventManager::OnTimerTick);
}

void RewardRoadEventManager::ShowEventUI() {
    if (auto* icon = GetInMetaIcon(ThemeId())) icon->ShowIcon();
    // From the second run on, the road view opens at each start; in the first run only the
    // announcement brings it up.
    if (playerData.runCount > 1) ShowRewardRoadView();
}

void RewardRoadEventManager::RegisterToTaskEngine() {
    auto* tasks = orders::TaskEngine::Instance();
    if (!tasks) return;
    // The engine keeps duplicates: a second start in one launch must not count each merge twice.
    DeregisterToTaskEngine();
    tasks->RegisterAction(orders::TaskId::MergeItem, this, &RewardRoadEventManager::UpdateProgressByMerge);
    tasks->RegisterAction(orders::TaskId::ServeOrder, this, &RewardRoadEventManager::UpdateProgressByOrderServe);
}

void RewardRoadEventManager::DeregisterToTaskEngine() {
    auto* tasks = orders::TaskEngine::Instance();
    if (!tasks) return;
    tasks->DeregisterAction(orders::TaskId::MergeItem, this, &RewardRoadEventManager::UpdateProgressByMerge);
    tasks->DeregisterAction(orders::TaskId::ServeOrder, this, &RewardRoadEventManager::UpdateProgressByOrderServe);
}

// --- Board ---

void RewardRoadEventManager::OnPreGameplayLoad() {
    auto* game = frame::GameManager::Instance();
    if (!game) return;
    engine::Ref<RewardRoadEventManager> self(this);
    // Before each board load this asks to be called when the board's UI is there, because the icon
    // needs that UI as its parent.
    game->OnGameplayUILoad([self] {
        if (auto* manager = self.Get()) manager->OnGameplayUILoad();
    });
}

void RewardRoadEventManager::OnGameplayUILoad() {
    if (!IsEventRunning() || !playerData.isStarted || playerData.isEnded) return;
    const RewardRoadEventData* theme = EventData();
    // The set is kept between board visits while its board icon is not, so each visit fills
    // inGameIcon with a newly built one.
    auto* set = GetThemeDataById(ThemeId());
    auto* registry = board::ui::GameplayUIManager::Instance();
    auto* strip = OrderStrip();
    if (!theme || !set || !registry || !strip) return;
    if (set->inGameIcon) return;  // already on this board
    auto& icon = ui::RewardRoadViews::BuildInGameIcon(registry->gameObject(), *theme);
    set->inGameIcon = &icon;
    icon.ShowIcon();
    strip->AddEventIcon(icon.transform());
}

// --- Countdown and end ---

void RewardRoadEventManager::OnTimerTick(DateTime now) {
    // The road ends once less than a full second is left: with 1.0 seconds to go it runs on, with
    // 0.4 it ends.
    if ((eventEndTime - now).TotalSeconds() >= 1) return;
    // The tick is dropped before EndEvent, because a start from inside EndEvent registers it again
    // and a later removal would take that away.
    if (auto* time = frame::TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &RewardRoadEventManager::OnTimerTick);
    EndEvent();
}

void RewardRoadEventManager::EndEvent() {
    // Everything that shows the ending theme comes before ResetEvent, which can switch playerData
    // to the other theme; after that ThemeId would name the wrong icons and view.
    TriggerEndActions();
    DeregisterToTaskEngine();
    if (IsCoreGamePlay()) {
        if (auto* icon = GetInGameIcon(ThemeId())) icon->HideIcon();
        if (auto* strip = OrderStrip()) strip->RemoveEventIcon();
    }
    if (auto* icon = GetInMetaIcon(ThemeId())) icon->HideIcon();
    ShowRewardRoadView();
    ResetEvent();
    SaveData();
}

void RewardRoadEventManager::TriggerEndActions() {
    // The list is emptied after the run, so an action runs for one end only and owners must
    // register again for the next cycle.
    onEndActions.Invoke();
    onEndActions.Clear();
}

void RewardRoadEventManager::ResetEvent() {
    // An end can come before the end date, from the timer's last second or from a completed road.
    // The record then stays as it is, so a completed road remains completed for the rest of its
    // cycle, and SetDateTimeAccordingToData replaces it once the schedule gives another start.
    if (!(Now() > eventEndTime)) return;
    // The finished run is counted and the theme flips between 1 and 2. Initialize then works out
    // the dates again and writes the new start into the record.
    playerData = NewRecord(playerData.runCount + 1, playerData.themeId == 1 ? 2 : 1);
    SaveData();
    Initialize();
}

// --- Points from the task engine ---

void RewardRoadEventManager::UpdateProgressByMerge(const orders::BaseTaskTriggerData& trigger) {
    const auto* merge = dynamic_cast<const orders::MergeTaskTriggerData*>(&trigger);
    if (!merge) return;
    const auto it = content.mergeWisePoints.find(merge->itemId.tier);
    // A tier missing from the table earns nothing and leaves both the record and the token flag
    // untouched.
    if (it == content.mergeWisePoints.end()) return;
    AddPoints(it->second);
}

void RewardRoadEventManager::UpdateProgressByOrderServe(const orders::BaseTaskTriggerData& trigger) {
    const auto* serve = dynamic_cast<const orders::OrderServeTaskTriggerData*>(&trigger);
    // Triggers of another type, or without an item list, are ignored.
    if (!serve || !serve->orderItems) return;
    AddPoints(GetOrderEventPoints(*serve->orderItems));
}

// Points beyond a step's target carry over, so one call can pay several steps. With targets 10, 20
// and 30 and 8 points earned, adding 25 gives 33: the first step leaves 23, the second leaves 3,
// and the road stands at index 2 with 3 points.
void RewardRoadEventManager::AddPoints(int points) {
    const RewardRoadEventData* theme = EventData();
    if (!theme || theme->eventTargetDatas.empty() || playerData.isCompleted) return;
    // Set after the completed check, so once the road is done a late trigger cannot let tokens fly
    // again.
    canPlayTokenCollectAnimation = true;
    playerData.earnedPoints += points;
    // Each pass pays one step and moves to the next; the road's length bounds it.
    const RewardRoadEventTargetData* step = theme->GetEventTargetData(playerData.levelIndex);
    while (step && playerData.earnedPoints >= step->targetPoints) {
        // A copy is queued for the display, while the reward itself is given right here. The
        // animation and toast follow when the tokens land, so the payment does not depend on them.
        justCompletedTargets.push_back(*step);
        step->GiveReward();
        if (step->targetReward)
            services::ResourceAnalytics::ResourceEvent_Source(*step->targetReward, services::ResourceEventItemType::LiveOps,
                                                              services::ResourceSourceItemId::RewardRoad);
        ++playerData.levelIndex;
        playerData.earnedPoints -= step->targetPoints;
        // After the last step the road is both completed and ended. The task engine is left at
        // once, and the record is saved before the early return, which skips the save below.
        if (playerData.levelIndex >= theme->StepCount()) {
            playerData.isCompleted = true;
            playerData.isEnded = true;
            DeregisterToTaskEngine();
            SaveData();
            return;
        }
        step = theme->GetEventTargetData(playerData.levelIndex);
    }
    SaveData();
}

// --- Progress display ---

void RewardRoadEventManager::AddProgressToEventIfNeeded() {
    auto* icon = GetInGameIcon(ThemeId());
    const RewardRoadEventTargetData* step = GetCurrentEventTargetData();
    if (icon) icon->PlayWobbleAnimation();
    // No step was finished, so the bar just moves to the booked points. Off the board there is no
    // bar to move.
    if (justCompletedTargets.empty()) {
        if (IsCoreGamePlay() && icon && step) icon->UpdateFillbar(playerData.earnedPoints, *step, {});
        return;
    }
    engine::Ref<RewardRoadEventManager> self(this);
    auto onFilled = [self] {
        if (auto* manager = self.Get()) manager->OnCurrentFillbarFillEnd();
    };
    // AddPoints sets both flags together on the last step. The bar is filled to its target, and
    // EndEvent follows one second later, leaving time for the final toast and reward.
    if (playerData.isCompleted && playerData.isEnded) {
        canPlayTokenCollectAnimation = false;
        if (icon && step)
            icon->UpdateFillbar(step->targetPoints, *step, onFilled);
        else
            OnCurrentFillbarFillEnd();
        if (auto* runner = frame::CoroutineRunner::Instance())
            runner->Wait(END_DELAY_SECONDS, [self] {
                if (auto* manager = self.Get()) manager->EndEvent();
            });
        return;
    }
    // When several steps were finished at once, the bar fills for the first of them only;
    // OnCurrentFillbarFillEnd then handles the whole queue. Without an icon it is called directly,
    // so the rewards are still shown.
    if (icon)
        icon->FillCurrentTargetProgress(justCompletedTargets.front(), onFilled);
    else
        OnCurrentFillbarFillEnd();
}

void RewardRoadEventManager::OnCurrentFillbarFillEnd() {
    auto* icon = GetInGameIcon(ThemeId());
    if (!justCompletedTargets.empty()) {
        const RewardRoadEventTargetData last = justCompletedTargets.back();
        // Every finished step plays its reward, but a single toast appears, with the text of the
        // last one.
        for (const auto& done : justCompletedTargets)
            if (done.targetReward) done.targetReward->PlayAnimation(icon ? icon->RewardTransform() : nullptr, true);
        const RewardRoadEventData* theme = EventData();
        const bool isGrand = theme && !theme->eventTargetDatas.empty() &&
                             playerData.levelIndex >= theme->StepCount() && playerData.isCompleted;
        // A visible icon shows the toast itself. Otherwise the token host shows it, at the icon's
        // token position if there is an icon and at its own position if not.
        if (icon && icon->IsIconVisible()) {
            icon->TargetCompleteToast(last.toastText, isGrand);
        } else if (auto* host = GetEventTokenAnimation(ThemeId())) {
            engine::Transform* landing = icon ? icon->TokenTransform() : nullptr;
            host->PlayTargetCompleteToastAnimation(landing ? landing->position() : host->transform().position(), last.toastText,
                                                   isGrand, {});
        }
        // Emptied here so that the next token to land does not replay these rewards. The chest
        // claim follows half a second later.
        justCompletedTargets.clear();
        if (auto* runner = frame::CoroutineRunner::Instance())
            runner->Wait(CHEST_CLAIM_DELAY_SECONDS, [] {
                if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
            });
    }
    // The index has already moved on, so the bar now shows the carried points against the next
    // step, such as 3 of 30. A completed road has no next step and keeps its full bar.
    const RewardRoadEventTargetData* step = GetCurrentEventTargetData();
    if (IsCoreGamePlay() && icon && step && !playerData.isCompleted) icon->UpdateFillbar(playerData.earnedPoints, *step, {});
}

// Writes the whole record as JSON under the one key LoadEventData reads. A change to playerData
// lasts beyond the launch only if this is called after it.
void RewardRoadEventManager::SaveData() {
    frame::PlayerPrefsHelper::SetString(PrefsConstant::RewardRoadPrefs, platform::ToJsonText(playerData));
}

}  // namespace dunmere::liveops
