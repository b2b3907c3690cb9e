/*
 * Runs the balloon-rise event from a saved record. Initialize loads the record, works out the
 * cycle's dates and starts the event when level and clock allow. While it runs, spent energy
 * brings balloons, collected tokens wait in remainingToAdd, and GiveReward moves them into
 * progressPoint and sets the claimed rung. The timer, or CheckForEndEvent once the last rung is
 * claimed, leads to EndEvent, which hides the icons and, if the end time has passed, goes back
 * through Initialize for the next cycle. These steps share playerData and save it after changing
 * it.
 */
#include "liveops/BalloonRiseEventManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardServices.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/RewardStackView.hpp"
#include "data/RemoteTuning.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "liveops/LiveEventSchedule.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "liveops/ui/BalloonRiseInMetaIcon.hpp"
#include "liveops/ui/BalloonRiseView.hpp"
#include "liveops/ui/BalloonRiseViews.hpp"
#include "orders/TaskEngine.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::liveops {

using frame::PrefsConstant;
using platform::DateTime;

namespace {
const data::BalloonRiseConfigData& Config() { return data::RemoteAsset<data::BalloonRiseConfigData>(); }
int StoredLevel() {
    const auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}
bool IsGameplayRunning() {
    const auto* game = frame::GameManager::Instance();
    return game && game->IsGameplayRunning();
}
constexpr const char* LISTENER_KEY = "BalloonRiseEventManager";
// A reset after an end starts the next cycle, whose end lies ahead, so it never resets again; the bound
// keeps a clock that jumps about from looping.
constexpr int MAX_INITIALIZE_DEPTH = 2;
}  // namespace

// --- State -------------------------------------------------------------------------------------------

bool BalloonRiseEventManager::IsEventActive() const {
    return Config().isEnable && scheduleOk_ && eventData.IsPlayable() && !IsLocked(StoredLevel());
}

// The end time itself is outside the cycle. An ended record also stops the event, so a player who
// finishes early does not restart it within the same cycle.
bool BalloonRiseEventManager::IsEventRunning() const {
    const DateTime now = frame::TimeManager::Now();
    return IsEventActive() && eventStartTime <= now && now < eventEndTime && !playerData.isEnded;
}

// An empty ladder counts as fully claimed, so CheckForEndEvent would end such an event.
bool BalloonRiseEventManager::IsAllRewardClaimed() const {
    const MileStoneData* last = eventData.LastMileStoneData();
    return !last || playerData.lastClaimedMilestone >= last->level;
}

// The stored level is one below the level it is compared as. With unlockLevel 5, a stored 3 is
// locked (4 < 5) and a stored 4 is open.
bool BalloonRiseEventManager::IsLocked(int level) { return level + 1 < Config().unlockLevel; }

// The rung being worked towards: rung 1 while nothing is claimed, null once the last one is.
const MileStoneData* BalloonRiseEventManager::GetCurrentMileStoneData() const {
    return eventData.GetMileStoneDataByLevel(playerData.lastClaimedMilestone + 1);
}

const MileStoneData* BalloonRiseEventManager::GetLastClaimedMileStoneData() const {
    return eventData.GetMileStoneDataByLevel(playerData.lastClaimedMilestone);
}

ui::BalloonRiseInGameIcon* BalloonRiseEventManager::InGameIcon() const { return inGameIcon.Get(); }

engine::Transform* BalloonRiseEventManager::EndAnimationTransform() {
    auto* manager = Instance();
    auto* icon = manager ? manager->inGameIcon.Get() : nullptr;
    return icon ? icon->TokenTransform() : nullptr;
}

bool BalloonRiseEventManager::CanShowRewardChestView() const {
    const auto* view = balloonRiseView.Get();
    return view && view->IsActive();
}

void BalloonRiseEventManager::SaveData() {
    frame::PlayerPrefsHelper::SetString(PrefsConstant::BalloonRisePrefs, platform::ToJsonText(playerData));
}

// --- Start-up ----------------------------------------------------------------------------------------

