/*
 * Opening the popup fills a gem section and an advertisement section from EnergyPurchaseHandler's
 * data. The gem path takes the gems first and grants the energy in OnGemsPaid; the advertisement
 * path grants it in OnAdAnswer, or in the button's callback if the popup has gone.
 * isEnergyPurchased links the buys to the closing: OnViewHideDone reads it to choose whether the
 * close action runs, then resets it.
 */
#include "liveops/ui/EnergyPurchaseView.hpp"

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/Purchases.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "economy/AdManager.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "frame/DataManager.hpp"
#include "liveops/EnergyPurchaseHandler.hpp"
#include "liveops/ShopCurrencies.hpp"
#include "liveops/ShopNeighbours.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::liveops::ui {

namespace {

// Null without a handler. The pointer leads into the handler's own data, so callers ask again
// after a video instead of keeping it.
const data::EnergyPurchaseData* Data() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    return handler ? &handler->EnergyPurchaseData() : nullptr;
}

// Empty in two cases the callers treat alike: no handler, or no ladder step to sell.
std::optional<data::GemEnergyData> CurrentStep() {
    const auto* handler = EnergyPurchaseHandler::Instance();
    return handler ? handler->GetCurrentGemEnergyData() : std::nullopt;
}

// Needs both the placement's limit to allow an advertisement and a video to be ready; a missing
// manager counts as no offer.
bool IsAdOffered() {
    auto* limits = economy::ads::AdLimitManager::Instance();
    const auto* ads = economy::AdManager::Instance();
    return limits && ads && limits->IsAdAvailable(economy::AdPlacement::EnergyPurchase) && ads->IsRewardVideoAvailable();
}

}  // namespace

EnergyPurchaseView::EnergyPurchaseView() {
    canAddInOpenView = true;
    enableBackButton = true;
    isUseEventSystem = true;
}

void EnergyPurchaseView::ShowWithCloseAction(std::function<void()> onClose) {
    // Replaces the action of an earlier opening, even with an empty one.
    onHideComplete = std::move(onClose);
    BaseView::Show();
    const bool tutorial = tutorial::TutorialManager::Instance() && tutorial::TutorialManager::Instance()->IsTutorialRunning();
    // The report depends on the tutorial: "tutorial" with 100 while one runs, "out_of_energy" with
    // 0 otherwise.
    ShopNeighbours::EnergyByGemsPromotionViewed(tutorial ? "tutorial" : "out_of_energy", "energy_purchase_view", 0,
                                                tutorial ? 100 : 0);
    RefreshAdSection();
    FillGemOffer();
}

void EnergyPurchaseView::FillGemOffer() {
    const auto step = CurrentStep();
    // Without a step both amounts show a dash.
    if (auto* text = energyByGemText.Get()) text->SetText(step ? std::to_string(step->energyCount) : "-");
    if (auto* image = currencyImage.Get()) image->SetSprite(economy::EconomyNeighbours::CurrencySprite(GEMS_CURRENCY));
    if (auto* text = gemsButtonText.Get()) text->SetText(step ? std::to_string(step->gemCount) : "-");
    // An empty ladder offers no gem price.
    if (auto* button = gemsButton.Get()) button->gameObject().SetActive(step.has_value());
}

void EnergyPurchaseView::RefreshAdSection() {
    auto* section = adSection.Get();
    const auto* data = Data();
    if (!data || !IsAdOffered()) {
        // Returning here also skips the promotion report at the end, which is sent only when the
        // section is really offered.
        if (section) section->SetActive(false);
        return;
    }
    if (auto* text = adEnergyText1.Get())
        text->SetText("or Get <color=#fef314> <size=52>" + std::to_string(data->freeEnergyByAd) + "</size></color>");
    if (auto* text = adEnergyText2.Get()) text->SetText("for FREE");
    if (auto* button = adbutton.Get()) {
        // The callback outlives this call and perhaps the popup, so it holds a Ref and checks it
        // when the video answers.
        engine::Ref<EnergyPurchaseView> self(this);
        button->SetButton(std::make_shared<economy::AdPurchase>(economy::AdPlacement::EnergyPurchase), [self](bool watched) {
            if (auto* view = self.Get()) return view->OnAdAnswer(watched);
            // The popup went while the video played: the energy is still given.
            if (!watched) return;
            const auto* d = Data();
            if (!d) return;
            // There is no popup to fly from, so an empty position is passed. The limit count and
            // the report follow as in OnAdAnswer.
            ShopNeighbours::GiveCurrencyWithFlight({ENERGY_CURRENCY, d->freeEnergyByAd}, {});
            if (auto* limits = economy::ads::AdLimitManager::Instance()) limits->OnAdWatched(economy::AdPlacement::EnergyPurchase);
            ShopNeighbours::EnergyByAdPurchased(d->freeEnergyByAd);
        });
    }
    if (section) section->SetActive(true);
    ShopNeighbours::EnergyByAdPromotionViewed(data->freeEnergyByAd);
}

