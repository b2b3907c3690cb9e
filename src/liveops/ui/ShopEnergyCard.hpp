// ShopEnergyCard sells energy for gems in the shop at the current step of the day's energy ladder; a buy
// moves the ladder on and the shop stays open.
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::liveops::ui {

class ShopEnergyCard : public engine::Component {
public:
    using Action = std::function<void()>;

    // --- Scene data ---
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::Text> gemsButtonText;
    engine::Ref<engine::ui::Text> energyByGemText;
    engine::Ref<engine::ui::Button> buyButton;  // off while the ladder has no step to sell

    // Keeps the shop's actions (successAction after each refresh, failAction when a payment fails) and
    // refreshes.
    void Show(Action success, Action fail);
    void Refresh();
    void OnPress();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBuy(int gemCount);
    Action successAction;
    Action failAction;
};

}  // namespace dunmere::liveops::ui
