/*
 * Drives the floating task icon of a building under construction and the click icon that opens the
 * all-done popup. SetView stores the building, its steps and the two callbacks; after that the
 * current step is looked up anew from the building's record at each use, so the icon follows the
 * step index without being told. A tap passes the stored data on to the upgrade popup and moves
 * the camera to the building.
 */
#include "town/ui/MetaTaskIcon.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/CameraManager.hpp"
#include "town/TownServices.hpp"
#include "town/ui/BuildingUpgradeView.hpp"

namespace dunmere::town::ui {

namespace {
engine::GameObject& RootOf(const engine::Ref<engine::GameObject>& root, engine::Component& self) {
    engine::GameObject* g = root.Get();
    return g ? *g : self.gameObject();
}

// Null when the building, its record or the steps are missing. Callers take that as nothing to
// pay: no cost, no green background and no popup.
const UpgradeStepData* CurrentStep(const BaseBuilding* building, const UpgradeStepsData* steps) {
    const BuildingPlayerData* record = building ? building->PlayerData() : nullptr;
    return record && steps ? steps->Step(record->stepIndex) : nullptr;
}
}  // namespace

void MetaTaskIcon::SetView(BaseBuilding* building, const UpgradeStepsData* upgradeStepsData, PayAction updateDataAction,
                           std::function<void()> onTaskComplete) {
    building_ = building;
    // Kept as a plain pointer, so the steps data must outlive the icon's use of it.
    upgradeStepsData_ = upgradeStepsData;
    updateDataAction_ = std::move(updateDataAction);
    onTaskComplete_ = std::move(onTaskComplete);
    const UpgradeStepData* step = CurrentStep(building, upgradeStepsData);
    auto* areas = AreaManager::Instance();
    if (auto* image = taskIconImage.Get(); image && step && areas) image->SetSprite(areas->GetTaskIcon(step->iconId));
}

void MetaTaskIcon::ShowIcon() {
    // The background comes first because it sets requiredCoin, which the progress bar divides by.
    UpdateBackground();
    UpdateProgressBar();
    RootOf(iconRoot, *this).SetActive(true);
}

void MetaTaskIcon::HideIcon() { RootOf(iconRoot, *this).SetActive(false); }

bool MetaTaskIcon::IsShown() const {
    const engine::GameObject* g = iconRoot.Get();
    return g ? g->activeSelf() : gameObject().activeSelf();
}

void MetaTaskIcon::UpdateBackground() {
    const UpgradeStepData* step = CurrentStep(building_.Get(), upgradeStepsData_);
    requiredCoin = step ? step->GetRequiredCoinCost() : 0;
    // The two backgrounds exclude each other; without a current step the brown one shows.
    const bool affordable = step && step->IsEnoughCurrency();
    if (auto* g = greenBG.Get()) g->SetActive(affordable);
    if (auto* b = brownBG.Get()) b->SetActive(!affordable);
}

// The fill is the coin balance over the step's coin cost: 50 coins towards 200 give 0.25. Both are
// cast to float, as whole-number division would give 0 until the cost is covered. An empty balance
// gives 0 without dividing.
void MetaTaskIcon::UpdateProgressBar() {
    auto* bar = fillBar.Get();
    if (!bar) return;
    const auto* coins = frame::DataManager::Coin();
    const int balance = coins ? coins->Value() : 0;
    // Without a coin cost the division gives an infinite fill, which the bar clamps to full.
    bar->Fill(balance > 0 ? float(balance) / float(requiredCoin) : 0.f);
}

void MetaTaskIcon::OnClick() {
    OpenBuildingUpgradeView();
    BaseBuilding* b = building_.Get();
    auto* camera = CameraManager::Instance();
    if (!b || !camera) return;
    camera->FocusOnTarget(b->FocusTargetTransform(), [] { frame::EventSystemHelper::EnableInput(); });
}

void MetaTaskIcon::OpenBuildingUpgradeView() {
    // Nothing to pay, no popup: the town stays as it is rather than lose its icons to a popup that cannot open.
    const UpgradeStepData* step = CurrentStep(building_.Get(), upgradeStepsData_);
    // This check stands before the icons are hidden, and the analytics call below reads the step
    // without testing it again.
    if (!step) return;
    services::HideSideIcons();
    if (auto* areas = AreaManager::Instance()) areas->HideTaskIcons();
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* popup = registry ? registry->GetView<BuildingUpgradeView>() : nullptr;
    if (!popup) return;
    using Words = ::dunmere::services::PublisherTaskWords;
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordMetaTaskPromotionViewedEvent(Words::TriggeredBy, Words::Source, step->upgradeCosts, step->stepRewards);
    popup->Show(upgradeStepsData_, building_.Get(), updateDataAction_, onTaskComplete_);
}

void BuildingClickIcon::Show(BaseBuilding* owner) {
    building = owner;
    RootOf(iconRoot, *this).SetActive(true);
}

void BuildingClickIcon::OnClick() {
    // A tap counts only while no view is open, so the popup does not open on top of another.
    if (!frame::ui::BaseView::openView().empty()) return;
    auto* registry = frame::ui::MainUIManager::Instance();
    if (auto* done = registry ? registry->GetView<AllUpgradeDoneView>() : nullptr) done->Show(building.Get());
}

}  // namespace dunmere::town::ui
