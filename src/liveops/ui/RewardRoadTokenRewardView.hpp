// RewardRoadTokenRewardView is the token badge on an order card: while the reward road runs it shows the
// points that serving the order will earn ("+6" beside the road's token), and when the order is served the
// badge hides and the road's large token travels out of it.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"

namespace dunmere::engine::ui {
class Image;
class Text;
}
namespace dunmere::orders {
class BaseOrderData;
}

namespace dunmere::liveops::ui {

class RewardRoadTokenRewardView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> tokenImage;
    engine::Ref<engine::ui::Text> rewardText;
    std::vector<board::ItemId> orderItems;  // the card's order

    // Binds the card's order and shows or hides the badge.
    void SetReward(const orders::BaseOrderData& orderData);
    // The order was served: the badge hides and the road's centre token starts from it.
    void PlayRewardRoadTokenAnimation();
    void ShowView();
    void HideView();

protected:
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetViewData();
};

}  // namespace dunmere::liveops::ui
