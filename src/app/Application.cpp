/*
 * Turns the command line and the configuration into a running game. RunApplication hands settings
 * to the other modules, installs the asset provider and the local services, then gives control to
 * the headless or the windowed loop. Both loops boot a World, step it until a flag or a frame
 * limit stops them, and build a new World when a restart was asked for. The atomic flags carry
 * those requests from game code, signals and the boot failure callback to the loops. The last
 * frame drawn comes back for the screenshot.
 */
#include "app/Application.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/spdlog.h>

#include "app/AppConfig.hpp"
#include "app/CommandLine.hpp"
#include "engine/Assets.hpp"
#include "engine/Audio.hpp"
#include "engine/Input.hpp"
#include "engine/Render.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/headless/HeadlessBackend.hpp"
#include "engine/sdl/MixerAudio.hpp"
#include "engine/sdl/OffscreenRenderer.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "devtools/CheckPointView.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "platform/Log.hpp"
#include "platform/Platform.hpp"
#include "town/assets/AddressableManager.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/Store.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/FirebaseRemoteConfig.hpp"
#include "scenes/SceneRegistry.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::app {
namespace {

// Polled between frames by both loops and by the helper thread of the windowed start, so a request
// takes effect at the next check and does not interrupt a frame.
std::atomic<bool> gQuit{false};
std::atomic<bool> gRestart{false};  // a restored snapshot: the world is built anew on the stored game
std::atomic<bool> gCannotStart{false};  // the boot scene could not be built: quit with a failure

// Does nothing but set the flag, since a signal handler may interrupt any code and must not log,
// lock or allocate.
extern "C" void OnSignal(int) { gQuit.store(true); }

constexpr const char* BootScene = "Intro";

bool WriteScreenshot(const std::string& path, const engine::DrawList& frame,
                     const std::shared_ptr<engine::sdl::SdlAssetProvider>& assets) {
    // The frame's draw list is drawn again off screen instead of being read back from a window,
    // which is why this also works headless. Anything thrown on the way becomes a logged false,
    // and so exit code 1.
    try {
        engine::sdl::OffscreenRenderer offscreen(engine::Screen::width, engine::Screen::height, assets);
        offscreen.Draw(frame);
        if (!offscreen.SavePng(path)) return false;
    } catch (const std::exception& e) {
        spdlog::error("screenshot {} could not be drawn: {}", path, e.what());
        return false;
    }
    spdlog::info("screenshot written to {} ({}x{})", path, engine::Screen::width, engine::Screen::height);
    return true;
}

// The local stand-ins of the advertising network and the store, with the configuration file's settings.
void InstallOutsideServices() {
    const nlohmann::json& config = AppConfig::Get();
    const nlohmann::json none;
    // Returns a reference into the configuration or to `none`, never to a temporary, so `none` has
    // to outlive each use of the result. An absent section reaches FromJson as JSON null.
    auto section = [&](const char* key) -> const nlohmann::json& {
        return config.is_object() && config.contains(key) ? config.at(key) : none;
    };
    platform::ads::Ads::SetNetwork(
        std::make_shared<platform::ads::LocalAdNetwork>(platform::ads::AdSettings::FromJson(section("ads"))));
    const auto storeSettings = platform::store::StoreSettings::FromJson(section("store"));
    auto catalogue = platform::store::ProductCatalogue::FromFile(
        platform::Platform::Paths().ContentDir() / storeSettings.catalogue);
    platform::store::Store::Set(std::make_shared<platform::store::LocalStore>(storeSettings, std::move(catalogue)));
}

// The game as at process start, over the same store: the caches, the view lists and input are left from
// the world that ended.
void ResetForRestart() {
    frame::PlayerPrefsHelper::ResetForNewStore();
    frame::ui::BaseView::ResetViewLists();
    frame::EventSystemHelper::EnableInput();
    engine::Input::Reset();
    // A world that ended with time slowed or stopped would otherwise pass that scale on to the
    // next one.
    engine::Time::timeScale = 1;
}

// The exchange clears the request even when a quit wins over it. Both loops call this in their
// do-while condition, where the World of that pass is already destroyed, so the reset cannot pull
// shared state from under a living scene.
bool TakeRestart() {
    if (!gRestart.exchange(false) || QuitRequested()) return false;
    ResetForRestart();
    spdlog::info("The game restarts");
    return true;
}

void BootGame(engine::World& world) {
    platform::screens::OutsideServiceScreens::Attach(world);
    // Ends the run through the ordinary quit path; the separate flag lets RunApplication tell this
    // from a normal quit and return 1.
    scenes::RegisterScenes(world, [] {
        gCannotStart.store(true);
        RequestQuit();
    });
    if (!world.LoadSceneAsync(BootScene)) spdlog::error("the boot scene '{}' is missing", BootScene);
}

// Fixed steps, paced to real time as the window is (the back end, downloads and the server clock run in
// real time, so an unpaced run would outpace every answer); input only from the scripted taps.
int RunHeadless(const AppOptions& o, engine::DrawList& lastFrame) {
    engine::headless::HeadlessBackend backend(o.width, o.height);
    // The frame count and the clock are declared outside the restart loop, so --frames limits the
    // whole run and a scripted tap is not repeated in the rebuilt world.
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> elapsed{0};
    do {
        engine::World world;
        BootGame(world);
        while (!QuitRequested() && !gRestart.load() && (o.frames < 0 || frames < o.frames)) {
            for (const ScriptedTap& tap : o.taps) {
                // Taps count y from the top, the engine from the bottom: at height 960, y 0
                // becomes 959 and y 959 becomes 0. The press is fed before frame N and the release
                // before frame N + 1, so a tap at 300 needs at least 302 frames to be completed.
                const engine::Vec2 point{float(tap.x), float(o.height - 1 - tap.y)};
                if (tap.frame == frames) engine::Input::FeedPointerDown(0, point);
                if (tap.frame + 1 == frames) engine::Input::FeedPointerUp(0, point);
            }
            backend.RunFrame(world);
            ++frames;
            // Each frame is due at a time counted from the start, not from the previous frame, so
            // one slow frame does not delay all later ones. With steps of 1/60 s, frame 60 is due
            // one second in.
            elapsed += std::chrono::duration<double>(engine::Time::unscaledDeltaTime);
            if (!o.unpaced)
                std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(elapsed));
        }
        lastFrame = backend.lastFrame();
    } while (TakeRestart());
    spdlog::info("ran {} frames headless", frames);
    return 0;
}