void EnergyPurchaseView::OnGemsButton() {
    // The step is read at the press, not taken from the texts, which date from the opening.
    const auto step = CurrentStep();
    auto* gems = frame::DataManager::Gems();
    if (!step || !gems) return;
    engine::Ref<EnergyPurchaseView> self(this);
    // One copy supplies both the price taken and the energy given, so the two match even if the
    // current step changes before the callback runs.
    const data::GemEnergyData paid = *step;
    // Too few gems: the gem currency opens the shop at its gems and says so.
    gems->Remove(paid.gemCount, [self, paid] {
        if (auto* view = self.Get()) view->OnGemsPaid(paid.gemCount, paid.energyCount);
    });
}

void EnergyPurchaseView::OnGemsPaid(int gemCount, int energyCount) {
    ShopNeighbours::ResourceSource(ENERGY_CURRENCY, energyCount, "Core", "Energy Purchase");
    ShopNeighbours::ResourceSink(GEMS_CURRENCY, gemCount, "Core", "Energy Purchase");
    // Set before Hide, so that OnViewHideDone finds it and drops the close action.
    isEnergyPurchased = true;
    ShopNeighbours::GiveCurrencyWithFlight({ENERGY_CURRENCY, energyCount}, transform().position());
    if (auto* handler = EnergyPurchaseHandler::Instance()) handler->OnEnergyPurchaseGems();
    ShopNeighbours::EnergyBoughtWithGems(gemCount);
    ShopNeighbours::EnergyByGemsPurchased("out_of_energy", "energy_purchase_view", gemCount, energyCount);
    Hide();
}

void EnergyPurchaseView::OnAdAnswer(bool watched) {
    // An unfinished video changes nothing: the popup stays open and still counts as closed without
    // a buy.
    if (!watched) return;
    const auto* data = Data();
    if (!data) return;
    Hide();
    isEnergyPurchased = true;
    ShopNeighbours::GiveCurrencyWithFlight({ENERGY_CURRENCY, data->freeEnergyByAd}, transform().position());
    if (auto* limits = economy::ads::AdLimitManager::Instance()) limits->OnAdWatched(economy::AdPlacement::EnergyPurchase);
    // Runs after OnAdWatched, so the limits are asked again with this video already reported.
    RefreshAdSection();
    ShopNeighbours::EnergyByAdPurchased(data->freeEnergyByAd);
}

// Call it after opening, since FillGemOffer writes the same amount text. The flag is set without a
// buy, whatever the value of on, because that is what keeps the close action from running.
void EnergyPurchaseView::SetEnergyTutorialView(int freeEnergy, bool on) {
    if (auto* free = freeEnergyGO.Get()) free->SetActive(on);
    if (auto* text = energyByGemText.Get()) text->SetText(std::to_string(freeEnergy));
    isEnergyPurchased = true;
}

void EnergyPurchaseView::OnViewHideDone() {
    RestoreTopBarLayers();
    // The order matters: a buy drops the action, the flag is cleared for the next opening, and
    // only then does a remaining action run, since it may open this popup again.
    if (isEnergyPurchased) onHideComplete = {};
    isEnergyPurchased = false;
    if (auto action = std::exchange(onHideComplete, {})) action();
}

}  // namespace dunmere::liveops::ui
