/*
 * Runs the areas' check and download as a chain of callbacks and coroutines.
 * CheckAllAreaAssetStates fills areaAssetStates and totalArea, CheckToDownloadAreas sizes what is
 * missing, and DownloadArea with StartDownloadArea fetches one address at a time until AreasReady.
 * A failed step goes to DownloadFail, which re-enters the chain through Redownload after a pause
 * or the player's retry. What is already known stays in the fields, so a re-entry carries on from
 * there. Callbacks hold a Ref and test it, because the manager may be gone by the time they run.
 */
#include "town/AreaAssetStateManager.hpp"

#include <cmath>

#include <spdlog/spdlog.h>

#include "frame/InternetManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"

namespace dunmere::town {

using assets::AddressableManager;
using assets::AssetState;
using assets::ConvertBytesToReadableSize;

namespace {
constexpr double PROGRESS_POLL_SECONDS = 0.1;

frame::ui::LoadingView* Loading() {
    auto* global = frame::ui::GlobalUIManager::Instance();
    return global ? global->GetView<frame::ui::LoadingView>() : nullptr;
}

// Without an InternetManager the action runs at once, so the chain does not stall.
template <typename F> void AfterConnectionCheck(F action) {
    if (auto* internet = frame::InternetManager::Instance()) internet->CheckNetConnection(action);
    else action();
}
}  // namespace

// Without an instance the answer is 1, which by the meaning of the count is no areas.
int AreaAssetStateManager::TotalArea() {
    const AreaAssetStateManager* m = Instance();
    return m ? m->totalArea : 1;
}

float AreaAssetStateManager::DownloadProgress() const {
    // Nothing to download counts as complete, which also keeps the division away from zero. With
    // 400 bytes in all, 100 finished and 100 of the current area give 0.5.
    if (totalDownloadSize <= 0) return 1.f;
    return std::min(1.f, float(double(finishedSize + downloadedSize) / double(totalDownloadSize)));
}

std::optional<double> AreaAssetStateManager::RetryPause(int failures) const {
    // With the default fields, failures 1 to 4 wait 1, 2, 4 and 8 seconds, and the fifth gets no
    // pause.
    if (failures < 1 || failures > retryLimit) return std::nullopt;
    return retryPauseSeconds * std::ldexp(1.0, failures - 1);
}

void AreaAssetStateManager::OnManagerAwake() { AddressableManager::Reset(); }

void AreaAssetStateManager::Start() {
    engine::Ref<AreaAssetStateManager> self(this);
    AfterConnectionCheck([self] { if (auto* m = self.Get()) m->CheckAllAreaState(); });
}

void AreaAssetStateManager::CheckAllAreaState() {
    StartRoutine(CheckAllAreaAssetStates());
}

// totalArea is both the result and the place in the search: it grows only after both queries for
// an area have succeeded, so a check started again after a failure repeats just the area that
// failed. If areas 1 to 3 exist, the loop ends at address 4 with totalArea at 4.
engine::Routine AreaAssetStateManager::CheckAllAreaAssetStates() {
    auto* validator = AddressableManager::AssetStateValidator();
    for (;;) {
        const std::string address = assets::GetAreaAssetAddress(totalArea);
        auto valid = validator->IsValidAddress(address);
        while (!valid->isDone) co_await engine::NextFrame{};
        // status says whether the query worked, isValidAddress what it answered. Taking a failed
        // query for a missing key would end the count early and leave out areas that exist.
        if (!valid->status) {
            DownloadFail();
            co_return;
        }
        if (!valid->isValidAddress) {
            CheckToDownloadAreas();
            co_return;
        }
        auto here = validator->IsAssetDownloaded(address);
        while (!here->isDone) co_await engine::NextFrame{};
        if (!here->status) {
            DownloadFail();
            co_return;
        }
        SetAssetState(address, here->isDownloaded ? AssetState::Downloaded : AssetState::NotDownloaded);
        ++totalArea;
    }
}

// Updates in place or appends, so an address has one entry and keeps its position, which is also
// its turn in the downloads.
void AreaAssetStateManager::SetAssetState(const std::string& address, AssetState state) {
    for (auto& [key, value] : areaAssetStates) {
        if (key != address) continue;
        value = state;
        return;
    }
    areaAssetStates.emplace_back(address, state);
}

std::vector<std::string> AreaAssetStateManager::GetNotDownloadedAreas() const {
    std::vector<std::string> out;
    for (const auto& [key, state] : areaAssetStates)
        if (state == AssetState::NotDownloaded) out.push_back(key);
    return out;
}

void AreaAssetStateManager::CheckToDownloadAreas() {
    const std::vector<std::string> missing = GetNotDownloadedAreas();
    if (missing.empty()) {
        AreasReady();
        return;
    }
    engine::Ref<AreaAssetStateManager> self(this);
    AddressableManager::AssetStateValidator()->CalculateDownloadSize(missing, [self, missing](bool ok, int64_t size) {
        AreaAssetStateManager* m = self.Get();
        if (!m) return;
        if (!ok) {
            spdlog::error("Download size check failed");
            m->DownloadFail();
            return;
        }
        // The size covers only what is missing now, so the finished bytes restart at zero with it.
        // Keeping them after a retry would count areas that are no longer part of the total.
        m->totalDownloadSize = size;
        m->finishedSize = m->downloadedSize = 0;
        // A re-check may find every kept bundle whole: nothing to fetch, no line to show.
        if (auto* loading = Loading(); loading && size > 0) loading->ShowDownloadbar(ConvertBytesToReadableSize(size));
        // Only the first area is started here; each one that arrives leads to the next through
        // OnAreaDownloadComplete.
        m->DownloadArea(missing.front());
    });
}

void AreaAssetStateManager::DownloadArea(const std::string& address) {
    engine::Ref<AreaAssetStateManager> self(this);
    AfterConnectionCheck([self, address] {
        AreaAssetStateManager* m = self.Get();
        if (!m) return;
        m->StartRoutine(m->StartDownloadArea(AddressableManager::AssetDownloader()->DownloadAsset(address)));
    });
}

void AreaAssetStateManager::ShowProgress() {
    if (auto* loading = Loading())
        loading->UpdateDownloadProgress(DownloadProgress(), ConvertBytesToReadableSize(finishedSize + downloadedSize),
                                        ConvertBytesToReadableSize(totalDownloadSize));
}

engine::Routine AreaAssetStateManager::StartDownloadArea(std::shared_ptr<assets::DownloadOperation> operation) {
    while (!operation->isDone) {
        // Worked out in double, as a float cannot hold large byte counts exactly. A progress of
        // 0.25 on 8000 bytes gives 2000.
        downloadedSize = int64_t(double(operation->progress) * double(operation->totalBytes));
        ShowProgress();
        co_await engine::WaitSeconds{PROGRESS_POLL_SECONDS};
    }
    if (!operation->downloadStatus) {
        DownloadFail();
        co_return;
    }
    // An area that arrived whole ends the row of failures, so the next failure starts again from
    // the shortest pause.
    failedAttempts = 0;
    // The area's bytes move from the current count to the finished one before progress is shown,
    // so they are not counted twice.
    finishedSize += operation->totalBytes;
    downloadedSize = 0;
    ShowProgress();
    // Has to come before OnAreaDownloadComplete, which picks the next area from these states and
    // would otherwise fetch this one again.
    SetAssetState(operation->address, AssetState::Downloaded);
    OnAreaDownloadComplete();
}

void AreaAssetStateManager::OnAreaDownloadComplete() {
    const std::vector<std::string> missing = GetNotDownloadedAreas();
    if (!missing.empty()) {
        DownloadArea(missing.front());
        return;
    }
    AreasReady();
}

void AreaAssetStateManager::AreasReady() {
    if (auto* loading = Loading()) loading->HideDownloadbar();
    // A later re-check also ends here, when loading has already been reported.
    if (!IsLoaded()) OnLoadingDone();
    // The callbacks are moved to a local list first, so one that calls RecheckAreas adds to a
    // fresh list and not to the one being walked.
    const auto waiting = std::move(onAreasReady_);
    onAreasReady_.clear();
    for (const auto& done : waiting)
        if (done) done();
}

void AreaAssetStateManager::RecheckAreas(const std::vector<std::string>& addresses, std::function<void()> done) {
    // Ends this manager's running routines, a waiting retry included, before the new run begins.
    StopAllRoutines();
    failedAttempts = 0;
    // The content may have been replaced on the back end since the catalogue was read.
    AddressableManager::ForgetCatalogue();
    // Only the bundles that do not match are fetched, so an area found whole downloads nothing.
    for (const std::string& address : addresses) SetAssetState(address, AssetState::NotDownloaded);
    // Callbacks of an earlier re-check that was cut short stay in the list and run together with
    // this one.
    onAreasReady_.push_back(std::move(done));
    engine::Ref<AreaAssetStateManager> self(this);
    AfterConnectionCheck([self] { if (auto* m = self.Get()) m->CheckToDownloadAreas(); });
}

void AreaAssetStateManager::DownloadFail() {
    spdlog::warn("DownloadFail");
    // Has to come before the retry routine is started below, or it would stop that one too.
    StopAllRoutines();
    ++failedAttempts;
    engine::Ref<AreaAssetStateManager> self(this);
    const std::optional<double> pause = RetryPause(failedAttempts);
    if (!pause) {
        // Content that stays broken on the back end would be fetched again and again: the player decides.
        spdlog::warn("town content: {} failures in a row; the player is asked to retry", failedAttempts);
        auto retry = [self] {
            AreaAssetStateManager* m = self.Get();
            if (!m) return;
            // The player's retry gives the automatic retries their full number again.
            m->failedAttempts = 0;
            AfterConnectionCheck([self] { if (auto* again = self.Get()) again->Redownload(); });
        };
        if (auto* internet = frame::InternetManager::Instance()) internet->ShowNoInternetView(retry);
        return;
    }
    // The lambda captures nothing and takes its values as parameters, which the coroutine copies
    // into its own frame. Captures would belong to the temporary lambda, which is gone at the end
    // of this statement, while the routine is still waiting.
    StartRoutine([](engine::Ref<AreaAssetStateManager> owner, double seconds) -> engine::Routine {
        co_await engine::WaitSeconds{seconds};
        AfterConnectionCheck([owner] { if (auto* m = owner.Get()) m->Redownload(); });
    }(self, *pause));
}

void AreaAssetStateManager::Redownload() {
    spdlog::info("Redownload");
    // Each attempt reads the catalogue anew, in case what failed was the catalogue itself.
    AddressableManager::ForgetCatalogue();
    // Once loaded the areas are counted for good (the town is built from that count): only what is
    // still missing is fetched.
    if (IsLoaded()) CheckToDownloadAreas();
    else CheckAllAreaState();
}

}  // namespace dunmere::town
