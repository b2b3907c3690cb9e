/*
 * Ties each press to the callback that was current when it began. Press makes a fresh
 * PurchaseAnswer and hands over to OnButtonPress, where a derived button starts its payment;
 * OnPurchaseSuccess, OnPurchaseFail or a copy of the answer then ends it.
 */
#include "economy/BasePurchaseButton.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"

namespace dunmere::economy {

PurchaseAnswer::PurchaseAnswer(Callback callback) : state_(std::make_shared<State>(State{std::move(callback)})) {}

bool PurchaseAnswer::operator()(bool paid) const {
    // A default-made answer has no state: it belongs to no press and delivers nothing.
    if (!state_) return false;
    if (state_->answered) {
        spdlog::warn("a purchase already answered was answered again ({}); ignored", paid ? "yes" : "no");
        return false;
    }
    // Marked before the callback runs, so a callback that leads to another answer or a new press
    // already finds this one closed.
    state_->answered = true;
    if (state_->callback) state_->callback(paid);
    return true;
}

void BasePurchaseButton::Awake() {
    if (!_button) _button = GetComponent<engine::ui::Button>();
    if (auto* button = _button.Get()) button->onClick.Register(this, &BasePurchaseButton::Press);
}

void BasePurchaseButton::SetData(PurchasePtr basePurchase, Callback callback) {
    purchase_ = std::move(basePurchase);
    callBack = std::move(callback);
    SetButtonUI();
}

void BasePurchaseButton::ShowButton() { gameObject().SetActive(true); }
void BasePurchaseButton::HideButton() { gameObject().SetActive(false); }

void BasePurchaseButton::OnPurchaseSuccess() { pressAnswer_(true); }
void BasePurchaseButton::OnPurchaseFail() { pressAnswer_(false); }

void BasePurchaseButton::Press() {
    if (pressAnswer_.Pending()) {
        spdlog::info("{}: pressed again while its purchase is unanswered; ignored", gameObject().name());
        return;
    }
    // The callback is copied, so a SetData or Forget during the payment leaves this press's answer
    // alone.
    pressAnswer_ = PurchaseAnswer(callBack);
    OnButtonPress();
}

void BasePurchaseButton::Forget() {
    purchase_.reset();
    callBack = {};
}

}  // namespace dunmere::economy
