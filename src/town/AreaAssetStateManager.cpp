#include "town/AreaAssetStateManager.hpp"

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

template <typename F> void AfterConnectionCheck(F action) {
    if (auto* internet = frame::InternetManager::Instance()) internet->CheckNetConnection(action);
    else action();
}
}  // namespace

int AreaAssetStateManager::TotalArea() {
    const AreaAssetStateManager* m = Instance();
    return m ? m->totalArea : 1;
}

float AreaAssetStateManager::DownloadProgress() const {
    if (totalDownloadSize <= 0) return 1.f;
    return std::min(1.f, float(double(finishedSize + downloadedSize) / double(totalDownloadSize)));
}

void AreaAssetStateManager::OnManagerAwake() { AddressableManager::Reset(); }

void AreaAssetStateManager::Start() {
    engine::Ref<AreaAssetStateManager> self(this);
    AfterConnectionCheck([self] { if (auto* m = self.Get()) m->CheckAllAreaState(); });
}

void AreaAssetStateManager::CheckAllAreaState() {
    StartRoutine(CheckAllAreaAssetStates());
}

engine::Routine AreaAssetStateManager::CheckAllAreaAssetStates() {
    auto* validator = AddressableManager::AssetStateValidator();
    for (;;) {
        const std::string address = assets::GetAreaAssetAddress(totalArea);
        auto valid = validator->IsValidAddress(address);
        while (!valid->isDone) co_await engine::NextFrame{};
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
        OnLoadingDone();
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
        m->totalDownloadSize = size;
        m->finishedSize = m->downloadedSize = 0;
        if (auto* loading = Loading()) loading->ShowDownloadbar(ConvertBytesToReadableSize(size));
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
        downloadedSize = int64_t(double(operation->progress) * double(operation->totalBytes));
        ShowProgress();
        co_await engine::WaitSeconds{PROGRESS_POLL_SECONDS};
    }
    if (!operation->downloadStatus) {
        DownloadFail();
        co_return;
    }
    finishedSize += operation->totalBytes;
    downloadedSize = 0;
    ShowProgress();
    SetAssetState(operation->address, AssetState::Downloaded);
    OnAreaDownloadComplete();
}

void AreaAssetStateManager::OnAreaDownloadComplete() {
    const std::vector<std::string> missing = GetNotDownloadedAreas();
    if (!missing.empty()) {
        DownloadArea(missing.front());
        return;
    }
    if (auto* loading = Loading()) loading->HideDownloadbar();
    OnLoadingDone();
}

void AreaAssetStateManager::DownloadFail() {
    spdlog::warn("DownloadFail");
    StopAllRoutines();
    engine::Ref<AreaAssetStateManager> self(this);
    auto redownload = [self] {
        spdlog::info("Redownload");
        if (auto* m = self.Get()) m->CheckAllAreaState();
    };
    AfterConnectionCheck(redownload);
}

}  // namespace dunmere::town
