/*
 * Draws a hero card as mystery, locked or unlocked, and runs the unlocked card's reward cycle.
 * Timer ticks recompute the remaining wait from the saved record, and SetButtons then picks the
 * gray button, a free claim or the skip offers. When the wait ends or a skip succeeds,
 * OnEligiableForRewardClaim marks the record ready and saves it; OnClaimButtonClick pays, clears
 * the flag and returns the card to waiting. The record is looked up through DiscoveryHeroManager
 * at each use, so the saved data stays the source of the card's state.
 */
#include "town/discovery/ui/DiscoveryHeroFaces.hpp"

#include <algorithm>

#include "economy/PurchaseButtonController.hpp"
#include "economy/Purchases.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/util/Extension.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/ui/DiscoveryNeighbours.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"

namespace dunmere::town::discovery::ui {

using platform::TimeSpan;

namespace {
constexpr int GEMS = 5;

void SetOn(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (auto* i = image.Get()) i->SetSprite(sprite);
}

const DiscoveryHeroData* HeroOf(int32_t characterId) {
    const auto* heroes = DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetHeroData(characterId) : nullptr;
}

// The hero table's look, or the story cast's portrait where the table has none.
std::string LockSprite(int32_t characterId) {
    const DiscoveryHeroData* hero = HeroOf(characterId);
    return hero && !hero->lockHeroSprite.empty() ? hero->lockHeroSprite : DiscoveryNeighbours::CharacterPortrait(characterId);
}

std::string UnlockSprite(const DiscoveryHeroData& hero) {
    return hero.unlockHeroSprite.empty() ? DiscoveryNeighbours::CharacterPortrait(hero.characterId) : hero.unlockHeroSprite;
}
}  // namespace

// --- Mystery and locked faces --------------------------------------------------------------------------

void DiscoveryHeroMysteryView::Show() {
    // _discoveryHeroData holds the character id, not the hero table's entry; it is the key for the
    // sprites, the name and the saved record.
    SetSprite(_heroImage, LockSprite(_discoveryHeroData));
    gameObject().SetActive(true);
}

void DiscoveryHeroMysteryView::Hide() { gameObject().SetActive(false); }

void DiscoveryHeroLockView::SeCardData() {
    SetText(_heroNameText, DiscoveryNeighbours::CharacterName(_discoveryHeroData));
    SetSprite(_heroImage, LockSprite(_discoveryHeroData));
}

void DiscoveryHeroLockView::Show() {
    SeCardData();
    gameObject().SetActive(true);
}

void DiscoveryHeroLockView::Hide() { gameObject().SetActive(false); }

// --- Unlocked face -------------------------------------------------------------------------------------

HeroData* DiscoveryHeroUnlockView::Record() const {
    auto* heroes = DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetPlayerHeroData(_discoveryHeroData) : nullptr;
}

const DiscoveryHeroData* DiscoveryHeroUnlockView::Hero() const { return HeroOf(_discoveryHeroData); }

void DiscoveryHeroUnlockView::HidePurchaseButtons() {
    if (auto* c = _buttonController.Get()) c->ResetButton();
    if (auto* c = _adButtonController.Get()) c->ResetButton();
}

void DiscoveryHeroUnlockView::SetCardData() {
    // Old skip buttons go first, so a card that has become claimable, or has no record, shows no
    // offer left over.
    HidePurchaseButtons();
    const HeroData* record = Record();
    const DiscoveryHeroData* hero = Hero();
    if (!record || !hero) return;
    _remainingTime = record->rewardGiveTime - frame::TimeManager::Now();
    if (auto* reward = _rewardView.Get()) {
        if (hero->baseReward) reward->SetReward(*hero->baseReward, "");
        reward->ShowView();
    }
    SetText(_heroName, DiscoveryNeighbours::CharacterName(_discoveryHeroData));
    SetSprite(_heroImage, UnlockSprite(*hero));
    if (record->isAbleToCaimReward) {
        SetClaimableObjects(true);
        SetOn(_timerGO, false);
    } else {
        SetOn(_timerGO, true);
        // This shows the gray button, which SetButtons may then replace with the free claim or the
        // skips; the reverse order would wipe out its choice.
        SetClaimableObjects(false);
        SetButtons();
    }
    gameObject().SetActive(true);
}

void DiscoveryHeroUnlockView::SetClaimableObjects(bool value) {
    SetOn(_claimInfo, value);
    SetOn(_claimableGO, value);
    SetOn(_claimButton, value);
    SetOn(_grayClaimButton, !value);
}

void DiscoveryHeroUnlockView::OnEnable() {
    // Each time the card comes on, the skip offers may be recorded as viewed once more. Only the
    // card of a discovered hero subscribes to the timer.
    isTriggerEvent = true;
    const HeroData* record = Record();
    if (record && record->isHeroDiscover) StartRoutine(SubscribeLater());
}

engine::Routine DiscoveryHeroUnlockView::SubscribeLater() {
    co_await engine::WaitSeconds{SUBSCRIBE_DELAY_SECONDS};
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &DiscoveryHeroUnlockView::OnTimerTick);
        time->RegisterOnTimerPause(this, &DiscoveryHeroUnlockView::OnGameResume);
    }
}

