/*
 * Drives the town's main screen. Show places the bottom row and rebuilds both side panels, Start
 * ties the discovery badge to changes in what is unclaimed, and the button handlers clear the
 * upgrade views before opening their target. The badge's active state doubles as the record that
 * IsRewardClaimPending reads.
 */
#include "frame/ui/HomeView.hpp"

#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/HomeNeighbours.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/SettingsView.hpp"

namespace dunmere::frame::ui {

void HomeView::Show(std::function<void()> callback) {
    // Recomputed on each Show, before the base opens the view, so the row is already in place when
    // it appears.
    SetBottomIconPositions();
    BaseView::Show(std::move(callback));
    RefreshLayout(rightPanel.Get());
    RefreshLayout(leftPanel.Get());
}

void HomeView::Start() {
    engine::Ref<HomeView> self(this);
    // The listener holds a Ref and looks the view up on each call instead of keeping a bare
    // pointer.
    HomeNeighbours::RegisterOnUnclaimedChange(this, [self] {
        if (HomeView* v = self.Get()) v->SetDiscoveryNotification();
    });
    // Covers what is already unclaimed at this point; later changes arrive through the listener.
    SetDiscoveryNotification();
}

void HomeView::OnHideStart() { HomeNeighbours::HideBuildingUpgradeView(); }

// Reads the badge, not the collections, so the answer is as recent as the last
// SetDiscoveryNotification call. Without a badge it is false.
bool HomeView::IsRewardClaimPending() const { return discoveryNotifIcon && discoveryNotifIcon->activeSelf(); }

void HomeView::SetDiscoveryNotification() { SetDiscoveryNotification(HomeNeighbours::HasUnclaimedDiscovery()); }

void HomeView::SetDiscoveryNotification(bool isShow) {
    if (engine::GameObject* badge = discoveryNotifIcon.Get()) badge->SetActive(isShow);
}

void HomeView::AddSideIcon(engine::ui::RectTransform* panel, engine::GameObject& icon) {
    if (!panel) return;
    // Saved before the parent changes and written back after, so an icon at local (10, 0, 0)
    // starts at (10, 0, 0) under the panel, before the layout runs.
    const engine::Vec3 local = icon.transform().localPosition;
    icon.SetParent(&panel->gameObject());
    icon.transform().localPosition = local;
    // Laid out at once: an icon added while the screen is open would otherwise sit on another until the next Show.
    RefreshLayout(panel);
}

void HomeView::AddLeftSideIcon(engine::GameObject& icon) { AddSideIcon(leftPanel.Get(), icon); }
void HomeView::AddRightSideIcon(engine::GameObject& icon) { AddSideIcon(rightPanel.Get(), icon); }

void HomeView::ShowSideIcons() {
    if (auto* a = animator.Get()) a->Play(offerInAnimation, 0);
}

void HomeView::HideSideIcons() {
    if (auto* a = animator.Get()) a->Play(offerOutAnimation, 0);
}

// An unset point counts as the world origin. With heights -4 and -2 the middle is -3.
engine::Vec3 HomeView::GetMidPositon() const {
    const engine::Vec3 board = boardBottomPoint ? boardBottomPoint->position() : engine::Vec3{};
    const engine::Vec3 icons = iconBottomPoint ? iconBottomPoint->position() : engine::Vec3{};
    return engine::Vec3::Lerp(board, icons, 0.5f);
}

void HomeView::SetBottomIconPositions() {
    engine::ui::RectTransform* row = bottomPanel.Get();
    if (!row) return;
    engine::Vec3 position = row->position();
    // Only the height changes; x and z stay as the scene set them.
    position.y = GetMidPositon().y;
    row->SetPosition(position);
}

void HomeView::RefreshLayout(engine::ui::RectTransform* panel) {
    if (!panel) return;
    // The group is switched on before the rebuild, so that it takes part in it.
    if (auto* group = panel->GetComponent<engine::ui::LayoutGroup>()) group->SetEnabled(true);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
}

void HomeView::BeforeButtonAction() {
    HomeNeighbours::HideUpgradeViews();
    HomeNeighbours::ShowTaskIcons();
}

void HomeView::OnPlayButtonClick() {
    BeforeButtonAction();
    if (auto* game = GameManager::Instance()) game->LoadGameplay();
}

void HomeView::OnDiscoveryClick() {
    BeforeButtonAction();
    HomeNeighbours::ShowDiscoveryView();
}

void HomeView::OnSettingsClick() {
    BeforeButtonAction();
    if (auto* views = MainUIManager::Instance()) views->ShowView<SettingsView>();
}

void HomeView::OnStorageButtonClick() {
    BeforeButtonAction();
    HomeNeighbours::ShowStorageView();
}

}  // namespace dunmere::frame::ui
