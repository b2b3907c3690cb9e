// DiscoveryCommonTabView is an item tab of the collection screen: one row per chain, one cell per tier.
// While shown it follows the item collection's unclaimed list, so its badge keeps up with every claim.
#pragma once

#include <vector>

#include "town/discovery/ui/BaseTabView.hpp"
#include "town/discovery/ui/DiscoveryItemViews.hpp"

namespace dunmere::town::discovery::ui {

class DiscoveryCommonTabView : public BaseTabView {
public:
    // --- Scene data ---
    std::vector<engine::Ref<DiscoveryCategoryView>> itemContainerViews;  // the rows, top to bottom

    void ShowTab() override;
    void HideTab() override;
    void SetNotification() override;
    bool CanScroll(int categoryId) const override;
    bool FindClaimable(int& firstRow) const override;

protected:
    // Life cycle: Start, in the page's first frame on screen: refreshes the badges.
    void Start() override { SetNotification(); }
    std::vector<engine::ui::RectTransform*> Rows() const override;
};

}  // namespace dunmere::town::discovery::ui
