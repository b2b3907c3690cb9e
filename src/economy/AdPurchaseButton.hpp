// AdPurchaseButton pays with a rewarded advertisement. When no video is ready it hands the purchase's
// currency price, if it has one, to the currency button beside it; with `canForceShow` it is always shown
// and a press waits up to five seconds (behind the in-game loading view) for a video to become ready.
#pragma once

#include <memory>

#include "economy/BasePurchaseButton.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "engine/Math.hpp"

namespace dunmere::economy {

class AdPurchaseButton : public BasePurchaseButton {
public:
    // --- Scene data ---
    bool canForceShow = false;
    // The button that takes the currency price when no video is ready.
    engine::Ref<CurrencyPurchaseButton> alternatePurchaseButton;

    std::shared_ptr<const AdPurchase> adPurchase;

    // Waits of a second for a video before a forced show gives up.
    static constexpr int ForceShowWaits = 5;

    void SetData(PurchasePtr basePurchase, Callback callback) override;
    void OnButtonPress() override;
    void Forget() override;

private:
    static bool IsVideoReady();
    static void ShowVideo(AdPlacement placement, const PurchaseAnswer& answer);
    // Runs on the shared routine runner, so the press is answered even if the button goes away meanwhile.
    static engine::Routine WaitAndShow(AdPlacement placement, PurchaseAnswer answer, engine::Vec3 toastPosition);
};

}  // namespace dunmere::economy
