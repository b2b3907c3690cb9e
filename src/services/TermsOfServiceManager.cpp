/*
 * Runs the terms check as a routine that ends start-up's wait through OnLoadingDone(): at once
 * when the terms are switched off, already agreed to or have no view, and otherwise later, from
 * AgreeTermsOfService().
 */
#include "services/TermsOfServiceManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "platform/Platform.hpp"
#include "services/ui/TermsOfServiceView.hpp"

namespace dunmere::services {

int TermsOfServiceManager::NpaValue() { return platform::Platform::KeyValues().GetInt(NPA_VALUE, 0); }
void TermsOfServiceManager::SetNpaValue(int value) { platform::Platform::KeyValues().SetInt(NPA_VALUE, value); }
bool TermsOfServiceManager::IsAgreed() { return platform::Platform::KeyValues().GetInt(IS_AGREE_TERMS, 0) == 1; }

void TermsOfServiceManager::OnManagerAwake() { StartRoutine(CheckTerms()); }

engine::Routine TermsOfServiceManager::CheckTerms() {
    // The views are reached through this instance, so the lookup below would dereference null
    // without the wait.
    co_await engine::WaitUntil{[] { return frame::ui::GlobalUIManager::Instance() != nullptr; }};
    if (!isEnable || IsAgreed()) {
        OnLoadingDone();
        co_return;
    }
    auto* view = frame::ui::GlobalUIManager::Instance()->GetView<ui::TermsOfServiceView>();
    if (!view) {
        // Without its view the gate could never be passed; start-up must not stay behind nothing.
        spdlog::error("The terms view is missing; the terms gate is passed");
        OnLoadingDone();
        co_return;
    }
    // The routine ends here without OnLoadingDone(), so start-up stays held while the view is up.
    view->Show();
}

void TermsOfServiceManager::AgreeTermsOfService() {
    // Stored before start-up goes on, so that IsAgreed() is true from here on and the next check
    // skips the view.
    platform::Platform::KeyValues().SetInt(IS_AGREE_TERMS, 1);
    SetNpaValue(0);
    OnLoadingDone();
}

}  // namespace dunmere::services
