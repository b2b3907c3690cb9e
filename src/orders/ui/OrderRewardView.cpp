/*
 * Fills one reward slot from a reward and switches the slot's whole game object on or off; an
 * unset picture or text handle is skipped and the other is still filled.
 */
#include "orders/ui/OrderRewardView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::orders::ui {

void OrderRewardView::SetReward(const economy::BaseReward& reward, const std::string& prefix) {
    if (auto* image = rewardImage.Get()) image->SetSprite(reward.Sprite());
    if (auto* text = rewardText.Get()) text->SetText(prefix + std::to_string(reward.Quantity()));
}

void OrderRewardView::ShowView() { gameObject().SetActive(true); }
void OrderRewardView::HideView() { gameObject().SetActive(false); }

}  // namespace dunmere::orders::ui
