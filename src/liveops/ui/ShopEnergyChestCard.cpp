/*
 * Sells one item reward at a percentage of the energy ladder's current gem price. Refresh works
 * out the price and stores it in currencyPurchase; OnPress charges that stored amount instead of
 * working it out again, so the player pays what the button shows. The card therefore needs a
 * refresh whenever the ladder moves, which ShopView arranges through the energy card's action.
 */
#include "liveops/ui/ShopEnergyChestCard.hpp"

#include "engine/GameObject.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "frame/DataManager.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ShopCurrencies.hpp"
#include "liveops/ShopNeighbours.hpp"

namespace dunmere::liveops::ui {

// The 64-bit product keeps a large gemCount from overflowing before the division. For example, 25
// gems at 50 percent give 1250 / 100 = 12, and 1 gem at 50 percent gives 0.
int ShopEnergyChestCard::Price(int gemCount, int percent) { return int(int64_t(gemCount) * percent / 100); }

void ShopEnergyChestCard::Awake() {
    if (auto* image = rewardImage.Get()) image->SetSprite(itemRewardData.Sprite());
    if (auto* text = rewardNameText.Get()) text->SetText(economy::EconomyNeighbours::CategoryName(itemRewardData.itemID.categoryId));
    Refresh();
}

void ShopEnergyChestCard::Refresh() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    const auto step = handler ? handler->GetCurrentGemEnergyData() : std::nullopt;
    // A step exists only when the handler does, so the handler can be used here without its own
    // check.
    currencyPurchase = step ? Price(step->gemCount, handler->EnergyPurchaseData().energyChestCost) : 0;
    if (auto* image = currencyImage.Get()) image->SetSprite(economy::EconomyNeighbours::CurrencySprite(GEMS_CURRENCY));
    if (auto* text = gemsButtonText.Get()) text->SetText(step ? std::to_string(currencyPurchase) : "-");
    if (auto* button = buyButton.Get()) button->interactable = step.has_value();
    if (step) ShopNeighbours::ItemByGemsPromotionViewed("chest_card", "shop", currencyPurchase, itemRewardData.itemID);
}

void ShopEnergyChestCard::OnPress() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    auto* gems = frame::DataManager::Gems();
    if (!handler || !handler->GetCurrentGemEnergyData() || !gems) return;
    engine::Ref<ShopEnergyChestCard> self(this);
    // The price is copied because a refresh before the payment answers can change
    // currencyPurchase; OnBuy then reports the amount that was charged.
    const int price = currencyPurchase;
    gems->Remove(price, [self, price] {
        if (auto* card = self.Get()) card->OnBuy(price);
    });
}

void ShopEnergyChestCard::OnBuy(int price) {
    ShopNeighbours::ResourceSink(GEMS_CURRENCY, price, "Shop", "Shop Energy Chest");
    itemRewardData.GiveReward();
    itemRewardData.PlayAnimation(&transform(), true);
    Refresh();
    ShopNeighbours::ItemByGemsPurchased("chest_card", "shop", price, itemRewardData.itemID);
}

}  // namespace dunmere::liveops::ui