void BalloonRiseEventManager::Initialize() {
    // StartEvent can end the cycle at once, and EndEvent can call Initialize again through
    // ResetEvent, so this call may be nested inside itself.
    if (initializeDepth_ >= MAX_INITIALIZE_DEPTH) return;
    ++initializeDepth_;
    // The record must be loaded before the dates are set, because the saved start time is compared
    // with the current cycle's.
    LoadEventData();
    scheduleOk_ = SetDateTimeAccordingToData();
    // There is no return here: IsEventRunning includes the content check, so neither the branch
    // below nor OnLevelChange can start unplayable content.
    if (!eventData.IsPlayable())
        spdlog::error("The balloon rise's content cannot run ({}); the event stays off", eventData.errors.front());
    if (IsLocked(StoredLevel())) {
        // A locked player is only watched; OnLevelChange starts the event when the unlock level is
        // reached.
        if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &BalloonRiseEventManager::OnLevelChange);
    } else if (IsEventRunning()) {
        StartEvent(false);
    }
    --initializeDepth_;
}

// Everything but the run number and start time falls back to its default, including canClearItems
// = true, so the next board load removes items left from an earlier cycle.
void BalloonRiseEventManager::NewRecord(int runCount) {
    playerData = {};
    playerData.runCount = runCount;
    playerData.eventStartTime = eventStartTime;
}

void BalloonRiseEventManager::LoadEventData() {
    const std::string key = PrefsConstant::BalloonRisePrefs;
    if (frame::PlayerPrefsHelper::GetString(key).empty()) {
        NewRecord(1);
        SaveData();
        return;
    }
    // A text that does not read is kept aside and a fresh record of the first run takes its place.
    auto loaded = frame::SavedRecord::Load<BalloonRisePlayerData>(key, "The saved balloon rise", key + "_Backup");
    playerData = std::move(loaded.record);
    // Run numbers start at 1; a saved 0 or a negative number would upset the counting and the
    // runCount > 1 test in ShowEventUI.
    if (playerData.runCount < 1) playerData.runCount = 1;
}

bool BalloonRiseEventManager::SetDateTimeAccordingToData() {
    const auto& config = Config();
    const auto cycle = LiveEventSchedule::Cycle("The balloon rise", config.referenceDate, config.duration, config.eventInterval,
                                                frame::TimeManager::Now());
    // Without a cycle the dates and the record stay untouched, and the false result keeps
    // IsEventActive false.
    if (!cycle) return false;
    eventStartTime = cycle->first;
    eventEndTime = cycle->second;
    // Only an announced run is used up by a change of cycle. If run 3 was announced and the start
    // time has moved on, run 4 begins; if it was never announced, run 3 simply takes the new start
    // time. ResetEvent makes an unannounced record before calling Initialize, so the run number is
    // not raised twice.
    if (playerData.eventStartTime != eventStartTime && playerData.isAnnounced) NewRecord(playerData.runCount + 1);
    playerData.eventStartTime = eventStartTime;
    SaveData();
    return true;
}

void BalloonRiseEventManager::OnLevelChange(int level) {
    if (IsLocked(level)) return;
    // The listener has done its work once the level is unlocked, so it is removed whether or not a
    // cycle is running now; later level changes cannot start the event a second time.
    if (auto* playerLevel = frame::DataManager::Level())
        playerLevel->RemoveOnCurrencyChangeEvent(this, &BalloonRiseEventManager::OnLevelChange);
    if (IsEventRunning()) StartEvent(true);
}

void BalloonRiseEventManager::StartEvent(bool isLevelChange) {
    // The order matters: the views must exist before the announcement or ShowEventUI can use them,
    // and the timer comes before the last steps so that a cycle already over shows no icon and
    // counts no energy.
    EventStart();
    SetupUI();
    EventAnnounced(isLevelChange);
    RegisterTimerEvents();
    // The first tick may already have ended a cycle in its last second.
    if (playerData.isEnded) return;
    ShowEventUI();
    if (auto* game = frame::GameManager::Instance())
        game->RegisterOnPreGameplayLoad(this, LISTENER_KEY, [this] { OnPreGameplayLoad(); });
    RegisterToTaskEngine();
}

void BalloonRiseEventManager::EventStart() {
    if (playerData.isStarted) return;
    playerData.isStarted = true;
    SaveData();
}

void BalloonRiseEventManager::SetupUI() {
    // A new cycle in the same launch keeps the views of the last one.
    if (!inMetaIcon || !balloonRiseView) {
        auto* registry = frame::ui::MainUIManager::Instance();
        auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
        if (!registry || !home) {
            spdlog::warn("The balloon rise has no town screen to show on");
            return;
        }
        const ui::BalloonRiseViews views = ui::BalloonRiseViews::BuildTownViews(*registry, *home);
        inMetaIcon = views.metaIcon;
        balloonRiseView = views.view;
        if (auto* icon = inMetaIcon.Get()) home->AddLeftSideIcon(icon->gameObject());
        registry->AddInChild(balloonRiseView.Get());
    }
    // This also runs for kept views, so that they are set up again for a new cycle.
    if (auto* view = balloonRiseView.Get()) view->SetView();
}