void DiscoveryHeroUnlockView::OnDestroy() {
    if (auto* time = frame::TimeManager::Instance()) {
        time->DeRegisterTimerTickEvent(this, &DiscoveryHeroUnlockView::OnTimerTick);
        time->DeregisterOnTimerPause(this, &DiscoveryHeroUnlockView::OnGameResume);
    }
}

void DiscoveryHeroUnlockView::OnTimerTick(platform::DateTime now) {
    const HeroData* record = Record();
    const DiscoveryHeroData* hero = Hero();
    if (!record || !hero || !record->isHeroDiscover) return;
    _remainingTime = record->rewardGiveTime - now;
    // A ready reward stops here, so it is not marked and saved again on every tick.
    if (record->isAbleToCaimReward) return;
    // The fraction is dropped, so 0.9 s left already counts as zero and ends the wait.
    if (WholeSeconds(_remainingTime) <= 0) return OnEligiableForRewardClaim();
    SetText(_timerText, frame::Extension::FormatString(_remainingTime));
    // With rewardInMinute 60 and 15 minutes left, 1 - 15 / 60 fills 0.75 of the bar; the clamp
    // keeps a wait longer than the table's at 0.
    if (auto* fill = _fillImage.Get())
        fill->Fill(std::clamp(1.f - float(_remainingTime.TotalMinutes()) / float(hero->rewardInMinute), 0.f, 1.f));
    SetButtons();
}

void DiscoveryHeroUnlockView::OnGameResume(bool paused, TimeSpan) {
    if (!paused) OnTimerTick(frame::TimeManager::Now());
}

void DiscoveryHeroUnlockView::SetButtons() {
    const DiscoveryHeroData* hero = Hero();
    if (!hero) return;
    // With the default limit of 0 a wait still running stays in this branch; with a limit of 10
    // the card moves on once less than ten minutes remain.
    if (_remainingTime.TotalMinutes() >= hero->adButtonAvailableBeforeMinutes) {
        SetOn(_claimButton, false);
        SetOn(_grayClaimButton, true);
        return;
    }
    if (!hero->isAdAvailable) {
        // Near its end the wait may be cut short for free.
        SetOn(_claimButton, true);
        SetOn(_grayClaimButton, false);
        return;
    }
    const int seconds = int(WholeSeconds(_remainingTime));
    const int gems = hero->GetRechargeCost(seconds);
    engine::Ref<DiscoveryHeroUnlockView> self(this);
    // A skip is set up again only when it changes, so a press in progress keeps its answer.
    auto* gemButtons = _buttonController.Get();
    // At 1 gem per minute, 150 s left costs 3 gems; the price stays 3 until 120 s remain, when it
    // drops to 2 and the button gets a new purchase.
    if (gemButtons && (!gemButtons->GetActiveButton() || !currencyPurchase || currencyPurchase->currencyData.quantity != gems)) {
        currencyPurchase = std::make_shared<const economy::CurrencyPurchase>(GEMS, gems);
        gemButtons->SetButton(currencyPurchase, [self](bool success) {
            if (auto* v = self.Get()) v->RechargeByGems(success);
        });
    }
    if (auto* adButtons = _adButtonController.Get(); adButtons && !adButtons->GetActiveButton()) {
        adButtons->SetButton(std::make_shared<const economy::AdPurchase>(economy::AdPlacement::HeroChestTimerSkip),
                             [self](bool success) {
                                 if (auto* v = self.Get()) v->RechargeByAd(success);
                             });
    }
    // This call turns the gray button on, so both claim buttons are switched off after it, leaving
    // the skip buttons alone.
    SetClaimableObjects(false);
    SetOn(_claimButton, false);
    SetOn(_grayClaimButton, false);
    // Ticks come through here repeatedly; the flag limits the two view records to one pair per
    // OnEnable.
    if (isTriggerEvent) {
        isTriggerEvent = false;
        DiscoveryNeighbours::RecordGemsPromotionViewed(SKIP_PLACEMENT, gems, _discoveryHeroData, seconds);
        DiscoveryNeighbours::RecordAdPromotionViewed(SKIP_PLACEMENT, _discoveryHeroData, seconds);
    }
}

