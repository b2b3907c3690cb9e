/*
 * Decides whether the rate-us popup may open and remembers in the platform's key-value store that
 * the player pressed rate. ShowRateUs runs the checks and hands the view the callback that writes
 * that value.
 */
#include "services/RateUsManager.hpp"

#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "platform/Platform.hpp"
#include "services/ui/RateUsView.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::services {

bool RateUsManager::IsRateUsClicked() { return platform::Platform::KeyValues().GetInt(PREFS_KEY, 0) == 1; }

void RateUsManager::OnRateUsClick() { platform::Platform::KeyValues().SetInt(PREFS_KEY, 1); }

bool RateUsManager::IsAutoRateUsLocked() const {
    const auto* level = frame::DataManager::Level();
    // Without level data the popup counts as locked; with unlockAt at 5, level 4 is locked and
    // level 5 is not.
    return !level || level->DisplayValue() < unlockAt;
}

void RateUsManager::ShowRateUs(bool isForceShow) {
    if (!isForceShow) {
        const auto* tutorials = tutorial::TutorialManager::Instance();
        if (IsAutoRateUsLocked() || isRateUsShown || IsRateUsClicked() || (tutorials && tutorials->IsTutorialRunning()))
            return;
        // A forced show leaves this flag untouched, so it does not use up the run's automatic one.
        isRateUsShown = true;
    }
    auto* registry = frame::ui::MainUIManager::Instance();
    if (auto* view = registry ? registry->GetView<ui::RateUsView>() : nullptr) view->Show(&RateUsManager::OnRateUsClick);
}

}  // namespace dunmere::services