void BalloonRiseEventManager::EventAnnounced(bool isLevelChange) {
    if (playerData.isAnnounced) return;
    // The mark is set now and saved below without waiting for the delayed popup, so quitting
    // during the delay does not announce the run again. SetDateTimeAccordingToData relies on it
    // too.
    playerData.isAnnounced = true;
    // Only an unlock during play opens the popup from here, after a delay. At a normal start
    // ShowEventUI decides, and it opens the popup from the second run on.
    if (isLevelChange) {
        // The manager is passed as a parameter, not captured: the lambda is a temporary that is
        // gone after this statement, while the parameter lives in the coroutine. The reference is
        // asked again after each wait because the manager may have been destroyed meanwhile.
        StartRoutine([](engine::Ref<BalloonRiseEventManager> self) -> engine::Routine {
            co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
            auto* area = town::AreaManager::Instance();
            // If an area unlock sequence can play, the popup waits for its end so that the two do
            // not overlap. Otherwise it follows after a second delay.
            if (area && area->CanPlayAreaUnlockSequence()) {
                area->RegisterOnUnlockSequenceEnd(LISTENER_KEY, [self] {
                    if (auto* manager = self.Get()) manager->ShowBalloonRiseView(true);
                });
                co_return;
            }
            co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
            if (auto* manager = self.Get()) manager->ShowBalloonRiseView(false);
        }(engine::Ref<BalloonRiseEventManager>(this)));
    }
    SaveData();
}

void BalloonRiseEventManager::RegisterTimerEvents() {
    auto* time = frame::TimeManager::Instance();
    if (!time) return;
    // The pause listener goes first. If a tick arrives while the tick listener is being registered
    // and ends the event, OnTimerTick then removes both; in the other order the pause listener
    // would be added afterwards and stay.
    time->RegisterOnTimerPause(this, &BalloonRiseEventManager::OnGameResume);
    time->RegisterTimerTickEvent(this, &BalloonRiseEventManager::OnTimerTick);
}

void BalloonRiseEventManager::UnregisterTimerEvents() {
    auto* time = frame::TimeManager::Instance();
    if (!time) return;
    time->DeRegisterTimerTickEvent(this, &BalloonRiseEventManager::OnTimerTick);
    time->DeregisterOnTimerPause(this, &BalloonRiseEventManager::OnGameResume);
}

void BalloonRiseEventManager::ShowEventUI() {
    if (auto* icon = inMetaIcon.Get()) icon->ShowIcon();
    if (playerData.runCount > 1) ShowView(false);
}

void BalloonRiseEventManager::RegisterToTaskEngine() {
    auto* tasks = orders::TaskEngine::Instance();
    if (!tasks) return;
    // The engine keeps duplicate listeners: a second start in the same launch must not count energy twice.
    tasks->DeregisterAction(orders::TaskId::EnergySpend, this, LISTENER_KEY);
    tasks->RegisterAction(orders::TaskId::EnergySpend, this, LISTENER_KEY,
                          [this](const orders::BaseTaskTriggerData& trigger) { UpdateProgress(trigger); });
}

void BalloonRiseEventManager::UnregisterFromTaskEngine() {
    if (auto* tasks = orders::TaskEngine::Instance()) tasks->DeregisterAction(orders::TaskId::EnergySpend, this, LISTENER_KEY);
}

void BalloonRiseEventManager::ShowBalloonRiseView(bool isAreaSequenceRunning) {
    // The sequence listener serves one announcement; left in place, it would open the popup after
    // later area unlocks as well.
    if (isAreaSequenceRunning)
        if (auto* area = town::AreaManager::Instance()) area->UnregisterOnUnlockSequenceEnd(LISTENER_KEY);
    ShowView(false);
}

void BalloonRiseEventManager::ShowView(bool isEventEnded) {
    if (auto* view = balloonRiseView.Get()) view->Show(isEventEnded);
}

// --- Board -------------------------------------------------------------------------------------------

void BalloonRiseEventManager::OnPreGameplayLoad() {
    auto* game = frame::GameManager::Instance();
    if (!game) return;
    // The board screen loads later, so the callback holds a reference that can be checked, not a
    // bare pointer.
    engine::Ref<BalloonRiseEventManager> self(this);
    game->OnGameplayUILoad([self] {
        if (auto* manager = self.Get()) manager->OnGameplayUILoad();
    });
}

