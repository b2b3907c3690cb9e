/*
 * Draws one milestone slot in two steps. ShowSlotView comes first, since it stores the two
 * checkpoints from which SetRewardStatus works out the bar; SetRewardStatus then chooses between
 * the current, reached and still-ahead looks.
 */
#include "orders/ui/WeeklyRewardSlotView.hpp"

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/RectFillBar.hpp"

namespace dunmere::orders::ui {

void WeeklyRewardSlotView::ShowSlotView(int previous, int target, const economy::RewardPtr& reward) {
    previousCheckPoint = previous;
    checkPoint = target;
    if (auto* text = levelText.Get()) text->SetText(std::to_string(checkPoint));
    // Without a reward the target is still updated, but picture and amount keep what they showed
    // before.
    if (auto* view = rewardView.Get(); view && reward) view->SetReward(reward, "");
    if (auto* image = claimedChest.Get(); image && reward) image->SetSprite(reward->Sprite());
    if (auto* text = claimedChestQuantity.Get(); text && reward) text->SetText(std::to_string(reward->Quantity()));
    gameObject().SetActive(true);
}

void WeeklyRewardSlotView::SetRewardStatus(bool isCurrent, bool isCompleted, int progress) {
    auto* bar = fillBar.Get();
    auto* text = progressText.Get();
    if (isCurrent) {
        const int span = checkPoint - previousCheckPoint;
        // The bar covers only the stretch between the checkpoints: from 20 to 50, 35 points give
        // 15/30, half a bar. A stretch of zero or less gives a full bar and avoids dividing by
        // zero.
        if (bar) bar->Fill(span > 0 ? float(progress - previousCheckPoint) / float(span) : 1.f);
        if (text) {
            text->SetText(std::to_string(progress));
            text->gameObject().SetActive(true);
        }
    } else {
        if (text) text->gameObject().SetActive(false);
        if (bar) bar->Fill(isCompleted ? 1.f : 0.f);
    }
    if (auto* mark = claimedGO.Get()) mark->SetActive(isCompleted);
    if (auto* view = rewardView.Get()) {
        if (isCompleted)
            view->HideView();
        else
            view->ShowView();
    }
}

}  // namespace dunmere::orders::ui
