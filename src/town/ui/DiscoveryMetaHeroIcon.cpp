/*
 * Switches a hero's icon between a countdown and a claim button, according to the player's record
 * of that hero. DiscoveryMetaHeroIcon subscribes to the timer and decides in OnTimerTick which
 * face to show; the two faces only draw themselves and answer their own clicks. The countdown face
 * passes each new time on to the hero popup as well. A claim pays the reward, lowers the flag
 * isAbleToCaimReward, saves, and then calls OnTimerTick through the owner reference, so the choice
 * of face stays in one place.
 */
#include "town/ui/DiscoveryMetaHeroIcon.hpp"

#include "economy/chests/ChestManager.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/Extension.hpp"
#include "town/Building.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/ui/DiscoveryMetaHeroPopup.hpp"
#include "town/ui/HeroNeighbours.hpp"

namespace dunmere::town::ui {

using discovery::DiscoveryHeroData;
using discovery::DiscoveryHeroManager;
using discovery::HeroData;
using discovery::HeroState;

namespace {
// The hero's fixed table data, or null when there is no manager; Record below gives the player's
// own, changeable state in the same way.
const DiscoveryHeroData* TableEntry(int32_t characterId) {
    const auto* heroes = DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetHeroData(characterId) : nullptr;
}

HeroData* Record(int32_t characterId) {
    auto* heroes = DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetPlayerHeroData(characterId) : nullptr;
}

// The portrait and the reward of a face.
void ShowHero(const DiscoveryHeroData* hero, const engine::Ref<engine::ui::Image>& image,
              const engine::Ref<economy::ui::RewardView>& rewardView) {
    // Without a table entry the face keeps the picture and reward it had.
    if (!hero) return;
    if (auto* i = image.Get()) i->SetSprite(hero->unlockHeroSprite);
    if (auto* reward = rewardView.Get(); reward && hero->baseReward) {
        reward->SetReward(*hero->baseReward, "");
        reward->ShowView();
    }
}
}  // namespace

// --- The countdown face --------------------------------------------------------------------------------

const DiscoveryHeroData* DiscoveryMetaRunningIcon::HeroTableEntry() const { return TableEntry(characterId); }

void DiscoveryMetaRunningIcon::SetView(BaseBuilding* owner) {
    building = owner;
    auto* registry = frame::ui::MainUIManager::Instance();
    // Looked up once and kept as a reference, so that the ticks need not ask the registry each
    // time; without a registry it stays empty and the popup is skipped.
    _metaHeroPopup = registry ? registry->GetView<DiscoveryMetaHeroPopup>() : nullptr;
    ShowHero(HeroTableEntry(), _heroImage, _rewardView);
}

void DiscoveryMetaRunningIcon::ShowView() { gameObject().SetActive(true); }
void DiscoveryMetaRunningIcon::HideView() { gameObject().SetActive(false); }

// One call refreshes four things: the text and bar here, and the text and bar in the popup, whose
// bar is reached through SetFillBar.
void DiscoveryMetaRunningIcon::UpdateTimerText(platform::TimeSpan remaining) {
    if (auto* text = _timerText.Get()) text->SetText(frame::Extension::FormatString(remaining));
    SetFillBar(remaining);
    if (auto* popup = _metaHeroPopup.Get()) popup->UpdateTimerText(remaining);
}

void DiscoveryMetaRunningIcon::SetFillBar(platform::TimeSpan remaining) {
    const DiscoveryHeroData* hero = HeroTableEntry();
    // The bar needs the hero's full waiting time from the table to turn the time left into a
    // share, so without a table entry it keeps its last fill.
    if (auto* bar = _fillImage.Get(); bar && hero) bar->Fill(HeroWaitFill(remaining, hero->rewardInMinute));
    if (auto* popup = _metaHeroPopup.Get()) popup->SetFillBar(remaining);
}

void DiscoveryMetaRunningIcon::OnClick() { HeroNeighbours::ShowHeroTab(); }

// --- The claimable face -----------------------------------------------------------------------------------

const DiscoveryHeroData* DiscoveryMetaClaimableIcon::HeroTableEntry() const { return TableEntry(characterId); }

void DiscoveryMetaClaimableIcon::ShowView() { gameObject().SetActive(true); }
void DiscoveryMetaClaimableIcon::HideView() { gameObject().SetActive(false); }

void DiscoveryMetaClaimableIcon::SetView() {
    ShowHero(HeroTableEntry(), _heroImage, _rewardView);
    ShowView();
}

void DiscoveryMetaClaimableIcon::OnClaimClick() {
    auto* heroes = DiscoveryHeroManager::Instance();
    HeroData* record = Record(characterId);
    const DiscoveryHeroData* hero = HeroTableEntry();
    // A tap that comes after the reward was taken (a double tap, or a claim in the collection meanwhile)
    // must not pay it twice.
    if (!heroes || !record || !hero || !record->isHeroDiscover ||
        !DiscoveryHeroManager::IsRewardReady(*record, frame::TimeManager::Now()))
        return;
    hero->GiveReward();
    if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
    // The flag goes down before SaveData, so the stored record does not still offer the reward
    // that was just paid.
    OnRewardClaimedAction();
    heroes->SaveData();
    // The countdown shows at once rather than at the next tick.
    if (auto* icon = owner.Get()) icon->OnTimerTick(frame::TimeManager::Now());
}

void DiscoveryMetaClaimableIcon::OnRewardClaimedAction() {
    // The flag overrides the clock in OnTimerTick; once it is down, the time left alone decides
    // which face is shown.
    if (HeroData* record = Record(characterId)) record->isAbleToCaimReward = false;
}

// --- The icon ----------------------------------------------------------------------------------------------

bool DiscoveryMetaHeroIcon::IsRunningShown() const {
    const auto* face = _runningView.Get();
    return face && face->gameObject().activeInHierarchy();
}

bool DiscoveryMetaHeroIcon::IsClaimableShown() const {
    const auto* face = _claimableView.Get();
    return face && face->gameObject().activeInHierarchy();
}

void DiscoveryMetaHeroIcon::ShowView(BaseBuilding* owner) {
    building = owner;
    if (auto* running = _runningView.Get()) running->SetView(owner);
    if (auto* claimable = _claimableView.Get()) {
        claimable->SetPlayerData(_characterId);
        // Gives the claim face its way back to this icon, which it needs to refresh the faces
        // after a claim.
        claimable->owner = this;
    }
    (iconRoot ? *iconRoot.Get() : gameObject()).SetActive(true);
    // Subscribed whatever the record says now: the hero may be seen or unlocked later in this session.
    if (subscribed_) return OnTimerTick(frame::TimeManager::Now());
    auto* time = frame::TimeManager::Instance();
    // Without a TimeManager the faces are set once from the current time; subscribed_ stays false,
    // so a later ShowView can try again.
    if (!time) return OnTimerTick(frame::TimeManager::Now());
    subscribed_ = true;
    time->RegisterTimerTickEvent(this, &DiscoveryMetaHeroIcon::OnTimerTick);
    time->RegisterOnTimerPause(this, &DiscoveryMetaHeroIcon::OnGameResume);
}

void DiscoveryMetaHeroIcon::OnTimerTick(platform::DateTime now) {
    HeroData* record = Record(_characterId);
    DiscoveryMetaRunningIcon* running = _runningView.Get();
    DiscoveryMetaClaimableIcon* claimable = _claimableView.Get();
    // Until the hero is both discovered and unlocked, neither face is shown, but the ticks go on,
    // so the icon appears by itself once the record changes.
    if (!record || !record->isHeroDiscover || record->heroState != HeroState::Unlocked) {
        if (running) running->HideView();
        if (claimable) claimable->HideView();
        return;
    }
    _remainingTime = record->rewardGiveTime - now;
    // The flag is tested first and holds once raised. With the flag down, 90 s left shows the
    // countdown, and 0 s or a time already past goes on to the claim. With the flag up, the claim
    // face stays even if 90 s are left, for instance after the clock was set back.
    if (!record->isAbleToCaimReward && discovery::WholeSeconds(_remainingTime) > 0) {
        if (running) {
            // The text is filled before the face is switched on, so it does not appear with an old
            // time.
            running->UpdateTimerText(_remainingTime);
            running->ShowView();
        }
        if (claimable) claimable->HideView();
        return;
    }
    OnEligiableForRewardClaim(*record);
}

void DiscoveryMetaHeroIcon::OnEligiableForRewardClaim(HeroData& record) {
    // Kept in memory; the next save of the heroes stores it.
    record.isAbleToCaimReward = true;
    if (auto* claimable = _claimableView.Get()) {
        claimable->SetPlayerData(_characterId);
        // Fills the claim face and also switches it on, which is why no ShowView follows.
        claimable->SetView();
    }
    if (auto* running = _runningView.Get()) running->HideView();
}

// Called for both pausing and resuming, and acts on resuming alone. The length of the pause is not
// needed, because the time left is worked out from the current time: a reward that fell due
// meanwhile shows at once.
void DiscoveryMetaHeroIcon::OnGameResume(bool paused, platform::TimeSpan) {
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

// Takes back both registrations made in ShowView, so the timer does not call an icon that is gone.
// An icon that never subscribed has nothing to undo, and the manager may itself be gone by now.
void DiscoveryMetaHeroIcon::OnDestroy() {
    if (!subscribed_) return;
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DiscoveryMetaHeroIcon::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DiscoveryMetaHeroIcon::OnGameResume);
    }
}

}  // namespace dunmere::town::ui