void BalloonRiseEventManager::OnGameplayUILoad() {
    // Clearing comes before the running check, because a cycle that ended away from the board
    // leaves its items to be removed at this load, even when no event is running now.
    ClearEventItems();
    if (!IsEventRunning() || !playerData.isStarted || playerData.isEnded) return;
    auto* registry = board::ui::GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
    engine::GameObject* strip = screen ? screen->gameOrderViews.Get() : nullptr;
    auto* orderViews = strip ? strip->GetComponent<orders::ui::GameOrderViews>() : nullptr;
    engine::GameObject* holder = orderViews ? orderViews->eventIconParent.Get() : nullptr;
    if (!orderViews || !holder) {
        spdlog::warn("The balloon rise finds no order strip to show its icon in");
        return;
    }
    ui::BalloonRiseInGameIcon& icon = ui::BalloonRiseViews::BuildInGameIcon(*holder);
    inGameIcon = &icon;
    icon.ShowIcon();
    orderViews->AddEventIcon(icon.transform());
}

// Called for each energy spend. The counter grows by the amount spent, and reaching
// spawnItemInterval brings one balloon beside the selected item, or into the reward stack if it
// cannot be placed.
void BalloonRiseEventManager::UpdateProgress(const orders::BaseTaskTriggerData& trigger) {
    playerData.usedEnergy += trigger.value;
    if (playerData.usedEnergy >= eventData.spawnItemInterval) {
        auto* selection = board::input::ItemSelectionHandler::Instance();
        board::BaseItem* source = selection ? selection->SelectedItem() : nullptr;
        board::Cell* cell = source ? source->MyCell() : nullptr;
        // The counter restarts at 0 and does not carry the surplus: with an interval of 20, 18
        // spent plus 5 more gives one balloon and leaves 0, not 3.
        playerData.usedEnergy = 0;
        auto* board = board::BoardManager::Instance();
        auto* factory = board::ItemFactory::Instance();
        // The search spirals out from the selected item's cell. With no selection, no board or no
        // free cell the target is null, and the factory is not asked for an item.
        board::Cell* target = cell && board ? board->TryToGetSpiralEmptyCell(cell->cellId) : nullptr;
        board::BaseItem* balloon =
            target && factory ? factory->GenerateItemAtSpecificPosition(eventData.spawnItemReward.ItemId(), cell->transform()) : nullptr;
        // The new item is first tied to its target cell and then animated from the source, so the
        // cell is taken before the animation starts.
        if (balloon) {
            target->SetItemData(*balloon);
            board::services::PlaySpawnFromSourceAnimation(*balloon);
        } else {
            // No room, or no source to stand beside: the balloon waits in the reward stack.
            eventData.spawnItemReward.GiveReward();
            eventData.spawnItemReward.PlayAnimation(cell ? &cell->transform() : nullptr, false);
        }
    }
    SaveData();
}

// Tokens are only noted as pending here; progressPoint and the claimed rung change in GiveReward
// or UpdatePoint.
void BalloonRiseEventManager::OnCollectItem(int value) {
    playerData.remainingToAdd += value;
    if (auto* icon = inGameIcon.Get()) icon->UpdateView();
    const MileStoneData* last = eventData.LastMileStoneData();
    // Pending tokens count towards the top. With a last threshold of 100, 90 points and 10 pending
    // open the popup in its ended form.
    if (last && playerData.progressPoint + playerData.remainingToAdd >= last->milestone) ShowView(true);
    SaveData();
}

// --- Paying ------------------------------------------------------------------------------------------

void BalloonRiseEventManager::GiveReward(const economy::RewardList& rewards) {
    for (const auto& reward : rewards)
        if (reward) reward->GiveReward();
    services::ResourceAnalytics::ResourceEvent_Source(rewards, services::ResourceEventItemType::LiveOps,
                                                      services::ResourceSourceItemId::BalloonRise);
    const MileStoneData* last = eventData.LastMileStoneData();
    const int total = playerData.progressPoint + playerData.remainingToAdd;
    // With thresholds 20, 50 and 100, 40 points and 15 pending make 55 and claim rung 2; 95 and 15
    // make 110, which is capped to 100 and claims rung 3. The cap applies to this lookup only, and
    // progressPoint keeps the full sum.
    const int capped = last ? std::min(total, last->milestone) : total;
    UpdatePoint();
    playerData.lastClaimedMilestone = eventData.GetLastMileStoneLevelByProgressPoint(capped);
    playerData.remainingToAdd = 0;
    SaveData();
}

