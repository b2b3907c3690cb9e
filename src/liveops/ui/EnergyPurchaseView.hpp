// EnergyPurchaseView is the popup a source tapped without energy opens: energy for gems at the day's ladder
// step, and energy for a rewarded advertisement while the placement's limits allow one. Closing it without
// a buy runs its close action (the energy offer, when one is active).
#pragma once

#include <functional>

#include "economy/PurchaseButtonController.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::liveops::ui {

class EnergyPurchaseView : public frame::ui::BaseView {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::Text> gemsButtonText;
    engine::Ref<engine::ui::Text> energyByGemText;
    engine::Ref<engine::ui::Button> gemsButton;  // off while the ladder has no step to sell
    engine::Ref<engine::ui::Text> adEnergyText1;
    engine::Ref<engine::ui::Text> adEnergyText2;
    engine::Ref<economy::PurchaseButtonController> adbutton;
    engine::Ref<engine::GameObject> freeEnergyGO;
    engine::Ref<engine::GameObject> adSection;

    EnergyPurchaseView();

    // Opens the popup; onClose runs once when it has closed without a buy.
    void ShowWithCloseAction(std::function<void()> onClose);
    void Show(std::function<void()> callback = {}) override { ShowWithCloseAction(std::move(callback)); }
    // The free-energy tutorial's face: the free section on or off, the amount shown, and no energy offer after.
    void SetEnergyTutorialView(int freeEnergy, bool on);
    void OnGemsButton();
    void RefreshAdSection();
    bool IsEnergyPurchased() const { return isEnergyPurchased; }

protected:
    void OnViewHideDone() override;

private:
    void FillGemOffer();
    void OnAdAnswer(bool watched);
    void OnGemsPaid(int gemCount, int energyCount);

    std::function<void()> onHideComplete;
    bool isEnergyPurchased = false;
};

}  // namespace dunmere::liveops::ui
