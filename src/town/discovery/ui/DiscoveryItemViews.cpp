/*
 * Shows each collection cell as a question mark, a gift box or the item, and pays the reward when
 * a gift box is clicked. SetView derives the state from DiscoveryManager, so it can be called
 * again at any time to redraw. A click records the claim, pays the currency and starts Reveal,
 * which swaps box for item and then refreshes the active tab's badge and scrolling. A row only
 * passes calls on to its cells and asks whether one of them has a reward pending.
 */
#include "town/discovery/ui/DiscoveryItemViews.hpp"

#include <random>

#include "board/SpriteManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "frame/DataManager.hpp"
#include "frame/SoundManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"

namespace dunmere::town::discovery::ui {

using engine::motion::Tween;

namespace {
void SetOn(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

// One generator, seeded on first use, is shared by all cells.
std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

engine::ui::CanvasGroup* FadeGroupOf(const engine::Ref<engine::GameObject>& giftBox) {
    auto* g = giftBox.Get();
    return g ? g->GetComponent<engine::ui::CanvasGroup>() : nullptr;
}
}  // namespace

// False without a manager, so OnItemClick can use the manager unchecked once this has returned
// true.
bool DiscoveryItemInfo::HasPendingReward() const {
    const auto* items = DiscoveryManager::Instance();
    return items && items->IsItemDiscovered(itemId) && !items->IsItemRewardClaimed(itemId);
}

void DiscoveryItemInfo::SetView() {
    SetOn(psGO, false);
    // A delayed gift animation from an earlier call is dropped, so it cannot play on a cell whose
    // state has changed or start twice.
    if (giftRoutine_) StopRoutine(giftRoutine_);
    giftRoutine_ = {};
    const auto* items = DiscoveryManager::Instance();
    engine::ui::Image* image = itemImage.Get();
    if (!items || !items->IsItemDiscovered(itemId)) {
        SetOn(questionMarkGO, true);
        if (image) image->gameObject().SetActive(false);
        SetOn(giftBoxGO, false);
        return;
    }
    if (auto* sprites = board::SpriteManager::Instance(); sprites && image) image->SetSprite(sprites->GetItemSprite(itemId));
    SetOn(questionMarkGO, false);
    if (!items->IsItemRewardClaimed(itemId)) {
        if (image) image->gameObject().SetActive(false);
        SetOn(giftBoxGO, true);
        // A fade after a claim may have left the box transparent.
        if (auto* group = FadeGroupOf(giftBoxGO)) group->alpha = 1;
        if (!animationClip.empty() && gameObject().activeInHierarchy()) {
            // The range ends at size - 1, which is why an empty list is ruled out first; three
            // clips give an index from 0 to 2. The random delay of up to 0.3 s keeps the boxes of
            // a row from moving in step.
            const std::string clip = animationClip[std::uniform_int_distribution<size_t>(0, animationClip.size() - 1)(Rng())];
            giftRoutine_ = StartRoutine(PlayGiftBox(std::uniform_real_distribution<float>(0, GIFT_MAX_DELAY)(Rng()), clip));
        }
        return;
    }
    if (image) {
        image->gameObject().SetActive(true);
        image->gameObject().transform().localScale = {1, 1, 1};
    }
    SetOn(giftBoxGO, false);
}

engine::Routine DiscoveryItemInfo::PlayGiftBox(float delay, std::string clip) {
    co_await engine::WaitSeconds{delay};
    // The wait is over, so the handle is cleared and later calls have nothing to stop.
    giftRoutine_ = {};
    if (auto* animator = giftboxAnimator.Get()) animator->Play(clip, 0);
}

void DiscoveryItemInfo::OnItemClick() {
    if (!canCollectReward || !HasPendingReward()) return;
    // The flag and the claim are both set before the currency is added, so a second click finds
    // nothing to collect.
    canCollectReward = false;
    DiscoveryManager::Instance()->AddRewardClaim(itemId.categoryId, itemId.tier);
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::DiscoveryGiftCollect);

    const economy::CurrencyRewardData reward = DiscoveryManager::DiscoverItemReward();
    services::ResourceAnalytics::ResourceEvent_Source(reward, "Feature", "Item Discover");
    if (auto* data = frame::DataManager::Instance()) data->AddCurrency(reward);
    reward.PlayAnimation(&transform(), true);

    if (auto* group = FadeGroupOf(giftBoxGO)) {
        // The fade goes through a weak reference, since the box can be destroyed while it runs.
        engine::Ref<engine::ui::CanvasGroup> ref(group);
        Tween::Fade(
            *group, [ref] { return ref.Get() ? ref.Get()->alpha : 0.f; },
            [ref](float a) {
                if (auto* g = ref.Get()) g->alpha = a;
            },
            0, GIFT_FADE_SECONDS);
    }
    // A gift animation still waiting out its delay must not start on a box that is being opened.
    if (giftRoutine_) StopRoutine(giftRoutine_);
    giftRoutine_ = {};
    StartRoutine(Reveal());
}

engine::Routine DiscoveryItemInfo::Reveal() {
    co_await engine::NextFrame{};
    if (auto* image = itemImage.Get()) {
        engine::Transform& t = image->gameObject().transform();
        image->gameObject().SetActive(true);
        t.localScale = {0, 0, 0};
        Tween::Scale(t, 1.f, REVEAL_SECONDS).SetEase(initSizeAnimationCurve).SetLink(gameObject());
    }
    SetOn(giftBoxGO, false);
    if (auto* group = FadeGroupOf(giftBoxGO)) {
        // The fade may still be running and would overwrite the alpha, so it is killed before the
        // box is made opaque again for its next showing.
        Tween::Kill(group);
        group->alpha = 1;
    }
    SetOn(psGO, true);
    BaseTabView* tab = DiscoveryView::ActiveTab();
    if (tab) tab->SetNotification();
    // The badge is refreshed first; the list moves on only once this chain has no reward left.
    if (tab && tab->CanScroll(itemId.categoryId)) tab->ScrollToUnclaimedLater();
    co_await engine::WaitSeconds{PARTICLE_SECONDS};
    SetOn(psGO, false);
}

void DiscoveryCategoryView::SetDetails() {
    for (const auto& cell : allItemInfo)
        if (auto* c = cell.Get()) c->SetView();
}

bool DiscoveryCategoryView::HasNotification() const {
    for (const auto& cell : allItemInfo)
        if (const auto* c = cell.Get(); c && c->HasPendingReward()) return true;
    return false;
}

}  // namespace dunmere::town::discovery::ui