void BalloonRiseEventManager::UpdatePoint() {
    playerData.progressPoint += playerData.remainingToAdd;
    playerData.remainingToAdd = 0;
    SaveData();
}

void BalloonRiseEventManager::CheckForEndEvent() {
    // Either reason is enough: the time is up, or the last rung is claimed while time remains.
    if (!IsEventRunning() || IsAllRewardClaimed()) EndEvent();
}

void BalloonRiseEventManager::UpdateInGameIconView() {
    // The icon belongs to the board screen, so there is nothing to refresh outside gameplay or
    // after the end.
    if (playerData.isCompleted || playerData.isEnded || !IsGameplayRunning()) return;
    if (auto* icon = inGameIcon.Get()) {
        icon->UpdateRewards();
        icon->UpdateView();
    }
}

// --- Countdown and end -------------------------------------------------------------------------------

void BalloonRiseEventManager::OnTimerTick(DateTime now) {
    // The event ends in its last second, not after it: 1.0 seconds left still waits, 0.9 ends it.
    // A time past the end gives a negative span and ends it too.
    if ((eventEndTime - now).TotalSeconds() >= 1) return;
    // Unregistering first keeps a later tick from opening the popup and ending the event again.
    UnregisterTimerEvents();
    ShowView(true);
    EndEvent();
}

// No ticks are counted on for the time away, so a resume checks the clock at once; the pause
// arguments are not needed.
void BalloonRiseEventManager::OnGameResume(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

void BalloonRiseEventManager::EndEvent() {
    // This allows one removal of the event items. On the board it happens below; elsewhere the
    // saved flag carries it to the next board load.
    playerData.canClearItems = true;
    playerData.isEnded = true;
    SaveData();
    if (auto* icon = inMetaIcon.Get()) icon->HideIcon();
    UnregisterFromTaskEngine();
    if (IsGameplayRunning()) {
        if (auto* icon = inGameIcon.Get()) icon->HideIcon();
        auto* registry = board::ui::GameplayUIManager::Instance();
        auto* screen = registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
        engine::GameObject* strip = screen ? screen->gameOrderViews.Get() : nullptr;
        if (auto* orderViews = strip ? strip->GetComponent<orders::ui::GameOrderViews>() : nullptr) orderViews->RemoveEventIcon();
        ClearEventItems();
    }
    // This must stay last: it can replace the record and start a new cycle, whose icon and
    // listeners the steps above would otherwise take down.
    ResetEvent();
}

void BalloonRiseEventManager::ResetEvent() {
    // Up to and including the end time the ended record is kept, which covers an early finish and
    // the tick in the last second. Past it, for instance on resuming hours later, a new run
    // begins.
    if (frame::TimeManager::Now() <= eventEndTime) return;
    // The fresh record is saved before Initialize, because LoadEventData reads it back from the
    // preferences; unsaved, the ended record would return.
    NewRecord(playerData.runCount + 1);
    SaveData();
    Initialize();
}

void BalloonRiseEventManager::ClearEventItems() {
    if (!playerData.canClearItems) return;
    // The flag drops before the removal and is saved after it, so items earned later in the cycle
    // survive further board loads.
    playerData.canClearItems = false;
    for (const board::ItemId& itemId : eventData.eventItems) RemoveItemFromData(itemId);
    SaveData();
}

// Removes the item wherever it can be: on the board, in the reward stack and in storage. The last
// two are touched only while the gameplay screen's manager exists.
void BalloonRiseEventManager::RemoveItemFromData(board::ItemId itemId) {
    if (auto* items = board::BoardItemHandler::Instance()) items->RemoveItems(board::ItemType::Balloon, itemId);
    if (board::ui::GameplayUIManager::Instance()) {
        board::services::Gameplay().rewardStackData.Change([&](auto& stack) { std::erase(stack, itemId); });
        // Storage gives up one copy per call, so the count is read once and worked down: 3 stored
        // copies mean 3 calls.
        if (auto* storage = board::storage::StorageManager::Instance())
            for (int copies = storage->GetItemCount(itemId); copies > 0; --copies) storage->RemoveItemId(itemId);
    }
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

void BalloonRiseEventManager::OnManagerDestroy() {
    // These listeners were registered with this object's address, so they must go before the
    // object does.
    UnregisterTimerEvents();
    UnregisterFromTaskEngine();
}

}  // namespace dunmere::liveops
