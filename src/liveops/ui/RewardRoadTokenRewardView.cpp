/*
 * Shows what an order is worth in road points and starts the token's flight once it is served.
 * SetReward stores the items, and both the badge's number and the later animation are worked out
 * from that stored list, so it has to run first. While the badge is up it listens for the event's
 * end; OnDisable and OnDestroy drop that listener.
 */
#include "liveops/ui/RewardRoadTokenRewardView.hpp"

#include <spdlog/fmt/fmt.h>

#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"
#include "orders/OrderData.hpp"

namespace dunmere::liveops::ui {

void RewardRoadTokenRewardView::SetReward(const orders::BaseOrderData& orderData) {
    orderItems = orderData.orderItems;
    SetViewData();
}

void RewardRoadTokenRewardView::SetViewData() {
    auto* manager = RewardRoadEventManager::Instance();
    const int points = manager ? manager->GetOrderEventPoints(orderItems) : 0;
    const RewardRoadEventData* theme = manager ? manager->EventData() : nullptr;
    // No manager, no running event, no theme or no points all hide the badge, so "+0" is not
    // shown.
    if (!manager || !manager->IsEventRunning() || points <= 0 || !theme) {
        HideView();
        return;
    }
    engine::Ref<RewardRoadTokenRewardView> self(this);
    manager->RegisterOnEndEvent(this, [self] {
        if (auto* view = self.Get()) view->HideView();
    });
    if (auto* image = tokenImage.Get()) image->SetSprite(theme->tokenSprite);
    if (auto* text = rewardText.Get()) text->SetText(fmt::format("+{}", points));
    ShowView();
}

void RewardRoadTokenRewardView::PlayRewardRoadTokenAnimation() {
    // Read before HideView, which clears the flag: a badge that was already hidden must not send a
    // token. The start position is taken before hiding too.
    const bool shown = gameObject().activeSelf();
    auto* manager = RewardRoadEventManager::Instance();
    auto* host = manager ? manager->GetEventTokenAnimation(manager->ThemeId()) : nullptr;
    // The token starts where the badge is seen, in the effects layer that carries it.
    const engine::Vec3 from = host ? economy::ui::SeenIn(transform(), host->transform()) : transform().position();
    HideView();
    if (shown && manager) manager->PlayTokenCenterCollectAnimation(orderItems, from);
}

void RewardRoadTokenRewardView::ShowView() { gameObject().SetActive(true); }

void RewardRoadTokenRewardView::HideView() { gameObject().SetActive(false); }

void RewardRoadTokenRewardView::OnDisable() {
    if (auto* manager = RewardRoadEventManager::Instance()) manager->UnRegisterOnEndEvent(this);
}

void RewardRoadTokenRewardView::OnDestroy() {
    if (auto* manager = RewardRoadEventManager::Instance()) manager->UnRegisterOnEndEvent(this);
}

}  // namespace dunmere::liveops::ui
