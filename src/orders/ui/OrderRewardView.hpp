// OrderRewardView is one reward slot of an order card: the reward's picture and its amount with a prefix.
#pragma once

#include <string>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine::ui {
class Image;
class Text;
}

namespace dunmere::orders::ui {

class OrderRewardView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;

    void SetReward(const economy::BaseReward& reward, const std::string& prefix);
    void ShowView();
    void HideView();

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::orders::ui
