/*
 * Moves the game between town and board as a chain of callbacks. A switch first asks
 * WaitForRunningSwitch for its turn, then sets the state and starts the cover; the shown step
 * loads or unloads the board scene, and the hidden step ends the switch, tells the listeners and
 * starts the next waiting one. The direct way has no cover and does its closing steps when the
 * scene has loaded. Sounds, main views and cameras whose manager is absent are passed over.
 */
#include "frame/GameManager.hpp"

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/DataManager.hpp"
#include "frame/SceneManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/EventSystemHelper.hpp"

namespace dunmere::frame {

namespace {
void PlaySound(SFXType type) {
    if (auto* sound = SoundManager::Instance()) sound->Play(type);
}
void StopSound(SFXType type) {
    if (auto* sound = SoundManager::Instance()) sound->StopSound(type);
}
template <typename V> void HideMainView() {
    if (auto* main = ui::MainUIManager::Instance()) main->HideView<V>();
}
template <typename V> void ShowMainView() {
    if (auto* main = ui::MainUIManager::Instance()) main->ShowView<V>();
}
// Without a scene manager the callback runs at once, inside this call, so a switch onto the board
// still reaches its last step.
void LoadScene(const std::string& name, std::function<void()> done) {
    if (auto* scenes = SceneManager::Instance())
        scenes->LoadScene(name, std::move(done));
    else if (done)
        done();
}
void UnloadScene(const std::string& name, std::function<void()> done) {
    if (auto* scenes = SceneManager::Instance()) scenes->UnloadScene(name, std::move(done));
}
// The switches run behind the transition view; a world without one (a harness that builds only some
// scenes) runs the same steps in the same order, at once.
ui::TransitionView* Transition() {
    auto* global = ui::GlobalUIManager::Instance();
    return global ? global->GetView<ui::TransitionView>() : nullptr;
}
// Keeps the hidden step from BehindTransition until HideTransition when there is no transition
// view. One slot is enough because switches run one at a time.
std::function<void()>& PendingHidden() {
    static std::function<void()> pending;
    return pending;
}
void BehindTransition(std::function<void()> onShown, std::function<void()> onHidden) {
    if (auto* transition = Transition()) {
        transition->Show(std::move(onShown), std::move(onHidden));
        return;
    }
    // Stored before the shown step runs: that step can reach HideTransition within this very call,
    // which would otherwise find the slot empty and leave the switch unfinished.
    PendingHidden() = std::move(onHidden);
    onShown();
}
void HideTransition() {
    if (auto* transition = Transition()) {
        transition->Hide();
        return;
    }
    // The slot is emptied before the call, because the hidden step may start a waiting switch that
    // puts its own hidden step there; clearing it afterwards would lose that one.
    if (auto hidden = std::exchange(PendingHidden(), {})) hidden();
}
}  // namespace

void GameManager::SetTownCameraActive(bool active) {
    auto* holder = CameraRefHolder::Instance();
    if (engine::Camera* town = holder ? holder->MetaCamera() : nullptr) town->gameObject().SetActive(active);
}

void GameManager::BeginBoardEntry() {
    EventSystemHelper::DisableInput();
    engine::Input::multiTouchEnabled = false;
    gameState = GameState::Gameplay;
    HideMainView<ui::HomeView>();
}

bool GameManager::WaitForRunningSwitch(GameState to, Action start) {
    if (!switching_) {
        switching_ = true;
        return false;
    }
    spdlog::info("GameManager: a switch to {} waits for the one under way", to == GameState::Meta ? "the town" : "the board");
    // The kept closure calls the same Load method again, so a switch that waited passes this check
    // a second time when it starts, and marks itself as under way then.
    waitingSwitches_.push_back({to, std::move(start)});
    return true;
}

void GameManager::StartWaitingSwitch() {
    // A switch started by the last one's own steps (its extra action) is running: it calls here when done.
    while (!switching_ && !waitingSwitches_.empty()) {
        // Taken out of the queue before it starts, since a switch that finishes within start()
        // comes back into this method and must not meet its own entry again.
        WaitingSwitch next = std::move(waitingSwitches_.front());
        waitingSwitches_.pop_front();
        // With two board switches waiting while the town loads, the first starts because the state
        // is Meta. It sets Gameplay, so when it ends the second is dropped, and its extra action
        // is dropped with it.
        if (next.to == gameState) {
            spdlog::info("GameManager: a waiting switch is dropped, the game is already where it leads");
            continue;
        }
        next.start();
    }
}

void GameManager::LoadGameplay(Action extraAction) {
    if (WaitForRunningSwitch(GameState::Gameplay, [this, extraAction] { LoadGameplay(extraAction); })) return;
    StopSound(SFXType::MusicMeta);
    BeginBoardEntry();
    // The steps below run later, and listeners or the extra action run between them, so the
    // manager is looked up again before each use and its part is skipped if it is gone.
    engine::Ref<GameManager> self(this);
    BehindTransition(
        [self] {
            if (GameManager* gm = self.Get()) NotifyLoadEvents(gm->onPreGameplayLoad);
            LoadScene(BuildInSceneName::GAMEPLAY_SCENE, [] {
                // The town camera goes off only when the board scene is there, and before the
                // cover lifts.
                SetTownCameraActive(false);
                HideTransition();
            });
        },
        [self, extraAction] {
            // Ended before the listeners and the extra action run, so a switch that one of them
            // asks for starts at once instead of queueing; StartWaitingSwitch then leaves the
            // queue alone until that one is done.
            if (GameManager* gm = self.Get()) gm->EndSwitch();
            ui::HomeNeighbours::OnGameplayStart();
            PlaySound(SFXType::MusicGameplay);
            if (GameManager* gm = self.Get()) NotifyLoadEvents(gm->onPostGameplayLoad);
            if (extraAction) extraAction();
            CheckForTutorial();
            EventSystemHelper::EnableInput();
            if (GameManager* gm = self.Get()) gm->StartWaitingSwitch();
        });
}

void GameManager::DirectLoadGameplay(Action extraAction) {
    if (WaitForRunningSwitch(GameState::Gameplay, [this, extraAction] { DirectLoadGameplay(extraAction); })) return;
    PlaySound(SFXType::MusicGameplay);
    BeginBoardEntry();
    engine::Ref<GameManager> self(this);
    LoadScene(BuildInSceneName::GAMEPLAY_SCENE, [self, extraAction] {
        if (GameManager* gm = self.Get()) gm->EndSwitch();
        ui::HomeNeighbours::OnGameplayStart();
        ui::HomeNeighbours::ShowTopbar();
        SetTownCameraActive(false);
        // Here the extra action and the tutorials come before the post-load listeners, while in
        // LoadGameplay the listeners come first.
        if (extraAction) extraAction();
        CheckForTutorial();
        if (GameManager* gm = self.Get()) NotifyLoadEvents(gm->onPostGameplayLoad);
        EventSystemHelper::EnableInput();
        if (GameManager* gm = self.Get()) gm->StartWaitingSwitch();
    });
    // The board scene is still loading while these run.
    NotifyLoadEvents(onPreGameplayLoad);
}

void GameManager::LoadMetaGame(Action extraAction) {
    if (WaitForRunningSwitch(GameState::Meta, [this, extraAction] { LoadMetaGame(extraAction); })) return;
    StopSound(SFXType::MusicGameplay);
    EventSystemHelper::DisableInput();
    // Set before the board scene is unloaded: IsGameplayRunning already answers false while the
    // board still exists, and OnGameplayUILoad ignores requests from here on.
    gameState = GameState::Meta;
    ui::HomeNeighbours::HideTopbar();
    engine::Ref<GameManager> self(this);
    BehindTransition(
        [self] {
            ui::HomeNeighbours::OnGameplayEnd();
            engine::Input::multiTouchEnabled = true;
            ui::HomeNeighbours::ShowTopbar();
            UnloadScene(BuildInSceneName::GAMEPLAY_SCENE, [self] {
                ShowMainView<ui::HomeView>();
                SetTownCameraActive(true);
                // Before the cover starts to lift, so the town is refreshed before it is seen.
                if (GameManager* gm = self.Get()) NotifyLoadEvents(gm->onPreMetaLoad);
                HideTransition();
            });
        },
        [self, extraAction] {
            if (GameManager* gm = self.Get()) gm->EndSwitch();
            PlaySound(SFXType::MusicMeta);
            if (GameManager* gm = self.Get()) NotifyLoadEvents(gm->onPostMetaLoad);
            if (extraAction) extraAction();
            if (GameManager* gm = self.Get()) gm->StartWaitingSwitch();
        });
}

void GameManager::OnGameplayUILoad(Action action) {
    if (gameState != GameState::Gameplay) return;
    // The action is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures would go with this temporary lambda at the first wait.
    StartRoutine([](Action a) -> engine::Routine {
        while (!ui::HomeNeighbours::IsBoardScreenBuilt()) co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        if (a) a();
    }(std::move(action)));
}

void GameManager::CheckForTutorial() {
    ui::HomeNeighbours::StartBoardEntryTutorials();
}

}  // namespace dunmere::frame
