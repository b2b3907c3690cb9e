/*
 * Opens the collection screen, keeps track of its current tab and switches between tabs. The
 * current tab is chosen before the screen opens, by a tab button or by SetNotification, and is
 * cleared once the screen has closed, so each opening chooses anew.
 */
#include "town/discovery/ui/DiscoveryView.hpp"

#include "frame/ui/MainUIManager.hpp"

namespace dunmere::town::discovery::ui {

DiscoveryView* DiscoveryView::Instance() {
    auto* views = frame::ui::MainUIManager::Instance();
    return views ? views->GetView<DiscoveryView>() : nullptr;
}

BaseTabView* DiscoveryView::ActiveTab() {
    DiscoveryView* view = Instance();
    return view ? view->CurrentTabView() : nullptr;
}

// Null both for a type not in the map and for a tab whose object is gone.
BaseTabView* DiscoveryView::GetTab(DiscoveryTabType type) const {
    const auto it = tabViews.find(type);
    return it == tabViews.end() ? nullptr : it->second.Get();
}

void DiscoveryView::SetNotification() {
    for (auto& [type, tab] : tabViews) {
        BaseTabView* t = tab.Get();
        if (!t) continue;
        t->SetNotification();
        // Only an empty choice is filled, so a refresh never moves the player off the tab in view.
        if (!currentTabView && t->hasNotification) currentTabView = t;
    }
    if (!currentTabView) currentTabView = GetTab(DiscoveryTabType::Hero);
}

bool DiscoveryView::AnyTabClaimable() const {
    for (const auto& [type, tab] : tabViews)
        if (const BaseTabView* t = tab.Get(); t && t->IsClaimable()) return true;
    return false;
}

void DiscoveryView::Show(std::function<void()> callback) {
    SetNotification();
    BaseView::Show(std::move(callback));
    if (BaseTabView* tab = currentTabView.Get()) tab->ShowTab();
}

void DiscoveryView::ShowTabView(DiscoveryTabType type) {
    BaseTabView* tab = GetTab(type);
    if (!tab || tab == currentTabView.Get()) return;
    if (BaseTabView* shown = currentTabView.Get()) shown->HideTab();
    // Set before Show, whose SetNotification would otherwise pick a tab itself.
    currentTabView = tab;
    tab->ResetScrollPosition();
    // A closed screen shows its current tab as it opens.
    if (!IsActive()) return Show();
    tab->ShowTab();
    SetNotification();
}

// A number that matches no tab ends in GetTab's null and changes nothing.
void DiscoveryView::OnTabButtonClick(int tabIndex) { ShowTabView(static_cast<DiscoveryTabType>(tabIndex)); }

void DiscoveryView::OnViewHideDone() {
    RestoreTopBarLayers();
    for (auto& [type, tab] : tabViews)
        if (BaseTabView* t = tab.Get()) t->HideTab();
    currentTabView = {};
}

}  // namespace dunmere::town::discovery::ui
