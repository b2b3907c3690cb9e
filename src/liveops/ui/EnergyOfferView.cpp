/*
 * Show fills the popup's texts, subscribes the countdown and opens the view; from then on ticks
 * change only the timer text. Closing has two stages: OnHideStart turns the effects off, and
 * OnViewHideDone stops the countdown and runs the stored callback. Buying is passed on to
 * EnergyPurchaseHandler.
 */
#include "liveops/ui/EnergyOfferView.hpp"

#include <spdlog/fmt/fmt.h>

#include "engine/GameObject.hpp"
#include "economy/IAPManager.hpp"
#include "economy/chests/ChestManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Extension.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ui/EnergyOfferIcon.hpp"

namespace dunmere::liveops::ui {

// A cap of 3 with 1 purchase made gives "Available 2/3".
std::string EnergyOfferView::AvailableText(int cap, int purchases) { return fmt::format("Available {0}/{1}", cap - purchases, cap); }

void EnergyOfferView::Show(std::function<void()> callback) {
    // An empty callback does not clear one stored earlier.
    if (callback) onHideComplete = std::move(callback);
    for (const auto& fx : fxObjectList)
        if (auto* g = fx.Get()) g->SetActive(true);
    if (const auto* handler = EnergyPurchaseHandler::Instance()) endTime = handler->GetOfferEndTime();
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterOnTimerPause(this, &EnergyOfferView::OnTimerPause);
        time->RegisterTimerTickEvent(this, &EnergyOfferView::OnTimerTick);
    }
    if (auto* text = availableText.Get())
        text->SetText(AvailableText(EnergyPurchaseHandler::ActiveOfferMaxPurchaseCount(), EnergyPurchaseHandler::ActiveOfferPurchases()));
    const auto* store = economy::IAPManager::Instance();
    for (const auto& panel : iAPOfferViews) {
        const auto [code, price] = store ? store->GetLocalPrice(panel.productId) : std::pair<std::string, std::string>{"USD", "0.01"};
        if (auto* text = panel.priceText.Get()) text->SetText(frame::Extension::GetIapPriceText(code, price));
    }
    BaseView::Show();
}

void EnergyOfferView::OnBuy(size_t panel) {
    // The index comes from outside, so one past the last panel is ignored.
    if (panel >= iAPOfferViews.size()) return;
    EnergyPurchaseHandler::BuyEnergyOffer(iAPOfferViews[panel].productId, transform().position());
}

void EnergyOfferView::OnTimerTick(platform::DateTime time) { EnergyOfferIcon::WriteCountdown(timerText.Get(), endTime, time); }

void EnergyOfferView::OnTimerPause(bool paused, platform::TimeSpan) {
    // Brings the text up to date on resume, as the time left has shrunk meanwhile.
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void EnergyOfferView::StopCountdown() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeregisterOnTimerPause(this, &EnergyOfferView::OnTimerPause);
        time->DeRegisterTimerTickEvent(this, &EnergyOfferView::OnTimerTick);
    }
}

void EnergyOfferView::OnHideStart() {
    for (const auto& fx : fxObjectList)
        if (auto* g = fx.Get()) g->SetActive(false);
}

void EnergyOfferView::OnViewHideDone() {
    RestoreTopBarLayers();
    StopCountdown();
    // The member is emptied before the call, so the action runs once, and a callback stored by
    // reopening the popup from inside it is not lost.
    if (auto action = std::exchange(onHideComplete, {})) action();
    if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
}

// The view can be destroyed without its hiding having finished, so the countdown is stopped here
// as well.
void EnergyOfferView::OnViewDestroy() { StopCountdown(); }

}  // namespace dunmere::liveops::ui
