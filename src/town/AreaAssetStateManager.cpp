#include "town/AreaAssetStateManager.hpp"

#include "frame/InternetManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"

namespace dunmere::town {

void AreaAssetStateManager::Start() {
    engine::Ref<AreaAssetStateManager> self(this);
    auto afterCheck = [self] {
        if (AreaAssetStateManager* m = self.Get()) m->CheckAreaContent();
    };
    if (auto* internet = frame::InternetManager::Instance())
        internet->CheckNetConnection(afterCheck);
    else
        afterCheck();
}

void AreaAssetStateManager::CheckAreaContent() {
    // No area has content left to download.
    auto* global = frame::ui::GlobalUIManager::Instance();
    if (auto* loading = global ? global->GetView<frame::ui::LoadingView>() : nullptr) loading->HideDownloadbar();
    OnLoadingDone();
}

}  // namespace dunmere::town