void DiscoveryHeroUnlockView::RechargeByGems(bool success) {
    if (!success) return;
    const int64_t seconds = WholeSeconds(_remainingTime);
    const int gems = currencyPurchase ? currencyPurchase->currencyData.quantity : 0;
    if (currencyPurchase) services::ResourceAnalytics::ResourceEvent_Sink(currencyPurchase->currencyData, "Feature", "Hero Chest");
    OnEligiableForRewardClaim();
    DiscoveryNeighbours::RecordGemsPurchase(SKIP_PLACEMENT, gems, _discoveryHeroData, seconds);
}

void DiscoveryHeroUnlockView::RechargeByAd(bool success) {
    if (!success) return;
    const int64_t seconds = WholeSeconds(_remainingTime);
    services::AdAnalytics::RewardClaimed("HeroChestTimerSkip");
    OnEligiableForRewardClaim();
    DiscoveryNeighbours::RecordAdPurchase(SKIP_PLACEMENT, _discoveryHeroData, seconds);
}

// Reached from the tick that ends the wait and from both skips. The card's looks change first,
// even when no record or manager is found; the record is then marked and saved before the badges
// are refreshed.
void DiscoveryHeroUnlockView::OnEligiableForRewardClaim() {
    SetClaimableObjects(true);
    SetOn(_timerGO, false);
    SetText(_timerText, "");
    HidePurchaseButtons();
    if (auto* fill = _fillImage.Get()) fill->Fill(1);
    HeroData* record = Record();
    auto* heroes = DiscoveryHeroManager::Instance();
    if (!record || !heroes) return;
    record->isAbleToCaimReward = true;
    // One second in the past, so a comparison with the present time sees a finished wait, even
    // after a skip with minutes left.
    record->rewardGiveTime = frame::TimeManager::Now() - TimeSpan::FromSeconds(1);
    heroes->SaveData();
    RefreshBadges();
}

void DiscoveryHeroUnlockView::OnClaimButtonClick() {
    // Only the claim button on show pays: a second tap of one claim finds it gone.
    const engine::GameObject* button = _claimButton.Get();
    const DiscoveryHeroData* hero = Hero();
    auto* heroes = DiscoveryHeroManager::Instance();
    if (!button || !button->activeInHierarchy() || !hero || !heroes || !Record()) return;
    // GiveReward also starts the next wait, so it must run before the OnTimerTick below reads
    // rewardGiveTime.
    hero->GiveReward();
    if (hero->baseReward && hero->baseReward->RewardType() == economy::RewardType::CurrencyChest) {
        if (auto* chests = economy::chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
    } else if (hero->baseReward) {
        hero->baseReward->PlayAnimation(&button->transform(), true);
    }
    // The flag must be cleared before OnTimerTick, which returns early on a ready reward and would
    // leave the old timer text, bar and buttons. The record is looked up again after paying
    // instead of being kept across GiveReward.
    if (HeroData* record = Record()) record->isAbleToCaimReward = false;
    SetOn(_timerGO, true);
    SetClaimableObjects(false);
    heroes->SaveData();
    OnTimerTick(frame::TimeManager::Now());
    RefreshBadges();
}

void DiscoveryHeroUnlockView::RefreshBadges() {
    // The open tab's SetNotification also refreshes the home badge, so that badge is refreshed
    // directly only when no tab is active.
    if (BaseTabView* tab = DiscoveryView::ActiveTab())
        tab->SetNotification();
    else
        DiscoveryNeighbours::RefreshHomeBadge();
}

}  // namespace dunmere::town::discovery::ui