// Opening a window and its renderer takes a good part of a second (a software GL driver loads and
// compiles itself), and the managers' start-up needs no window: so the boot scene's first frames run,
// fixed and paced as headless frames are, on a helper thread while the window opens here; the frame loop
// takes the World over when the window is there. Nothing on that thread touches the window or SDL's video.
int RunWindowed(const AppOptions& o, engine::DrawList& lastFrame,
                const std::shared_ptr<engine::sdl::SdlAssetProvider>& assets) {
    auto audio = engine::sdl::CreateAudioBackend(platform::Platform::Paths().ContentDir().string());
    engine::Audio::SetBackend(audio);
    engine::Screen::SetSize(o.width, o.height);
    // Lives outside the restart loop, so a restart keeps the window and skips the helper thread
    // below.
    std::optional<engine::sdl::SdlBackend> backend;
    int frames = 0;
    int code = 0;
    do {
        engine::World world;
        BootGame(world);
        engine::DrawList frame;
        if (!backend) {
            std::atomic<bool> windowOpen{false};
            // Until the join, `world` and `frame` belong to this thread alone; the code here must
            // not touch them while the window opens. Frames run in this phase do not count towards
            // --frames.
            std::thread early([&] {
                const auto start = std::chrono::steady_clock::now();
                int ran = 0;
                while (!windowOpen.load() && !QuitRequested()) {
                    world.Step(engine::Time::TargetFramePeriod());
                    engine::Renderer::BuildFrame(frame);
                    ++ran;
                    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                              std::chrono::duration<double>(ran * engine::Time::TargetFramePeriod())));
                }
            });
            std::unique_ptr<engine::sdl::SdlWindow> window;
            std::string failure;
            // The exception is held back as text because the helper must be joined first:
            // destroying a joinable std::thread terminates the process.
            try {
                window = std::make_unique<engine::sdl::SdlWindow>("Dunmere", o.width, o.height, assets);
            } catch (const std::exception& e) {
                failure = e.what();
            }
            // Set whether or not a window was made, since otherwise the join would wait until a
            // quit is requested.
            windowOpen.store(true);
            early.join();
            if (!window) {
                std::fprintf(stderr, "dunmere: no window can be opened (%s); run with --headless\n", failure.c_str());
                code = 1;
                break;
            }
            backend.emplace(std::move(window));
            // The handler holds its own share of the audio backend, so the mixer cannot disappear
            // under it. With a backend of another type the cast gives null and suspending changes
            // nothing.
            backend->SetSuspendHandler([audio](bool suspended) {
                if (auto* mixer = dynamic_cast<engine::sdl::MixerAudio*>(audio.get())) mixer->SetSuspended(suspended);
            });
        }
        // The flags are tested first, so no events are pumped into a world that is about to end. A
        // false from PumpEvents ends the loop without setting the quit flag.
        while (!QuitRequested() && !gRestart.load() && backend->PumpEvents(world)) {
            world.Step(backend->NextStep());
            engine::Renderer::BuildFrame(frame);
            backend->Present(frame);
            // Leaves before Pace, so the last counted frame is not followed by a wait.
            if (o.frames > 0 && ++frames >= o.frames) break;
            backend->Pace(world.SecondsUntilDue());
        }
        lastFrame = frame;
    } while (TakeRestart());
    // Also reached by the break after a failed window, so the audio backend is unregistered on
    // both ways out.
    engine::Audio::SetBackend(nullptr);
    return code;
}

}  // namespace

