/*
 * Ties an item tab to the collection's unclaimed list while it is on show. ShowTab switches the
 * page on, refreshes its rows and registers a listener that recomputes the badges; HideTab removes
 * the listener and switches the page off. The row views themselves are asked what is claimable, so
 * their state decides both the badge and the scroll target.
 */
#include "town/discovery/ui/DiscoveryCommonTabView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "town/discovery/DiscoveryManager.hpp"

namespace dunmere::town::discovery::ui {

namespace {
constexpr const char* LISTENER_KEY = "DiscoveryCommonTabView";
}

void DiscoveryCommonTabView::ShowTab() {
    // The page goes on first, so the gift boxes of the refreshed cells can start their animations.
    SetSelected(true);
    for (const auto& row : itemContainerViews)
        if (auto* r = row.Get()) r->SetDetails();
    // The callback holds a Ref instead of the bare pointer, so a change arriving after the tab is
    // destroyed does nothing.
    engine::Ref<DiscoveryCommonTabView> self(this);
    if (auto* items = DiscoveryManager::Instance()) {
        items->RegisterOnUnClaimedItemValueChange(this, LISTENER_KEY, [self] {
            if (auto* tab = self.Get()) tab->SetNotification();
        });
    }
    ScrollToUnclaimedLater();
}

void DiscoveryCommonTabView::HideTab() {
    StopScrolling();
    if (auto* items = DiscoveryManager::Instance()) items->RemoveOnUnClaimedItemValueChange(this, LISTENER_KEY);
    SetSelected(false);
}

void DiscoveryCommonTabView::SetNotification() { ApplyNotification(); }

bool DiscoveryCommonTabView::FindClaimable(int& firstRow) const { return FirstNotified(itemContainerViews, firstRow); }

bool DiscoveryCommonTabView::CanScroll(int categoryId) const {
    // The first row with the category decides; a category without a row gives false, so the list
    // stays put.
    for (const auto& row : itemContainerViews)
        if (const auto* r = row.Get(); r && r->categoryId == categoryId) return !r->HasNotification();
    return false;
}

std::vector<engine::ui::RectTransform*> DiscoveryCommonTabView::Rows() const { return RowsOf(itemContainerViews); }

}  // namespace dunmere::town::discovery::ui
