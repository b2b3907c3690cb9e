/*
 * Decides at set-up whether the player pays by video or by currency, and after a press brings the
 * video's result back to the caller. SetData either shows this button or passes the price and
 * callback on to the currency button. A press takes the PurchaseAnswer made by the base's Press
 * and carries it by value through ShowVideo or the waiting routine, so the result belongs to that
 * press even after a new SetData.
 */
#include "economy/AdPurchaseButton.hpp"

#include <spdlog/spdlog.h>

#include "economy/AdManager.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "engine/Transform.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::economy {

void AdPurchaseButton::SetData(PurchasePtr basePurchase, Callback callback) {
    // Whatever happens below, the earlier caller is forgotten: a press from now on answers this one.
    purchase_ = std::move(basePurchase);
    callBack = std::move(callback);
    // Null when the purchase is of another kind: there is then no currency price to fall back on,
    // and a press asks for a video with placement None.
    adPurchase = std::dynamic_pointer_cast<const AdPurchase>(purchase_);
    // The currency button beside this one may still hold an earlier caller's price.
    auto* alternate = alternatePurchaseButton.Get();
    if (alternate) {
        alternate->Forget();
        alternate->HideButton();
    }
    if (canForceShow) {
        SetButtonUI();
        ShowButton();
        return;
    }
    if (!IsVideoReady()) {
        const auto fallback = adPurchase ? adPurchase->alternatPurchaseData : nullptr;
        if (!fallback) return;
        if (!alternate) {
            spdlog::error("advertisement button has a currency price but no currency button beside it");
            return;
        }
        HideButton();
        // The same callback moves along, so the feature hears its answer from the currency button
        // instead.
        alternate->SetData(fallback, callBack);
        alternate->ShowButton();
        return;
    }
    SetButtonUI();
    ShowButton();
}

void AdPurchaseButton::OnButtonPress() {
    const AdPlacement placement = adPurchase ? adPurchase->adPlacement : AdPlacement::None;
    if (!canForceShow) {
        ShowVideo(placement, PressAnswer());
        return;
    }
    auto* runner = frame::CoroutineRunner::Instance();
    if (!runner) {
        OnPurchaseFail();
        return;
    }
    // The position is read now, because the routine may outlive this button and its transform.
    runner->CoroutineStart(WaitAndShow(placement, PressAnswer(), transform().position()));
}

void AdPurchaseButton::Forget() {
    BasePurchaseButton::Forget();
    adPurchase.reset();
}

bool AdPurchaseButton::IsVideoReady() {
    const auto* ads = AdManager::Instance();
    return ads && ads->IsRewardVideoAvailable();
}

void AdPurchaseButton::ShowVideo(AdPlacement placement, const PurchaseAnswer& answer) {
    auto* ads = AdManager::Instance();
    if (!ads) {
        answer(false);
        return;
    }
    ads->ShowRewardAd(placement, [answer](bool rewarded) { answer(rewarded); });
}

engine::Routine AdPurchaseButton::WaitAndShow(AdPlacement placement, PurchaseAnswer answer, engine::Vec3 toastPosition) {
    EconomyNeighbours::ShowInGameLoading("Ad Loading...");
    // Readiness is tested before each wait, so a video already loaded costs no delay.
    for (int waits = 0; !IsVideoReady() && waits < ForceShowWaits; ++waits) co_await engine::WaitSeconds{1.0};
    EconomyNeighbours::HideInGameLoading();
    // Asked again because the loop also ends when its waits run out; a video that became ready
    // during the last wait still plays.
    if (IsVideoReady()) {
        ShowVideo(placement, answer);
        co_return;
    }
    answer(false);
    EconomyNeighbours::ShowToast(frame::ToastMessageConstant::AdShowFail, toastPosition, 0.5f);
}

}  // namespace dunmere::economy
