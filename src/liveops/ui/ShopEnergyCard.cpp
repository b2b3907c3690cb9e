/*
 * Shows and sells the current gem-for-energy step, reading it afresh from EnergyPurchaseHandler
 * each time and treating a missing handler like an empty ladder. A press takes the gems first; the
 * energy is given in the payment's success callback, which then moves the ladder on and refreshes
 * the card. The two stored actions let the shop react without the card knowing about it.
 */
#include "liveops/ui/ShopEnergyCard.hpp"

#include "engine/GameObject.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "frame/DataManager.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ShopCurrencies.hpp"
#include "liveops/ShopNeighbours.hpp"

namespace dunmere::liveops::ui {

void ShopEnergyCard::Show(Action success, Action fail) {
    successAction = std::move(success);
    failAction = std::move(fail);
    // Refresh calls successAction, so both actions have to be stored before it runs.
    Refresh();
    const auto* handler = EnergyPurchaseHandler::Instance();
    if (const auto step = handler ? handler->GetCurrentGemEnergyData() : std::nullopt)
        ShopNeighbours::EnergyByGemsPromotionViewed("energy_card", "shop", step->gemCount, step->energyCount);
}

void ShopEnergyCard::Refresh() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    const auto step = handler ? handler->GetCurrentGemEnergyData() : std::nullopt;
    if (auto* text = energyByGemText.Get()) text->SetText(step ? std::to_string(step->energyCount) : "-");
    if (auto* image = currencyImage.Get()) image->SetSprite(economy::EconomyNeighbours::CurrencySprite(GEMS_CURRENCY));
    if (auto* text = gemsButtonText.Get()) text->SetText(step ? std::to_string(step->gemCount) : "-");
    // An empty ladder sells no energy for gems.
    if (auto* button = buyButton.Get()) button->interactable = step.has_value();
    // Runs on the refresh after a buy as well as on opening. ShopView uses it to refresh the chest
    // card, whose price hangs on the same ladder step.
    if (successAction) successAction();
}

void ShopEnergyCard::OnPress() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    const auto step = handler ? handler->GetCurrentGemEnergyData() : std::nullopt;
    auto* gems = frame::DataManager::Gems();
    if (!step || !gems) return;
    // The callbacks hold a Ref and test it, so a payment that answers after the card is gone does
    // nothing here.
    engine::Ref<ShopEnergyCard> self(this);
    const int cost = step->gemCount;
    gems->Remove(
        cost,
        [self, cost] {
            if (auto* card = self.Get()) card->OnBuy(cost);
        },
        [self] {
            if (auto* card = self.Get(); card && card->failAction) card->failAction();
        });
}

void ShopEnergyCard::OnBuy(int gemCount) {
    auto* handler = EnergyPurchaseHandler::Instance();
    const auto step = handler ? handler->GetCurrentGemEnergyData() : std::nullopt;
    ShopNeighbours::ResourceSink(GEMS_CURRENCY, gemCount, "Shop", "Shop Energy Purchase");
    if (!step) return;
    ShopNeighbours::GiveCurrencyWithFlight({ENERGY_CURRENCY, step->energyCount}, transform().position());
    ShopNeighbours::ResourceSource(ENERGY_CURRENCY, step->energyCount, "Shop", "Energy Card");
    // The ladder moves before the refresh so that the labels show the next step. The local step is
    // a copy and still holds the amounts just sold, which the event below reports.
    handler->OnEnergyPurchaseGems();
    Refresh();
    ShopNeighbours::EnergyByGemsPurchased("energy_card", "Shop", gemCount, step->energyCount);
    ShopNeighbours::EnergyBoughtWithGems(gemCount);
}

}  // namespace dunmere::liveops::ui
