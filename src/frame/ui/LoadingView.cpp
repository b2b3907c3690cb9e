#include "frame/ui/LoadingView.hpp"

#include <algorithm>

#include "economy/AdManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::frame::ui {

void LoadingView::ShowDownloadbar(const std::string& totalDownloadSize) {
    downloadFill_ = 0;
    downloadText_ = "Downloading... 0.1/" + totalDownloadSize;
    downloadBarShown_ = true;
}

void LoadingView::UpdateDownloadProgress(float amount, const std::string& downloadedSize,
                                         const std::string& totalDownloadSize) {
    downloadFill_ = std::clamp(amount, 0.f, 1.f);
    downloadText_ = "Downloading... " + downloadedSize + "/" + totalDownloadSize;
}

void LoadingView::HideDownloadbar() { downloadBarShown_ = false; }

void LoadingView::Update() {
    const GameplayLoader* loader = GameplayLoader::Instance();
    if (canHide && loader && loader->IsLoaded()) Hide();
}

void LoadingView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    if (auto* ads = economy::AdManager::Instance()) ads->ShowBanner();
    if (auto* areas = town::AreaManager::Instance()) areas->CheckForAllTaskOver();
}

}  // namespace dunmere::frame::ui
