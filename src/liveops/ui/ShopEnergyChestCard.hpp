// ShopEnergyChestCard sells one item reward for gems in the shop, priced as a percentage of the energy
// ladder's current gem price (so it follows the ladder through the day).
#pragma once

#include "economy/RewardKinds.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::liveops::ui {

class ShopEnergyChestCard : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::ui::Image> currencyImage;
    engine::Ref<engine::ui::Text> gemsButtonText;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardNameText;  // the item's category, so the player knows what it is
    engine::Ref<engine::ui::Button> buyButton;  // off while the ladder has no step to price it from
    economy::ItemRewardData itemRewardData;
    int currencyPurchase = 0;  // the current price in gems

    // gemCount * percent / 100, the multiplication first, the remainder dropped.
    static int Price(int gemCount, int percent);

    void Refresh();
    void OnPress();

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnBuy(int price);
};

}  // namespace dunmere::liveops::ui
