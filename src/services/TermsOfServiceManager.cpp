#include "services/TermsOfServiceManager.hpp"

#include <spdlog/spdlog.h>

#include "engine/Routine.hpp"
#include "frame/ui/GlobalUIManager.hpp"

namespace dunmere::services {

void TermsOfServiceManager::OnManagerAwake() { StartRoutine(WaitForGlobalViews()); }

engine::Routine TermsOfServiceManager::WaitForGlobalViews() {
    co_await engine::WaitUntil{[] { return frame::ui::GlobalUIManager::Instance() != nullptr; }};
    if (isTermsGateOn) spdlog::warn("The terms view is not built yet; the terms gate is passed");
    OnLoadingDone();
}

}  // namespace dunmere::services
