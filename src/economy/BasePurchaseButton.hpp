// BasePurchaseButton is the base of the buttons that take a payment for a feature. Set up with a purchase
// and a callback, it shows the price; each press pays and answers the caller that set it up before that
// press, yes (paid) or no, exactly once, and presses while one is unanswered are ignored. Setting it up
// again forgets the earlier caller, so a later press never answers a feature that has moved on.
//
// Life cycle: Awake (when its object is first active) binds the click of `_button` (or of the button on
// the same object) to Press.
#pragma once

#include <functional>
#include <memory>

#include "economy/Purchases.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"

namespace dunmere::economy {

// The answer of one press: the first call reaches the callback, later ones are ignored (logged).
class PurchaseAnswer {
public:
    using Callback = std::function<void(bool)>;
    PurchaseAnswer() = default;
    explicit PurchaseAnswer(Callback callback);
    // True when this call delivered the answer.
    bool operator()(bool paid) const;
    // A press was made and has not been answered yet.
    bool Pending() const { return state_ && !state_->answered; }

private:
    struct State {
        Callback callback;
        bool answered = false;
    };
    std::shared_ptr<State> state_;
};

class BasePurchaseButton : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    // --- Scene data ---
    // The button whose click presses this one; none: the Button on the same object.
    engine::Ref<engine::ui::Button> _button;

    const PurchasePtr& Purchase() const { return purchase_; }

    // Keeps the purchase and the callback (the earlier ones are forgotten), then SetButtonUI.
    virtual void SetData(PurchasePtr basePurchase, Callback callback);
    virtual void SetButtonUI() {}
    virtual void ShowButton();
    virtual void HideButton();
    // Answer the press in progress.
    virtual void OnPurchaseSuccess();
    virtual void OnPurchaseFail();
    virtual void OnButtonPress() {}

    // What the click calls: starts one purchase answered to the current caller. A press while this button's
    // earlier press is still unanswered (a video playing, a store sheet open) is ignored: paying twice for one
    // action, or a "no" followed by a "yes", is never what the player meant.
    void Press();
    // Drops the purchase and the callback: a later press answers nobody.
    virtual void Forget();

protected:
    const PurchaseAnswer& PressAnswer() const { return pressAnswer_; }
    void Awake() override;
    bool WantsUpdate() const override { return false; }

    PurchasePtr purchase_;
    Callback callBack;

private:
    PurchaseAnswer pressAnswer_;
};

}  // namespace dunmere::economy
