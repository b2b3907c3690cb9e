/*
 * Forwards loading, toast and connection requests from purchases to the UI and network managers,
 * and carries on when one is absent: a toast goes to the log, a loading request still sets the
 * flag, and a follow-up runs at once. The loadingShown flag is the only state, shared by the show,
 * hide and query functions.
 */
#include "economy/store/StoreNeighbours.hpp"

#include <spdlog/spdlog.h>

#include "frame/InternetManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/InGameLoadingView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"

namespace dunmere::economy::store {

namespace {
// Records the request, not the view. It is a flag and no count: after two shows, one hide ends the
// loading.
bool loadingShown = false;
}

void StoreNeighbours::ShowInGameLoading(const std::string& text) {
    loadingShown = true;
    spdlog::info("in-game loading: {}", text);
    if (auto* global = frame::ui::GlobalUIManager::Instance())
        if (auto* view = global->GetView<frame::ui::InGameLoadingView>()) view->Show(text);
}

void StoreNeighbours::HideInGameLoading() {
    if (!loadingShown) return;
    loadingShown = false;
    spdlog::info("in-game loading hidden");
    if (auto* global = frame::ui::GlobalUIManager::Instance()) global->HideView<frame::ui::InGameLoadingView>();
}

bool StoreNeighbours::IsInGameLoadingShown() { return loadingShown; }

void StoreNeighbours::ShowToast(const std::string& text) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* toasts = registry ? registry->GetView<frame::ui::ToastMessageView>() : nullptr;
    if (!toasts) {
        spdlog::info("toast: {}", text);
        return;
    }
    toasts->ShowUIToast(text, frame::ui::StyleType::Default, {}, 0.5f);
}

void StoreNeighbours::CheckNetConnection(std::function<void()> followUp) {
    if (auto* internet = frame::InternetManager::Instance()) return internet->CheckNetConnection(std::move(followUp));
    if (followUp) followUp();
}

}  // namespace dunmere::economy::store
