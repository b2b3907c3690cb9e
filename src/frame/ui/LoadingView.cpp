/*
 * Runs the start-up bar as a chain of routines: Progress goes through the stages, DoProgress
 * climbs a stage's percents at the pace set by WaitStep, and WaitForManager holds the bar until
 * the stage's manager reports loaded. A wait that times out offers a retry view, whose presses
 * come back through the counter retries_. After the last stage the view hides itself, which then
 * triggers the banner and the area check. The download bar keeps its own state and does not affect
 * the stages.
 */
#include "frame/ui/LoadingView.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Text.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/ResourceManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "frame/ui/RectFillBar.hpp"

namespace dunmere::frame::ui {

namespace {
// A fraction of a step is rounding, not a shortfall.
constexpr double CREDIT_SLACK = 1e-9;
}  // namespace

// Order matters, since a later manager is not polled until the earlier ones have loaded. The
// ranges join without gaps, so the bar shows each percent from 0 to 100 once.
std::vector<LoadingView::Stage> LoadingView::StartupStages() {
    return {
        {0, 5, "TermsOfServiceManager", HomeNeighbours::IsTermsOfServiceLoaded},
        {6, 50, "AdManager", HomeNeighbours::IsAdManagerLoaded},
        {51, 70, "ResourceManager", ResourceManager::LoadedState},
        {71, 85, "AreaManager", HomeNeighbours::IsAreaManagerLoaded},
        {86, 90, "GameplayLoader", GameplayLoader::LoadedState},
        {91, 100, "", {}},
    };
}

void LoadingView::SetLoadingBar(float amount) {
    // Cut, not rounded: 42.9 reads 42 % while the bar fills to 0.429.
    loadingText_ = "Loading..." + std::to_string(int(std::trunc(amount))) + " %";
    if (auto* text = textLoadingProgress.Get()) text->SetText(loadingText_);
    if (auto* bar = fillImage.Get()) bar->Fill(amount / 100.f);
}

void LoadingView::ShowDownloadbar(const std::string& totalDownloadSize) {
    // The fill, text and shown flag are kept in members, so the getters answer even when no
    // widgets are set.
    downloadFill_ = 0;
    downloadText_ = "Downloading... 0.1/" + totalDownloadSize;
    downloadBarShown_ = true;
    if (auto* bar = downloadFillbar.Get()) bar->Fill(0);
    if (auto* text = downloadProgressText.Get()) text->SetText(downloadText_);
    if (auto* group = downloadbar.Get()) group->SetActive(true);
}

void LoadingView::UpdateDownloadProgress(float amount, const std::string& downloadedSize,
                                         const std::string& totalDownloadSize) {
    downloadFill_ = std::clamp(amount, 0.f, 1.f);
    downloadText_ = "Downloading... " + downloadedSize + "/" + totalDownloadSize;
    if (auto* bar = downloadFillbar.Get()) bar->Fill(amount);
    if (auto* text = downloadProgressText.Get()) text->SetText(downloadText_);
}

void LoadingView::HideDownloadbar() {
    downloadBarShown_ = false;
    if (auto* group = downloadbar.Get()) group->SetActive(false);
}

void LoadingView::OnViewAwake() {
    if (stages.empty()) stages = StartupStages();
    StartRoutine(Progress());
    // The check keeps the view from being listed twice as open.
    if (std::none_of(openView().begin(), openView().end(), [&](const engine::Ref<BaseView>& v) { return v.IsSame(this); }))
        openView().emplace_back(this);
}

engine::Routine LoadingView::Progress() {
    // The routines hold references into stages across their waits, so the vector must not change
    // while this runs.
    for (const Stage& stage : stages) {
        // DoProgress stops before its end value, hence the + 1: stage 0 to 5 runs as 0 up to 6 and
        // shows 5 before the wait begins.
        co_await DoProgress(stage.start, stage.end + 1);
        if (stage.isLoaded) co_await WaitForManager(stage);
    }
    spdlog::info("Loading view closes after {} frames", engine::Time::frameCount);
    Hide();
}

engine::Routine LoadingView::DoProgress(int start, int end) {
    for (int i = start; i < end; ++i) {
        SetLoadingBar(float(i));
        co_await WaitStep();
    }
}

engine::Routine LoadingView::WaitStep() {
    // Steps are due on the game clock: a frame longer than a step pays for several, so the whole climb
    // lasts 101 steps of game time, not 101 frames.
    while (stepCredit_ + CREDIT_SLACK < STEP_SECONDS) {
        co_await engine::NextFrame{};
        stepCredit_ += engine::Time::deltaTime;
    }
    // Subtracted, not cleared, so the remainder carries over. A frame of 0.035 s from zero credit
    // pays for three steps of 0.01 and leaves 0.005.
    stepCredit_ -= STEP_SECONDS;
}

// Returns as soon as the manager reports loaded, even while a retry view is up. Once the retry is
// offered, waited becomes minus infinity, which no added frame time can raise, so no second offer
// follows until a press resets it to 0. If the offer could not be made, a full time-out passes
// before the next try.
engine::Routine LoadingView::WaitForManager(const Stage& stage) {
    double waited = 0;
    int retriesSeen = retries_;
    const int64_t from = engine::Time::frameCount;
    while (true) {
        const std::optional<bool> loaded = stage.isLoaded();
        if (loaded.value_or(false)) {
            if (engine::Time::frameCount > from)
                spdlog::info("Loading view waited {} frames for {}", engine::Time::frameCount - from, stage.managerName);
            co_return;
        }
        // A changed counter means the player pressed retry since the last look, so the time-out
        // starts over.
        if (retries_ != retriesSeen) {
            retriesSeen = retries_;
            waited = 0;
        }
        // Once offered, the retry view stays the player's to press; the time-out starts again after it.
        if (waited >= managerTimeoutSeconds) waited = OfferRetry(stage) ? -INFINITY : 0;
        // Polled every step while the manager does not exist yet, every frame once it does.
        if (!loaded) {
            co_await engine::WaitSeconds{STEP_SECONDS};
        } else {
            co_await engine::NextFrame{};
        }
        waited += engine::Time::unscaledDeltaTime;
    }
}

bool LoadingView::OfferRetry(const Stage& stage) {
    spdlog::error("Start-up: {} has not reported loaded after {} s; the retry view is offered", stage.managerName,
                  managerTimeoutSeconds);
    auto* global = GlobalUIManager::Instance();
    auto* retryView = global ? global->GetView<NoInternetView>() : nullptr;
    // The internet check may already hold the game behind this view with its own retry: the wait goes on.
    if (!retryView || retryView->IsActive()) return false;
    engine::Ref<LoadingView> self(this);
    // The press only raises the counter; WaitForManager notices it on its next pass.
    retryView->SetRetryAction([self] {
        if (LoadingView* v = self.Get()) ++v->retries_;
    });
    retryView->Show();
    return true;
}

// Runs after the hide has completed, so the banner and any end-of-area screen come once the cover
// is gone.
void LoadingView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    HomeNeighbours::ShowBanner();
    HomeNeighbours::CheckForAllTaskOver();
}

}  // namespace dunmere::frame::ui
