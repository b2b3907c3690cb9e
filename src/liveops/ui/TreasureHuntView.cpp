/*
 * Fills the card chain when the popup opens, then keeps it in step with purchases and the clock.
 * Show takes the end time and card data from the manager, lays the views out by index and
 * subscribes to the timer. A purchase rotates cardViews and starts UpdateCards, which slides the
 * remaining views or switches to the end popup. Index i means the same place in cardViews and
 * cardPositions, so the rotation alone gives a view its new place. The subscription ends on hide
 * or when the countdown runs out.
 */
#include "liveops/ui/TreasureHuntView.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/TreasureHuntManager.hpp"
#include "liveops/ui/TreasureHuntButton.hpp"
#include "liveops/ui/TreasureHuntCardView.hpp"
#include "liveops/ui/TreasureHuntEndView.hpp"

namespace dunmere::liveops::ui {

using engine::motion::Tween;

namespace {
// A missing or empty anchor gives the zero vector instead of failing.
engine::Vec3 AnchorOf(const std::vector<engine::Ref<engine::ui::RectTransform>>& anchors, size_t i) {
    auto* anchor = i < anchors.size() ? anchors[i].Get() : nullptr;
    return anchor ? anchor->localPosition : engine::Vec3{};
}
void SwitchDotOff() {
    if (auto* button = TreasureHuntManager::TreasureHuntButton()) button->SetNotificationIconVisibility(false);
}
}  // namespace

void TreasureHuntView::Show(std::function<void()>) {
    auto* manager = TreasureHuntManager::Instance();
    if (!manager) return;
    endTime = manager->EndTime();
    cardDatas = manager->GetCurrentCardData();
    // Fewer cards than views may remain, so views left on from an earlier opening go off before
    // the live ones are switched on.
    for (auto& card : cardViews)
        if (auto* c = card.Get()) c->gameObject().SetActive(false);
    if (manager->IsAllRewardClaimInCurrentSet()) {
        SwitchDotOff();
    } else {
        for (size_t i = 0; i < cardDatas.size() && i < cardViews.size(); ++i) {
            auto* card = cardViews[i].Get();
            if (!card) continue;
            card->hierarchyCount = static_cast<int>(i);
            card->transform().localPosition = AnchorOf(cardPositions, i);
            card->gameObject().SetActive(true);
            // A view whose card was bought has shrunk, so its scale is restored before it is used
            // again.
            card->transform().localScale = engine::Vec3::One();
            card->SetCardData(cardDatas[i], true);
        }
        UpdateArrows(false);
    }
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &TreasureHuntView::OnTimerPause);
        time->RegisterTimerTickEvent(this, &TreasureHuntView::OnTimerTick);
    }
    BaseView::Show();
}

void TreasureHuntView::OnViewHideDone() {
    Unsubscribe();
    BaseView::OnViewHideDone();
}

void TreasureHuntView::UpdateArrows(bool canFade) {
    const auto* manager = TreasureHuntManager::Instance();
    const int n = manager ? manager->GetCurrentRemainingCardsLength() : 0;
    for (int k = 0; k < static_cast<int>(arrowGOList.size()); ++k) {
        auto* arrow = arrowGOList[k].Get();
        if (!arrow) continue;
        // A fade still running would go on lowering alpha and then deactivate an arrow that is
        // being shown again here.
        Tween::Kill(arrow);
        // With n = 3, arrows 0 and 1 stay, arrow 2 fades when canFade is set, and arrows 3 and 4
        // go off at once. With n = 0 they are all switched off.
        if (k < n - 1) {
            arrow->alpha = 1;
            arrow->gameObject().SetActive(true);
        } else if (k == n - 1 && canFade) {
            arrow->alpha = 1;
            engine::Ref<engine::ui::CanvasGroup> group(arrow);
            Tween::Fade(
                *arrow, [group] { return group.Get() ? group.Get()->alpha : 0.f; },
                [group](float a) {
                    if (auto* g = group.Get()) g->alpha = a;
                },
                0, ARROW_FADE_SECONDS)
                .OnComplete([group] {
                    if (auto* g = group.Get()) g->gameObject().SetActive(false);
                });
        } else {
            arrow->gameObject().SetActive(false);
        }
    }
}

void TreasureHuntView::OnCardPurchaseSuccess() {
    // Views A B C D E F become B C D E F A, so the bought card's view stands last, where
    // UpdateCards can fill it again.
    if (!cardViews.empty()) std::rotate(cardViews.begin(), cardViews.begin() + 1, cardViews.end());
    UpdateViewOnCollectReward();
}

void TreasureHuntView::UpdateViewOnCollectReward() { StartRoutine(UpdateCards()); }

engine::Routine TreasureHuntView::UpdateCards() {
    auto* manager = TreasureHuntManager::Instance();
    if (!manager) co_return;
    if (manager->IsAllRewardClaimInCurrentSet()) {
        Hide();
        SwitchDotOff();
        if (auto* registry = frame::ui::MainUIManager::Instance())
            if (auto* end = registry->GetView<TreasureHuntEndView>()) end->Show();
        co_return;
    }
    const int n = manager->GetCurrentRemainingCardsLength();
    // With six views and n = 4 the loop ends at index 3, so the bought card's view at index 5 is
    // not brought back.
    for (int i = 0; i < n && i < static_cast<int>(cardViews.size()); ++i) {
        engine::Ref<TreasureHuntCardView> card = cardViews[i];
        if (card && i == static_cast<int>(cardViews.size()) - 1) {
            // The view of the card just bought comes back as the new last card of the chain.
            const engine::Vec3 anchor = AnchorOf(cardPositions, i);
            // The values are parameters because a coroutine keeps its own copies of those;
            // captures would be gone with the temporary lambda after the first wait.
            StartRoutine([](engine::Ref<TreasureHuntCardView> card, float delay, engine::Vec3 anchor) -> engine::Routine {
                co_await engine::WaitSeconds{delay};
                auto* view = card.Get();
                const auto* manager = TreasureHuntManager::Instance();
                const TreasureHuntCardPlayerData* next = manager ? manager->GetThirdCardData() : nullptr;
                if (!view || !next) co_return;
                view->hierarchyCount = TreasureHuntManager::VISIBLE_CARDS - 1;
                view->SetCardData(*next, false);
                view->transform().localPosition = anchor;
                view->PlayCardInAnimation();
            }(card, newCardInAnimationDelay, anchor));
        } else if (auto* view = card.Get()) {
            view->gameObject().SetActive(true);
            view->hierarchyCount = i;
            view->SetCardEndPosition(AnchorOf(cardPositions, i), i == n - 1);
        }
        // Staggers the moves, so the cards start one after another from the head of the chain.
        co_await engine::WaitSeconds{CARD_STEP_SECONDS};
    }
}

void TreasureHuntView::OnTimerTick(platform::DateTime now) {
    if (TreasureHuntCountdown::Show(timerText.Get(), endTime, now)) return;
    Unsubscribe();
}

// Both arguments are ignored: the time left is worked out afresh from the current time, not from
// the length of the pause.
void TreasureHuntView::OnTimerPause(bool, platform::TimeSpan) { OnTimerTick(frame::TimeManager::Now()); }

void TreasureHuntView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &TreasureHuntView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &TreasureHuntView::OnTimerPause);
    }
}

}  // namespace dunmere::liveops::ui
