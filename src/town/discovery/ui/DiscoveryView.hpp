// DiscoveryView is the collection screen: a popup of the town's view registry with the hero tab and the
// item tabs. Opening it refreshes every tab's badge and picks the first tab with something to claim (the
// hero tab when there is none); the home screen's collections button, the hero unlock popup and the town's
// hero icon open it.
//
// The home screen's badge is lit while any tab has something to claim: whichever tab refreshes, the badge
// follows all of them (AnyTabClaimable).
#pragma once

#include "frame/ui/BaseView.hpp"
#include "platform/JsonRecord.hpp"
#include "town/discovery/ui/BaseTabView.hpp"
#include "town/discovery/ui/DiscoveryTabType.hpp"

namespace dunmere::town::discovery::ui {

class DiscoveryView : public frame::ui::BaseView {
public:
    // --- Scene data: the tabs, in the order they are refreshed and picked ---
    platform::OrderedMap<DiscoveryTabType, engine::Ref<BaseTabView>> tabViews;

    DiscoveryView() {
        canAddInOpenView = true;
        enableBackButton = true;
        isUseEventSystem = true;
    }

    // Refreshes the badges, opens the screen (the action runs just before), then shows the current tab.
    void Show(std::function<void()> callback = {}) override;
    // Switches to the tab and opens the screen; nothing when there is no such tab or it is already shown.
    void ShowTabView(DiscoveryTabType type);
    // The tab buttons pass their type's number.
    void OnTabButtonClick(int tabIndex);
    BaseTabView* CurrentTabView() const { return currentTabView.Get(); }
    BaseTabView* GetTab(DiscoveryTabType type) const;
    // Every tab's badge; the first tab with something to claim becomes current when none is.
    void SetNotification();
    // Whether some tab has something to claim now.
    bool AnyTabClaimable() const;

    // The registered collection screen, or none.
    static DiscoveryView* Instance();
    // The tab shown on the registered screen, or none.
    static BaseTabView* ActiveTab();

protected:
    void OnViewHideDone() override;

private:
    engine::Ref<BaseTabView> currentTabView;  // none while the screen is closed
};

}  // namespace dunmere::town::discovery::ui
