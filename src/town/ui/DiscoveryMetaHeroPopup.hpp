// DiscoveryMetaHeroPopup is a finished building's hero popup: the hero's portrait and name, the building's
// name, the reward with its countdown and fill bar (kept current by the building's hero icon), and
// buttons to the building's story and to the help popup.
#pragma once

#include <cstdint>

#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"
#include "town/ui/BuildingUpgradeView.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::frame::ui {
class RectFillBar;
}
namespace dunmere::economy::ui {
class RewardView;
}
namespace dunmere::town {
class BaseBuilding;
}

namespace dunmere::town::ui {

class DiscoveryMetaHeroPopup : public frame::ui::BaseView {
public:
    DiscoveryMetaHeroPopup() { blockRayCast = true; }

    // Keeps the building and the hero, moves the popup's panel to the anchor and opens it.
    void Show(BaseBuilding* building, int32_t characterId, const engine::Transform* anchor);
    using BaseView::Show;
    void UpdateTimerText(platform::TimeSpan remaining);
    void SetFillBar(platform::TimeSpan remaining);
    void OnConversationClick();
    void OnInfoClick();
    void OnCloseClick() { Hide(); }
    // Opens the popup once the view it waited for has hidden.
    void OnBuildingViewHide(frame::ui::BaseView* view);

    engine::Ref<engine::ui::Image> _heroImage;
    engine::Ref<engine::ui::Text> _buildingName, _heroName, _timerText;
    engine::Ref<frame::ui::RectFillBar> _fillImage;
    engine::Ref<economy::ui::RewardView> _rewardView;
    engine::Ref<engine::GameObject> panel;
    int32_t characterId = 0;
    engine::Ref<BaseBuilding> building;

protected:
    void OnShowStart() override;
    void OnViewHideDone() override;

    // Where the panel stands by its building, as the upgrade popup does.
    PopupPlacement placement;

private:
    void PlaceAt(const engine::Transform& anchor);
    void SetView();
};

// The fill of a hero's wait: how much of the wait has passed, clamped to 0..1.
float HeroWaitFill(platform::TimeSpan remaining, int rewardInMinute);

}  // namespace dunmere::town::ui
