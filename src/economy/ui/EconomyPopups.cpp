/*
 * Fills the reward popups and steers their buttons through showing, claiming and hiding. Show
 * methods write texts and widgets before handing over to BaseView::Show. Claim buttons stay off
 * until the popup has opened and go off again at the first click, which starts the flights and
 * then hides the popup. After hiding, the level-up and claim popups call the chest manager, so a
 * waiting chest can follow.
 */
#include "economy/ui/EconomyPopups.hpp"

#include <cmath>

#include "economy/EconomyNeighbours.hpp"
#include "economy/RewardResources.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/DataManager.hpp"
#include "frame/SoundManager.hpp"

namespace dunmere::economy::ui {

namespace {
void SetText(engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
void SetInteractable(engine::Ref<engine::ui::Button>& button, bool value) {
    if (auto* b = button.Get()) b->interactable = value;
}
// A popup without a button counts as clickable, so its click handler still works.
bool Interactable(const engine::Ref<engine::ui::Button>& button) {
    const auto* b = button.Get();
    return !b || b->interactable;
}
void PlaySound(frame::SFXType type) {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(type);
}
}  // namespace

// --- RewardViews -----------------------------------------------------------------------------------------

void RewardViews::Reset() {
    for (auto& view : views)
        if (auto* v = view.Get()) v->HideView();
}

void RewardViews::Set(const RewardList& rewards) {
    Reset();
    for (size_t i = 0; i < rewards.size() && i < views.size(); ++i) {
        RewardView* view = views[i].Get();
        // A missing widget or an empty reward leaves a gap; later rewards keep their own index.
        if (!view || !rewards[i]) continue;
        view->SetReward(*rewards[i], "");
        view->ShowView();
    }
}

std::vector<const engine::Transform*> RewardViews::Transforms() const {
    std::vector<const engine::Transform*> out;
    // Missing widgets stay in the list as null, so position i still belongs to reward i.
    for (const auto& view : views) out.push_back(view ? &view->transform() : nullptr);
    return out;
}

void RewardViews::PlayAnimations(const RewardList& rewards) const {
    const auto from = Transforms();
    for (size_t i = 0; i < rewards.size() && i < from.size(); ++i)
        if (rewards[i]) rewards[i]->PlayAnimation(from[i], true);
}

// --- LevelUpView ----------------------------------------------------------------------------------------------

void LevelUpView::Show(int level) {
    xpLevelReward = RewardResources::GetLevelUpRewards(level);
    // The stored level counts from 0 and the texts from 1: Show(4) reads "LEVEL 5".
    SetText(levelText, std::to_string(level + 1));
    SetText(levelAchievedText, "LEVEL " + std::to_string(level + 1));
    rewardViews.Set(xpLevelReward.rewards);
    EconomyNeighbours::LevelUpCollectEvent(xpLevelReward.rewards, level + 1);
    PlaySound(frame::SFXType::LevelUp);
    SetInteractable(wellDoneButton, false);
    BaseView::Show();
}

void LevelUpView::OnViewShowDone() {
    SetInteractable(wellDoneButton, true);
    if (auto* sparkles = celebration.Get()) sparkles->Play();
    if (auto* t = star.Get())
        engine::motion::Tween::PunchScale(*t, {STAR_PUNCH, STAR_PUNCH, 0}, STAR_PUNCH_SECONDS, 6, 0.5f);
}

void LevelUpView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    if (auto* chests = chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
}

void LevelUpView::OnWellDoneClick() {
    if (!Interactable(wellDoneButton)) return;
    SetInteractable(wellDoneButton, false);
    // The hiding popup scales its parts itself: a punch still swinging ends at rest first.
    if (auto* t = star.Get()) engine::motion::Tween::Kill(t, true);
    // The flights are started from the widgets before Hide begins to take the popup away.
    xpLevelReward.PlayAnimaion(rewardViews.Transforms());
    Hide();
}

// --- PlayerLevelView ---------------------------------------------------------------------------------------------

void PlayerLevelView::Show(std::function<void()> action) {
    const auto* level = frame::DataManager::Level();
    const auto* xp = frame::DataManager::XP();
    // Without player data the popup shows level 1 and 0/0 instead of failing.
    const int shownLevel = level ? level->DisplayValue() : 1;
    const int stored = xp ? xp->Value() : 0;
    const int target = xp ? xp->TergetXp() : 0;
    SetText(levelText, std::to_string(shownLevel));
    SetText(xpStatsText, std::to_string(stored) + "/" + std::to_string(target));
    // The shown level is one above the stored one, so using it as the index picks the next
    // level-up: at shown level 5 these are the rewards LevelUpView presents as level 6.
    unlockRewards = RewardResources::GetLevelUpRewards(shownLevel);
    // A target of 0 gives an empty bar and avoids dividing by zero.
    if (auto* bar = perfectFill.Get()) bar->Fill(target > 0 ? float(stored) / float(target) : 0.f);
    rewardViews.Set(unlockRewards.rewards);
    BaseView::Show(std::move(action));
}

// --- The claim popups ---------------------------------------------------------------------------------------------

void RewardClaimPopup::ShowRewards(const RewardList& shown, std::function<void()> onHide) {
    onHideComplete = std::move(onHide);
    // Keeps its own copy, because the claim click needs the rewards long after the caller has
    // returned.
    rewards = shown;
    rewardViews.Set(rewards);
    SetInteractable(claimButton, false);
}

void RewardClaimPopup::OnViewShowDone() {
    // The blocker is lifted once the popup is open and set again in OnHideStart, when it begins to
    // close.
    EconomyNeighbours::SetTutorialInputBlocker(false);
    SetInteractable(claimButton, true);
}

void RewardClaimPopup::OnClaimClick() {
    if (!Interactable(claimButton)) return;
    // Switched off before the flights start, so a second click during the hide cannot fly the
    // rewards again.
    SetInteractable(claimButton, false);
    rewardViews.PlayAnimations(rewards);
    Hide();
}

void RewardClaimPopup::OnHideStart() { EconomyNeighbours::SetTutorialInputBlocker(true); }

void RewardClaimPopup::OnViewHideDone() {
    RestoreTopBarLayers();
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself show this popup with a new callback.
    if (auto done = std::move(onHideComplete)) {
        onHideComplete = {};
        done();
    }
    if (auto* chests = chests::ChestManager::Instance()) chests->PlayChestClaimAnimation();
}

void ChestRewardClaimView::Show(const chests::PendingChest& pendingChest, std::function<void()> onHide) {
    if (auto* image = chestSprite.Get()) image->SetSprite(pendingChest.chestSprite);
    ShowRewards(pendingChest.rewards, std::move(onHide));
    BaseView::Show();
}

void ChestRewardClaimView::PlayChestBlastSFX() { PlaySound(frame::SFXType::ChestOpen); }

void ChestRewardClaimView::OnShowStart() { PlayChestBlastSFX(); }

void PurchaseSuccessView::Show(const RewardList& rewardDatas, std::function<void()> onHide) {
    ShowRewards(rewardDatas, std::move(onHide));
    // Counts the list that ShowRewards has just stored, so it must come after that call.
    SetRowVisibility(int(rewards.size()));
    BaseView::Show();
}

void PurchaseSuccessView::SetRowVisibility(int n) {
    // The first row counts for two rewards and later ones for three: n = 2 shows 1 row, 3 to 5
    // show 2, and 6 shows 3. The division is done in double, as whole numbers would round down
    // before ceil.
    const int shownRows = int(std::ceil(double(n + 1) / 3.0));
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* row = rows[i].Get()) row->SetActive(int(i) < shownRows);
}

}  // namespace dunmere::economy::ui
