/*
 * Installs fakes into the game's process-wide services, builds a world on top of them and drives
 * it frame by frame. Because those services are static, the constructor resets them before setting
 * its own, and two harnesses must not be alive at once. The boot and walk helpers and the taps all
 * come down to Step, which moves the fake clock and the world together. The destructor takes the
 * world down first and then clears the services.
 */
#include "GameHarness.hpp"

#include <chrono>
#include <thread>

#include "data/RemoteTuning.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/GameManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/InternetManager.hpp"
#include "frame/Vibration.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/DeviceManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "frame/util/GameRandom.hpp"
#include "economy/EconomyRandom.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "services/TermsOfServiceManager.hpp"
#include "platform/CurlHttpClient.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "scenes/ManagerCatalog.hpp"
#include "scenes/SceneRegistry.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::support {

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) {
    if (options.dataDir.empty()) {
        tempDir_ = std::make_unique<TempDir>();
        dataDir_ = tempDir_->Path();
    } else {
        dataDir_ = options.dataDir;
    }
    clock_ = std::make_shared<FakeClock>();
    http_ = std::make_shared<FakeHttp>();
    // The Date header is written once, from the clock's starting time; advancing the clock later
    // does not change it.
    http_->Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", clock_->UtcNow().ToHttpDate()}});
    store_ = std::make_shared<platform::SqliteKeyValueStore>(platform::SqliteKeyValueStore::FileIn(dataDir_));
    // Written before the world exists, so start-up already finds the agreement in the store.
    if (options.termsAgreed) store_->SetInt(services::TermsOfServiceManager::IS_AGREE_TERMS, 1);
    audio_ = std::make_shared<engine::RecordingAudio>();
    vibrations_ = std::make_shared<std::vector<int64_t>>();

    platform::Platform::Reset();
    // A new launch: the tuning that remote configuration fills starts again from the content it finds.
    data::ResetRemoteAssets();
    platform::Platform::SetPaths(platform::AppPaths(dataDir_, platform::AppPaths::DefaultContentDir()));
    platform::Platform::SetClock(clock_);
    platform::Platform::SetKeyValues(store_);
    // Saved before the branch below can overwrite it, so that the destructor can put it back.
    previousNetCheckUrl_ = frame::InternetManager::defaultNetCheckURL;
    if (options.backEndUrl.empty()) {
        platform::Platform::SetHttp(http_);
    } else {
        frame::InternetManager::defaultNetCheckURL = options.backEndUrl + "/time";
        services::FirebaseRemoteConfig::remoteConfigURL = options.backEndUrl + "/config";
        // The fake peer still exists but is not installed, so http() records nothing of the game's
        // traffic in this mode.
        platform::Platform::SetHttp(std::make_shared<platform::CurlHttpClient>());
    }
    tutorial::TutorialManager::maskTutorialComplete = !options.allTutorials;
    tutorial::TutorialManager::unmaskedTutorials = {options.tutorials.begin(), options.tutorials.end()};
    frame::GameRandom::Seed(options.seed);
    economy::SeedEconomyRandom(options.seed);
    frame::PlayerPrefsHelper::ResetForNewStore();
    frame::ui::BaseView::ResetViewLists();
    frame::EventSystemHelper::EnableInput();
    engine::Audio::SetBackend(audio_);
    // The callback shares ownership of the list instead of pointing back at the harness.
    frame::Vibration::SetVibrator([v = vibrations_](int64_t ms) { v->push_back(ms); });
    engine::Input::Reset();
    engine::Input::multiTouchEnabled = true;

    // Created only after the services, seeds and tutorial masks are in place, so nothing in the
    // world can start against leftovers of an earlier run.
    world_ = std::make_unique<engine::World>();
    if (options.registerScenes) {
        scenes::RegisterScenes(*world_);
        // Tests read the log: it keeps every line, as on a developer's device, whatever device list the
        // remote configuration gives.
        scenes::ManagerCatalog::Register("DeviceManager", [](engine::GameObject& g) {
            g.AddComponent<frame::DeviceManager>().isLogEnable = true;
        });
    }
}

