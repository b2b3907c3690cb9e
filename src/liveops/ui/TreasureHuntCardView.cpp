/*
 * Presents one card of the hunt's chain and carries it through purchase and movement.
 * hierarchyCount steers it: place 0 gets the highlighted background and an unlocked button, other
 * places the waiting look. After a payment the manager is asked to grant the card unless the store
 * has done so, the rewards animate, and after a delay the card shrinks, empties itself and tells
 * the popup. Motions run as routines or tweens that outlast the call, so they hold a Ref to the
 * card or run on the card itself.
 */
#include "liveops/ui/TreasureHuntCardView.hpp"

#include <cmath>

#include "economy/BasePurchaseButton.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "frame/TimeManager.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "liveops/ui/TreasureHuntView.hpp"
#include "liveops/ui/TreasurePurchaseButton.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"

namespace dunmere::liveops::ui {

using engine::motion::Tween;

namespace {
// The lock is looked up on the button's own object. A button without one gives null, and callers
// then skip the locking.
TreasurePurchaseButton* LockOf(economy::BasePurchaseButton* button) {
    return button ? button->gameObject().GetComponent<TreasurePurchaseButton>() : nullptr;
}
}  // namespace

// Rounds down, so 59.9 seconds count as 59, and a hunt that ended half a second ago gives -1.
// Without a manager the answer is 0.
int TreasureHuntCardView::SecondsLeft() const {
    const auto* manager = TreasureHuntManager::Instance();
    if (!manager) return 0;
    return static_cast<int>(std::floor((manager->EndTime() - frame::TimeManager::Now()).TotalSeconds()));
}

void TreasureHuntCardView::SetCardData(const TreasureHuntCardPlayerData& card, bool canToggleBG) {
    cardData = card;
    if (canToggleBG) ToggleBackground();
    // SetRewards fills rewardDatas, which the promotion event below sends, so it must run before
    // it.
    SetRewards();
    SetPurchaseButton();
    if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordTreasurHuntPromotionViewedEvent(card.purchaseType, rewardDatas, SecondsLeft());
}

void TreasureHuntCardView::SetRewards() {
    // Every view is hidden first because the new card may have fewer rewards than the last: with
    // three views and two rewards, the third stays hidden. Rewards beyond the number of views are
    // not shown.
    for (auto& view : rewardViews)
        if (auto* v = view.Get()) v->HideView();
    rewardDatas = cardData ? cardData->GetRewardDatas() : economy::RewardList{};
    for (size_t i = 0; i < rewardDatas.size() && i < rewardViews.size(); ++i) {
        auto* view = rewardViews[i].Get();
        if (!view || !rewardDatas[i]) continue;
        view->SetReward(*rewardDatas[i], "");
        view->ShowView();
    }
}

void TreasureHuntCardView::SetPurchaseButton() {
    auto* controller = buttonController.Get();
    const auto* manager = TreasureHuntManager::Instance();
    if (!controller || !manager || !cardData) return;
    controller->ResetButton();
    engine::Ref<TreasureHuntCardView> self(this);
    controller->SetButton(manager->GetPurchaseData(cardData->purchaseType), [self](bool isPaid) {
        if (auto* card = self.Get()) card->OnPurchase(isPaid);
    });
    // Read only after SetButton, which sets the controller up for this card's kind of purchase;
    // the lock must act on the button now in use.
    currentPurchaseButton = controller->GetActiveButton();
    SetPurchaseButtonCanClick(hierarchyCount == 0);
}

void TreasureHuntCardView::SetPurchaseButtonCanClick(bool canClick) {
    if (auto* lock = LockOf(currentPurchaseButton.Get())) lock->SetCanClick(canClick);
}

void TreasureHuntCardView::ToggleBackground() {
    auto* regular = regularCard.Get();
    auto* current = currentCard.Get();
    if (hierarchyCount != 0) {
        if (current) current->gameObject().SetActive(false);
        if (regular) {
            // A fade still running would go on lowering the alpha and undo the reset to 1 below.
            Tween::Kill(regular);
            regular->gameObject().SetActive(true);
            regular->alpha = 1;
        }
        return;
    }
    if (current) current->gameObject().SetActive(true);
    engine::Ref<TreasureHuntCardView> self(this);
    if (regular) {
        engine::Ref<engine::ui::CanvasGroup> group(regular);
        Tween::Kill(regular);
        Tween::Fade(
            *regular, [group] { return group.Get() ? group.Get()->alpha : 0.f; },
            [group](float a) {
                if (auto* g = group.Get()) g->alpha = a;
            },
            0, FADE_SECONDS)
            .OnComplete([self, group] {
                auto* card = self.Get();
                if (!card) return;
                if (auto* glow = card->glowParticleGO.Get()) glow->SetActive(true);
                if (auto* g = group.Get()) g->gameObject().SetActive(false);
                Tween::PunchScale(card->transform(), {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, 1, 0).SetEase(engine::motion::Ease::OutBack);
            });
    }
    // The glow starts when the 0.2 s fade completes and is switched off 1 s after the toggle, so
    // it shows for about 0.8 s. The Ref is passed as an argument, not captured, because the lambda
    // object is destroyed before the routine resumes, while arguments live in the routine's frame.
    StartRoutine([](engine::Ref<TreasureHuntCardView> self) -> engine::Routine {
        co_await engine::WaitSeconds{GLOW_SECONDS};
        if (auto* card = self.Get(); card && card->glowParticleGO) card->glowParticleGO->SetActive(false);
    }(self));
}

void TreasureHuntCardView::PlayInOutScaleAnimation(const engine::motion::AnimationCurve& curve, float targetScale,
                                                   std::function<void()> action) {
    // Two scale routines would both write localScale. A stopped one does not reach its action, so
    // interrupting the shrink also drops its completion step.
    StopRoutine(scaleAnimation);
    scaleAnimation = StartRoutine(ScaleRoutine(curve, targetScale, std::move(action)));
}

// The curve is taken by value because the routine outlives the caller's reference. A target of 0
// starts from 1, any other target from 0. Shrinking with the curve at 0.25 gives 1 + (0 - 1) *
// 0.25 = 0.75.
engine::Routine TreasureHuntCardView::ScaleRoutine(engine::motion::AnimationCurve curve, float targetScale,
                                                   std::function<void()> action) {
    const float start = targetScale != 0 ? 0.f : 1.f;
    float progress = 0;
    transform().localScale = engine::Vec3::One() * start;
    while (progress < 1) {
        co_await engine::NextFrame{};
        progress += static_cast<float>(engine::Time::deltaTime) * SCALE_SPEED;
        const float scale = start + (targetScale - start) * curve.Evaluate(std::min(progress, 1.f));
        transform().localScale = engine::Vec3::One() * scale;
    }
    // Sets the exact target, since a curve edited in the scene need not end at 1.
    transform().localScale = engine::Vec3::One() * targetScale;
    if (action) action();
}

void TreasureHuntCardView::PlayCardInAnimation() {
    // A card that was bought and given no new data stays hidden, as the shrink deactivated it and
    // cleared cardData.
    if (cardData) gameObject().SetActive(true);
    PlayInOutScaleAnimation(animationInCurve, 1, {});
    SetPurchaseButtonCanClick(false);
    ToggleBackground();
}

void TreasureHuntCardView::PlayCardOutAnimation() {
    engine::Ref<TreasureHuntCardView> self(this);
    PlayInOutScaleAnimation(animationOutCurve, 0, [self] {
        auto* card = self.Get();
        if (!card) return;
        // The card is hidden and emptied before the popup is told, so the popup finds this slot
        // already free.
        card->gameObject().SetActive(false);
        card->cardData.reset();
        if (auto* view = card->popup.Get()) view->OnCardPurchaseSuccess();
    });
}

void TreasureHuntCardView::SetCardEndPosition(engine::Vec3 endPosition, bool isLastCard) {
    if (isLastCard)
        if (auto* view = popup.Get()) view->UpdateArrows(true);
    StartRoutine(SlideRoutine(endPosition));
}

engine::Routine TreasureHuntCardView::SlideRoutine(engine::Vec3 endPosition) {
    const engine::Vec3 start = transform().localPosition;
    float progress = 0;
    while (progress < 1) {
        co_await engine::NextFrame{};
        // A time of 0 or less finishes the slide in one frame and avoids the division. At 0.3 s
        // and 60 frames a second each frame adds about 0.056, so the slide takes about 18 frames.
        progress += cardScrollAnimationTime > 0 ? static_cast<float>(engine::Time::deltaTime) / cardScrollAnimationTime : 1.f;
        transform().localPosition = engine::Vec3::Lerp(start, endPosition, cardScrollingAnimationCurve.Evaluate(std::min(progress, 1.f)));
    }
    // The place is read when the slide ends, not when it starts, so hierarchyCount must hold the
    // card's new place by then for the new head to unlock and light up.
    if (hierarchyCount == 0)
        if (auto* lock = LockOf(currentPurchaseButton.Get())) lock->PlayUnlockAnimation();
    transform().localPosition = endPosition;
    ToggleBackground();
}

void TreasureHuntCardView::OnPurchase(bool isPaid) {
    // A failed payment leaves the card in place and makes its button pressable again for another
    // try.
    if (!isPaid) return SetPurchaseButtonCanClick(true);
    // The manager gives the card; a store card it has given already, through the store's claim.
    auto* manager = TreasureHuntManager::Instance();
    const bool claimed = cardData && TreasureHuntManager::IsStoreKind(cardData->purchaseType);
    if (manager && !claimed) manager->GrantHeadCard(SecondsLeft());
    const economy::RewardList rewards = rewardDatas;
    // Reward i animates from view i, the same pairing SetRewards used to show them.
    for (size_t i = 0; i < rewards.size() && i < rewardViews.size(); ++i)
        if (rewards[i] && rewardViews[i]) rewards[i]->PlayAnimation(&rewardViews[i]->transform(), true);
    engine::Ref<TreasureHuntCardView> self(this);
    // The wait runs in real time, so a changed time scale does not stretch it. With 0.6 s here and
    // 0.35 s for the shrink, the popup hears of the purchase about 0.95 s after the payment at
    // normal speed.
    StartRoutine([](engine::Ref<TreasureHuntCardView> self) -> engine::Routine {
        co_await engine::WaitRealtime{OUT_DELAY_SECONDS};
        if (auto* card = self.Get()) card->PlayCardOutAnimation();
    }(self));
}

}  // namespace dunmere::liveops::ui
