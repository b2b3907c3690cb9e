/*
 * Decides at start-up whether this build may go on loading, by looking its version number up in
 * the update document. Waking stores the document before the gate is evaluated, since each check
 * reads the stored copy. OnLoadingDone is reached at once when nothing holds the build, from the
 * optional view's callback when a nudge is shown, and not at all from here on a forced update.
 */
#include "services/GameUpdateManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/motion/DelayedCall.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "services/ui/ComingSoonView.hpp"
#include "services/ui/ForceUpdateView.hpp"
#include "services/ui/NudgeUpdateView.hpp"

namespace dunmere::services {

namespace {
bool Lists(const std::vector<int>& versions) {
    return std::find(versions.begin(), versions.end(), frame::BuildConstant::GameVersion) != versions.end();
}

template <typename V> V* GlobalView() {
    auto* registry = frame::ui::GlobalUIManager::Instance();
    return registry ? registry->GetView<V>() : nullptr;
}
}  // namespace

void GameUpdateManager::OnManagerAwake() {
    SetConfigData(data::RemoteAsset<data::GameUpdateConfigData>());
    CheckGate();
}

void GameUpdateManager::CheckGate() {
    if (!HasGate()) {
        OnLoadingDone();
        return;
    }
    // The forced update goes first, so it wins for a build that is both inactive and nudged. With
    // active versions 12 and 13 and nudged version 12, build 11 is held, build 12 gets the nudge
    // and build 13 loads on.
    if (IsForceUpdate()) {
        spdlog::warn("Build {} is not among the active versions; start-up waits behind the update view",
                     frame::BuildConstant::GameVersion);
        return;
    }
    if (IsNudgeUpdate()) return;
    OnLoadingDone();
}

bool GameUpdateManager::IsForceUpdate() {
    // Without the HasGate test an empty active list would hold every build, because Lists finds
    // nothing in it.
    if (!HasGate() || Lists(gameUpdateConfigData.activeVersion)) return false;
    if (auto* view = GlobalView<ui::ForceUpdateView>()) view->Show(gameLink);
    return true;
}

bool GameUpdateManager::IsNudgeUpdate() {
    if (!HasGate() || !Lists(gameUpdateConfigData.nudgeVersion)) return false;
    auto* view = GlobalView<ui::NudgeUpdateView>();
    // No view means no close callback, so false lets CheckGate finish loading itself.
    if (!view) return false;
    engine::Ref<GameUpdateManager> self(this);
    view->Show(gameLink, [self] {
        if (auto* manager = self.Get()) manager->OnLoadingDone();
    });
    return true;
}

void GameUpdateManager::ShowCommingSoonView() {
    engine::Ref<GameUpdateManager> self(this);
    engine::motion::DelayedCall(*this, COMING_SOON_DELAY, [self] {
        auto* manager = self.Get();
        auto* view = GlobalView<ui::ComingSoonView>();
        // The texts are read when the delay ends, so a document set in between is the one shown.
        if (manager && view) view->Show(manager->gameUpdateConfigData.message, manager->gameUpdateConfigData.updateTime);
    });
}

}  // namespace dunmere::services