GameHarness::~GameHarness() {
    // Goes first, so that objects being destroyed still find the clock, store and audio they were
    // using.
    world_.reset();
    frame::Vibration::SetVibrator({});
    engine::Audio::SetBackend(nullptr);
    engine::Input::Reset();
    frame::ui::BaseView::ResetViewLists();
    frame::PlayerPrefsHelper::ResetForNewStore();
    platform::Platform::Reset();
    frame::InternetManager::defaultNetCheckURL = previousNetCheckUrl_;
    tutorial::TutorialManager::maskTutorialComplete = false;
    tutorial::TutorialManager::unmaskedTutorials.clear();
}

void GameHarness::Boot() { world_->LoadSceneAsync("Intro"); }

bool GameHarness::BootToBoard(int maxFrames) {
    Boot();
    // The board is shown once the loading screen over it has closed.
    return StepUntil(
        [] {
            // Looked up anew each frame, since start-up may not have created these yet. A missing
            // loading view counts as closed; the loader check is what prevents an early success.
            const auto* loader = frame::GameplayLoader::Instance();
            const auto* global = frame::ui::GlobalUIManager::Instance();
            const auto* loading = global ? global->GetView<frame::ui::LoadingView>() : nullptr;
            return loader && loader->IsLoaded() && !(loading && loading->IsActive());
        },
        maxFrames);
}

// Each stage gets the full limit: 600 allows up to 600 frames for the boot and 600 more for the
// walk. A failed boot skips the walk.
bool GameHarness::BootToTown(int maxFrames) { return BootToBoard(maxFrames) && WalkToTown(maxFrames); }

bool GameHarness::WalkToTown(int maxFrames) {
    // Needs a running GameManager, so the game must have booted before this is called.
    frame::GameManager::Instance()->LoadMetaGame();
    // The result is kept rather than returned at once, so the popups are closed even when the
    // frames ran out.
    const bool settled = StepUntilSettled(maxFrames);
    // A step the player can pay opens its popup on the way into the town; it is closed to reach the home screen.
    frame::ui::HomeNeighbours::HideUpgradeViews();
    return settled;
}

bool GameHarness::StepUntilSettled(int maxFrames) {
    return StepUntil(
        [] {
            const auto* global = frame::ui::GlobalUIManager::Instance();
            const auto* transition = global ? global->GetView<frame::ui::TransitionView>() : nullptr;
            return !(transition && transition->IsActive()) && frame::EventSystemHelper::IsTouchEnabled();
        },
        maxFrames);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code running in this frame reads the time at its end.
        clock_->AdvanceSeconds(FrameSeconds);
        world_->Step(FrameSeconds);
    }
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // At least one frame passes before the condition is tested, even if it already holds. With
    // maxFrames at 0 nothing runs and the result is false.
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

bool GameHarness::StepUntilAnswered(const std::function<bool()>& done, double seconds) {
    // The limit is real time, while each pass still adds 1/60 s to the fake clock. With the 2 ms
    // pause, one real second holds at most 500 frames, about 8.3 s of game time, so timeouts
    // inside the game can expire sooner than the real wait suggests.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void GameHarness::PressBack() {
    engine::Input::FeedKeyDown(engine::KeyCode::Back);
    // The frame in between lets the game see the key held before it sees the release.
    Step();
    engine::Input::FeedKeyUp(engine::KeyCode::Back);
    Step();
}

void GameHarness::TapAt(engine::Vec2 screenPoint) {
    engine::Input::FeedPointerDown(0, screenPoint);
    Step();
    engine::Input::FeedPointerUp(0, screenPoint);
    Step();
}

engine::Vec2 GameHarness::ScreenPointOf(const engine::GameObject& widget) {
    auto* rect = engine::ui::RectTransform::Of(widget);
    if (!rect) return {};
    const engine::Vec2 centre = rect->worldRect().Center();
    const auto* canvas = widget.GetComponentInParent<engine::ui::Canvas>();
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    // Without a camera the widget's world coordinates are taken as screen pixels; with one, the
    // centre has to be projected first.
    return camera ? camera->WorldToScreenPoint(centre).XY() : centre;
}

void GameHarness::Tap(const engine::GameObject& widget) { TapAt(ScreenPointOf(widget)); }

}  // namespace dunmere::support
