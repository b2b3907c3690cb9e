/*
 * Fills, places and opens the hero popup of one building. Show stores the building and the hero
 * first, because SetView and SetFillBar look things up from those fields. The countdown is pushed
 * in from outside through UpdateTimerText, which also moves the bar; nothing here runs a clock.
 * Opening hides the side icons, and the end of hiding brings them back together with the task
 * icons.
 */
#include "town/ui/DiscoveryMetaHeroPopup.hpp"

#include <algorithm>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/Extension.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/TownServices.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/HeroNeighbours.hpp"

namespace dunmere::town::ui {

// With a wait of 60 minutes and 15 left this gives 1 - 15/60 = 0.75; more time left than the whole
// wait clamps to 0. A wait of zero or less counts as over, which also keeps zero out of the
// division.
float HeroWaitFill(platform::TimeSpan remaining, int rewardInMinute) {
    if (rewardInMinute <= 0) return 1.f;
    return std::clamp(1.f - float(remaining.TotalMinutes()) / float(rewardInMinute), 0.f, 1.f);
}

void DiscoveryMetaHeroPopup::Show(BaseBuilding* owner, int32_t hero, const engine::Transform* anchor) {
    building = owner;
    characterId = hero;
    if (anchor) PlaceAt(*anchor);
    SetView();
    BaseView::Show();
}

void DiscoveryMetaHeroPopup::PlaceAt(const engine::Transform& anchor) {
    engine::ui::RectTransform* rect = panel.Get() ? engine::ui::RectTransform::Of(*panel.Get()) : nullptr;
    engine::ui::RectTransform* parent = engine::ui::RectTransform::Of(gameObject());
    if (rect && parent) placement.Place(*rect, *parent, anchor);
}

void DiscoveryMetaHeroPopup::SetView() {
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    const discovery::DiscoveryHeroData* hero = heroes ? heroes->GetHeroData(characterId) : nullptr;
    if (auto* name = _buildingName.Get()) name->SetText(building ? building.Get()->BuildingName() : std::string());
    if (auto* name = _heroName.Get()) name->SetText(HeroNeighbours::HeroName(characterId));
    // A character without a table entry still has its names written above; the portrait and the
    // reward are not touched.
    if (!hero) return;
    if (auto* image = _heroImage.Get()) image->SetSprite(hero->unlockHeroSprite);
    if (auto* reward = _rewardView.Get(); reward && hero->baseReward) {
        reward->SetReward(*hero->baseReward, "");
        reward->ShowView();
    }
}

void DiscoveryMetaHeroPopup::UpdateTimerText(platform::TimeSpan remaining) {
    if (auto* text = _timerText.Get()) text->SetText(frame::Extension::FormatString(remaining));
    SetFillBar(remaining);
}

void DiscoveryMetaHeroPopup::SetFillBar(platform::TimeSpan remaining) {
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    const discovery::DiscoveryHeroData* hero = heroes ? heroes->GetHeroData(characterId) : nullptr;
    // The bar moves only while the popup is active, though the timer text is written either way.
    if (!hero || !IsActive()) return;
    if (auto* bar = _fillImage.Get()) bar->Fill(HeroWaitFill(remaining, hero->rewardInMinute));
}

void DiscoveryMetaHeroPopup::OnConversationClick() { HeroNeighbours::ShowBuildingConversation(building.Get()); }

void DiscoveryMetaHeroPopup::OnInfoClick() { HeroNeighbours::ShowHowToUpgrade(); }

// Deregisters before opening, so that one hide opens the popup once. Nothing is filled here: it
// shows what SetView wrote last.
void DiscoveryMetaHeroPopup::OnBuildingViewHide(frame::ui::BaseView*) {
    frame::ui::BaseView::DeregisterOnViewHide(this, "heroPopup");
    BaseView::Show();
}

void DiscoveryMetaHeroPopup::OnShowStart() { services::HideSideIcons(); }

void DiscoveryMetaHeroPopup::OnViewHideDone() {
    BaseView::OnViewHideDone();
    services::ShowSideIcons();
    if (auto* areas = AreaManager::Instance()) areas->ShowTaskIcons();
}

}  // namespace dunmere::town::ui