void RequestQuit() { gQuit.store(true); }
bool QuitRequested() { return gQuit.load(); }

int RunApplication(int argc, char** argv) {
    platform::SetUpLog();
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "dunmere: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const AppOptions& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // The flags are process-wide, so a second run in the same process would otherwise stop on the
    // previous run's quit.
    gQuit.store(false);
    gRestart.store(false);
    gCannotStart.store(false);

    platform::AppPaths& paths = platform::Platform::Paths();
    if (!o.dataDir.empty()) paths.SetDataDir(o.dataDir);
    if (!paths.EnsureDataDir()) {
        std::fprintf(stderr, "dunmere: the data folder %s cannot be made\n", paths.DataDir().c_str());
        return 1;
    }
    // Has to come before the settings below and InstallOutsideServices, which read the loaded
    // configuration.
    AppConfig::Load(o.configPath.empty() ? AppConfig::DefaultPath() : o.configPath);
    // The current value serves as the fallback, so a key that is absent or not a string leaves the
    // built-in address in place.
    frame::InternetManager::defaultNetCheckURL =
        AppConfig::String("timeUrl", frame::InternetManager::defaultNetCheckURL);
    services::FirebaseRemoteConfig::remoteConfigURL =
        AppConfig::String("remoteConfigUrl", services::FirebaseRemoteConfig::remoteConfigURL);
    if (const auto& attribution = AppConfig::Get().value("attribution", nlohmann::json::object()); attribution.is_object()) {
        services::AdjustConfigConstant::AppId = attribution.value("appToken", "");
        services::AdjustConfigConstant::iAPTotalS2S = attribution.value("purchaseEventToken", "");
    }
    town::assets::AddressableManager::contentAddress = AppConfig::String("areaContentUrl");
    // Binding the reference keeps the returned temporary alive. The type is checked first, so a
    // string "true" counts as false; the flag can switch this on but not off.
    const nlohmann::json& mask = AppConfig::Get().value("maskTutorialComplete", nlohmann::json(false));
    tutorial::TutorialManager::maskTutorialComplete = o.skipTutorial || (mask.is_boolean() && mask.get<bool>());
    frame::ui::GameQuitView::quitAction = RequestQuit;
    devtools::CheckPointView::restartAction = [] { gRestart.store(true); };
    spdlog::info("content {}, data {}", paths.ContentDir().string(), paths.DataDir().string());

    // Sprites and text are measured as they are drawn, in the window and in headless screenshots alike.
    auto assets = std::make_shared<engine::sdl::SdlAssetProvider>(paths.ContentDir().string());
    engine::Assets::SetProvider(assets);
    InstallOutsideServices();

    engine::DrawList lastFrame;
    int code = 0;
    if (o.headless) {
        // The earlier handlers are kept and put back after the run, so they are in force again for
        // whatever follows.
        auto previousInt = std::signal(SIGINT, OnSignal);
        auto previousTerm = std::signal(SIGTERM, OnSignal);
        code = RunHeadless(o, lastFrame);
        std::signal(SIGINT, previousInt);
        std::signal(SIGTERM, previousTerm);
    } else {
        code = RunWindowed(o, lastFrame, assets);
    }
    // A boot failure ends the loop like a normal quit, with code 0, and is turned into 1 here.
    // That also skips the screenshot, as does a window that could not be opened.
    if (code == 0 && gCannotStart.load()) code = 1;
    if (code == 0 && !o.screenshot.empty() && !WriteScreenshot(o.screenshot, lastFrame, assets)) code = 1;
    engine::Assets::SetProvider(nullptr);
    return code;
}

}  // namespace dunmere::app
