/*
 * Decides when a nudge may show and works out where the hand goes. NudgeManager asks CanNudge
 * first and then calls ActiveNudge, which finds its button on the home view and passes the
 * position through PointAt back to the manager.
 */
#include "tutorial/Nudges.hpp"

#include "economy/currency/XP.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "tutorial/NudgeManager.hpp"

namespace dunmere::tutorial {

namespace {
frame::ui::HomeView* Home() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
}
}  // namespace

bool BaseNudge::IsInLevelWindow() const {
    const auto* level = frame::DataManager::Level();
    if (!level) return false;
    const int shown = level->DisplayValue();
    // Both ends count: a window of 3 to 5 admits levels 3, 4 and 5 and refuses 6.
    return shown >= startLevel && shown <= endLevel;
}

void BaseNudge::PointAt(engine::Vec3 targetPosition) const {
    if (auto* nudges = NudgeManager::Instance()) nudges->ActivateNudge(targetPosition + offset, handScale, handRotation);
}

void PlayButtonNudge::ActiveNudge() {
    auto* home = Home();
    // Without a home view or button the manager is not called, so its active flag stays unset and
    // a later check can try again.
    if (auto* button = home ? home->playButton.Get() : nullptr) PointAt(button->position());
}

bool DiscoveryButtonNudge::CanNudge() const {
    const auto* home = Home();
    return IsInLevelWindow() && home && home->IsRewardClaimPending();
}

void DiscoveryButtonNudge::ActiveNudge() {
    auto* home = Home();
    if (auto* button = home ? home->discoveryButton.Get() : nullptr) PointAt(button->position());
}

std::unique_ptr<BaseNudge> MakeNudge(const std::string& kind) {
    if (kind == "PlayButtonNudge") return std::make_unique<PlayButtonNudge>();
    if (kind == "DiscoveryButtonNudge") return std::make_unique<DiscoveryButtonNudge>();
    return nullptr;
}

}  // namespace dunmere::tutorial
