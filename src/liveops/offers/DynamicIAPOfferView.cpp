/*
 * Runs the popup of one offer from Show through the hide callbacks. Show reads the bundle and the
 * end time from the offer manager, follows the timer and fills the price, the number left and the
 * rewards; a purchase, or a tick at the end of the window, starts the hide. The store's answer
 * goes to the manager, not to this view. After a purchase, isPurchased carries that fact across
 * the hide, and the offer is handed to RemoveOfferIsRequired once the hide is done.
 */
#include "liveops/offers/DynamicIAPOfferView.hpp"

#include "engine/GameObject.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/offers/DynamicIAPOfferButton.hpp"
#include "liveops/offers/IAPOfferManager.hpp"
#include "liveops/offers/OfferEvents.hpp"
#include "tutorial/TutorialManager.hpp"
#include "economy/EconomyNeighbours.hpp"

namespace dunmere::liveops::offers {

namespace {
bool TutorialRunning() {
    const auto* tutorial = tutorial::TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialRunning();
}
}  // namespace

std::string DynamicIAPOfferView::AvailableText(int left, int max) {
    return "Available " + std::to_string(left) + "/" + std::to_string(max);
}

void DynamicIAPOfferView::Show(std::function<void()>) {
    auto* offers = IAPOfferManager::Instance();
    const IAPOfferRewardData* bundle = offers ? offers->Bundle(offerId) : nullptr;
    // Without a bundle the popup does not open, and nothing has been subscribed or changed yet.
    if (!bundle) return;
    isPurchased = false;
    endTime = offers->GetEndTime(offerId);
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &DynamicIAPOfferView::OnTimerPause);
        time->RegisterTimerTickEvent(this, &DynamicIAPOfferView::OnTimerTick);
    }
    SetEffects(true);
    if (auto* button = purchaseButton.Get()) {
        // The answer goes to the manager by the offer's id: it must arrive even when this popup is gone.
        button->SetData(bundle->iapPurchase, [id = offerId](bool paid) {
            if (auto* manager = IAPOfferManager::Instance()) manager->OnStorePurchaseResult(id, paid);
        });
    }
    RefreshAvailableText();
    for (size_t i = 0; i < rewardViews.size(); ++i) {
        auto* view = rewardViews[i].Get();
        if (!view) continue;
        // Both a view beyond the last reward and an empty entry in the bundle are hidden.
        if (i < bundle->rewards.size() && bundle->rewards[i]) {
            view->SetReward(*bundle->rewards[i], "");
            view->ShowView();
        } else {
            view->HideView();
        }
    }
    const auto secondsLeft = static_cast<long long>((endTime - frame::TimeManager::Now()).TotalSeconds());
    OfferEvents::OfferViewed("scheduled_offer", "generic_offer", *bundle, secondsLeft, offers->Purchases(offerId));
    BaseView::Show({});
}

void DynamicIAPOfferView::OnOfferPurchased() {
    // Set before Hide, because OnViewHideDone reads it to tell a purchase from a plain close.
    isPurchased = true;
    Hide();
    RefreshAvailableText();
}

void DynamicIAPOfferView::RefreshAvailableText() {
    const auto* offers = IAPOfferManager::Instance();
    auto* text = availableText.Get();
    if (!offers || !text) return;
    const int max = offers->MaxPurchases(offerId);
    // With 3 allowed and 1 bought this gives "Available 2/3"; more purchases than allowed show as
    // 0 left, not as a negative number.
    text->SetText(AvailableText(std::max(0, max - offers->Purchases(offerId)), max));
}

void DynamicIAPOfferView::OnTimerTick(platform::DateTime time) {
    const platform::TimeSpan remaining = endTime - time;
    // One second or less counts as ended: 1.5 seconds still shows the countdown, 1 second closes
    // the popup.
    if (remaining > platform::TimeSpan::FromSeconds(1)) {
        if (auto* text = timerText.Get()) text->SetText(frame::Extension::FormatTimerColon(remaining));
        return;
    }
    if (auto* text = timerText.Get()) text->SetText(DynamicIAPOfferButton::OFFER_ENDED);
    Hide();
}

void DynamicIAPOfferView::OnTimerPause(bool paused, platform::TimeSpan) {
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void DynamicIAPOfferView::OnViewShowDone() {
    // During a tutorial the input blocker is lifted while the popup is open, and OnHideStart puts
    // it back.
    if (TutorialRunning()) economy::EconomyNeighbours::SetTutorialInputBlocker(false);
}

void DynamicIAPOfferView::OnHideStart() {
    // The tick stops as the hide starts, so it cannot call Hide again while the popup closes.
    Unsubscribe();
    SetEffects(false);
    if (TutorialRunning()) economy::EconomyNeighbours::SetTutorialInputBlocker(true);
}

void DynamicIAPOfferView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    if (!isPurchased) return;
    isPurchased = false;
    if (auto* offers = IAPOfferManager::Instance()) offers->RemoveOfferIsRequired(offerId);
}

void DynamicIAPOfferView::OnViewDestroy() { Unsubscribe(); }

void DynamicIAPOfferView::Unsubscribe() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DynamicIAPOfferView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DynamicIAPOfferView::OnTimerPause);
    }
}

void DynamicIAPOfferView::SetEffects(bool on) {
    for (const auto& fx : fxObjectList)
        if (auto* g = fx.Get()) g->SetActive(on);
}

}  // namespace dunmere::liveops::offers
