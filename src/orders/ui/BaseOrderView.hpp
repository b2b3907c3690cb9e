// BaseOrderView is the card of one open order on the strip: the customer, the wanted items with their done
// marks, the rewards, the find-source button and, while the order is ready, the serve button. Serving
// from the card pays, takes the items off the board and flies them into the card, then the rewards fly
// out and the card shrinks away.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "orders/BaseOrder.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::motion {
class Animator;
}
namespace dunmere::engine::ui {
class Button;
class Image;
class Text;
}

namespace dunmere::liveops::ui {
class RewardRoadTokenRewardView;
}

namespace dunmere::orders::ui {

class OrderItemView;
class OrderRewardView;
class SourceFinderButton;

class BaseOrderView : public engine::Component {
public:
    inline static const std::string WOBBLE_STATE = "OrderView_Wobble";
    inline static const std::string NO_MOTION_STATE = "No_Motion";

    // --- Scene data ---
    engine::Ref<engine::ui::Image> _customerImage;
    engine::Ref<engine::ui::Text> _customerName;
    engine::Ref<engine::ui::Image> _customerBackground;
    engine::Ref<engine::Transform> _OrderBGParent;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<engine::ui::Button> _serveButton;
    engine::Ref<engine::motion::Animator> _goButtonAnim;
    std::string goButtonOutAnimation = "GoButton_Out";
    engine::Ref<engine::motion::Animator> _boardAnimator;
    std::vector<engine::Ref<OrderItemView>> _orderItemViewList;
    std::vector<engine::Ref<OrderRewardView>> rewardViews;
    engine::motion::AnimationCurve wobbleCurve;
    engine::Ref<SourceFinderButton> sourceFinderButton;
    engine::Ref<liveops::ui::RewardRoadTokenRewardView> rewardRoadTokenView;  // the reward road's points badge

    const OrderPtr& Order() const { return order; }

    // Fills and shows the card for the order.
    void Init(OrderPtr order);
    // The order's readiness listener.
    void MarkOrderComplete(bool state);
    void SetServeButtonStatus(bool status);
    // Bound to the serve button: the serve, then its sound and a light vibration.
    virtual void OnServeButtonClick();
    // The serve. Nothing happens (nothing paid, nothing taken) when the order was served already or the
    // board no longer holds every wanted copy; false then.
    bool OnServe();
    void DoWobbleBoard();

protected:
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnServeDropped();
    engine::Routine WobbleObject(engine::Transform& target);
    OrderPtr order;
};

}  // namespace dunmere::orders::ui
