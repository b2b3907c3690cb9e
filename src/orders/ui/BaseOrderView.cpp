/*
 * Runs one order card from its entry to its removal: Init fills the slots from the order and
 * listens for its ready signal, and MarkOrderComplete swaps the serve button with the source
 * finder. Serving has two halves. OnServe checks the board, serves the order and takes the items
 * off; OnServeDropped follows once the items have landed, plays the rewards and shrinks the card
 * until the strip removes it. The strip's serve buttons are switched off in the first half and on
 * again after the shrink. Callbacks that run later hold weak references, since the card or order
 * may be gone by then.
 */
#include "orders/ui/BaseOrderView.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/ui/RewardRoadTokenRewardView.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderServices.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "orders/ui/OrderItemView.hpp"
#include "orders/ui/OrderRewardView.hpp"
#include "orders/ui/SourceFinderButton.hpp"

namespace dunmere::orders::ui {

namespace {
using engine::motion::Ease;
using engine::motion::Tween;

constexpr float ENTRY_SECONDS = 0.4f;
constexpr double MARKER_REFRESH_DELAY = 0.1;
constexpr float GLOW_DELAY = 0.5f, GLOW_SECONDS = 0.8f;
// Counted from the moment the items land: the card starts to shrink at 1.2 seconds and leaves the
// strip at 1.6. The glow, running from 0.5 to 1.3, is gone before that.
constexpr float SHRINK_DELAY = 1.2f, SHRINK_SECONDS = 0.4f;
// Progress per second, so a wobble lasts 1 / 2.5 = 0.4 seconds.
constexpr float WOBBLE_START = 0.9f, WOBBLE_RATE = 2.5f;

GameOrderViews* Strip() {
    auto* manager = OrderManager::Instance();
    return manager ? manager->gameOrderViews.Get() : nullptr;
}

void ShowObject(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void BaseOrderView::Init(OrderPtr newOrder) {
    order = std::move(newOrder);
    if (!order) return;
    order->OnOrderReady().Register(this, &BaseOrderView::MarkOrderComplete);

    auto& items = order->OrderItems();
    if (items.size() > _orderItemViewList.size())
        spdlog::error("orders: an order of {} items on a card of {} item slots shows the first {}", items.size(),
                      _orderItemViewList.size(), _orderItemViewList.size());
    // Walks the slots and not the items, so that spare slots are hidden: two items on a card of
    // three slots switch the third off.
    for (size_t i = 0; i < _orderItemViewList.size(); ++i) {
        auto* slot = _orderItemViewList[i].Get();
        if (!slot) continue;
        slot->gameObject().SetActive(i < items.size());
        if (i < items.size()) slot->SetData(items[i]);
    }

    const economy::RewardList rewards = order->OrderData().GetRewards();
    if (rewards.size() > rewardViews.size())
        spdlog::error("orders: an order of {} rewards on a card of {} reward slots shows the first {}", rewards.size(),
                      rewardViews.size(), rewardViews.size());
    for (size_t i = 0; i < rewardViews.size(); ++i) {
        auto* slot = rewardViews[i].Get();
        if (!slot) continue;
        if (i >= rewards.size()) {
            slot->HideView();
            continue;
        }
        slot->SetReward(*rewards[i], "+");
        slot->ShowView();
    }

    auto* manager = OrderManager::Instance();
    if (manager) {
        const Customer& customer = manager->customerDataSO.GetCustomer(order->OrderData().characterId);
        if (auto* face = _customerImage.Get()) face->SetSprite(customer.customerImage);
        if (auto* name = _customerName.Get()) name->SetText(customer.customerName);
        if (auto* plate = _customerBackground.Get()) plate->color = engine::Color::FromHex(customer.background.c_str());
    }

    // Puts the card in its not-ready state, with the serve button hidden and the finder shown,
    // whatever the prefab or an earlier order left behind.
    MarkOrderComplete(false);
    transform().localScale = {0, 0, 1};
    Tween::Scale(transform(), 1.f, ENTRY_SECONDS).SetEase(Ease::OutBack);
    services::LayoutAdjustAnimation(ENTRY_SECONDS, 0);
    if (auto* finder = sourceFinderButton.Get()) finder->Init(*order);
    if (auto* badge = rewardRoadTokenView.Get()) badge->SetReward(order->OrderData());
}

void BaseOrderView::MarkOrderComplete(bool state) {
    if (state) {
        services::PlayOrderCompleteSound();
        if (auto* animator = _boardAnimator.Get()) animator->Play(WOBBLE_STATE);
        // The delayed call must not keep the order alive; if it is released within the 0.1
        // seconds, the marker refresh is skipped.
        std::weak_ptr<BaseOrder> weak = order;
        if (auto* runner = frame::CoroutineRunner::Instance())
            runner->Wait(MARKER_REFRESH_DELAY, [weak] {
                auto live = weak.lock();
                auto* registry = ServableItemHandler::Instance();
                if (live && registry) registry->SyncOrderItems(live->OrderData().orderItems);
            });
    } else if (auto* animator = _boardAnimator.Get()) {
        animator->Play(NO_MOTION_STATE);
    }
    if (auto* button = _serveButton.Get()) ShowObject(&button->gameObject(), state);
    if (auto* finder = sourceFinderButton.Get()) {
        finder->gameObject().SetActive(!state);
        if (order && !state) finder->Init(*order);
    }
}

// Changes whether the button can be pressed, not whether it is visible; MarkOrderComplete decides
// that.
void BaseOrderView::SetServeButtonStatus(bool status) {
    if (auto* button = _serveButton.Get()) button->interactable = status;
}

void BaseOrderView::OnServeButtonClick() {
    if (!OnServe()) return;
    services::PlayOrderServeFeedback();
}

bool BaseOrderView::OnServe() {
    // This copy keeps the order alive to the end of the call, even if the card's own pointer
    // changes on the way. The IsServed test makes a second click do nothing.
    const OrderPtr served = order;
    if (!served || served->IsServed()) return false;
    auto* registry = ServableItemHandler::Instance();
    // Pay nothing unless every wanted copy can be taken: the board may have changed since the card said ready.
    for (const board::ItemId& id : served->WantedItems()) {
        // Compares whole quantities: an order wanting two of the same item fails with one on the
        // board. Without a registry nothing counts as held.
        if (registry && registry->GetItemQuantityById(id) >= served->WantedCount(id)) continue;
        spdlog::warn("orders: the board no longer holds the {}_{} the order wants; the order is not served", id.categoryId,
                     id.tier);
        served->CheckForOrderAvailable();
        return false;
    }
    // From here on the serve is final; a refusal leaves the button, the strip and the board items
    // untouched.
    if (!served->OrderServe()) return false;
    services::OnNewHeroDiscover(served->OrderData().characterId);

    if (auto* button = _serveButton.Get()) {
        engine::Ref<engine::GameObject> buttonObject(&button->gameObject());
        if (auto* animator = _goButtonAnim.Get()) animator->Play(goButtonOutAnimation);
        if (auto* runner = frame::CoroutineRunner::Instance())
            runner->WaitAndCall(_goButtonAnim.Get(), goButtonOutAnimation, [buttonObject] { ShowObject(buttonObject.Get(), false); });
    }
    if (auto* animator = _boardAnimator.Get()) animator->Play(NO_MOTION_STATE);
    if (auto* strip = Strip()) strip->SetServeButtonStatus(false);
    services::SetRewardStackState(false);

    // The two lists run in parallel, so an item that cannot be found is left out of both. An item
    // without a slot of its own flies to the card itself.
    std::vector<board::BaseItem*> items;
    std::vector<engine::Transform*> targets;
    const auto& wanted = served->OrderItems();
    for (size_t i = 0; i < wanted.size(); ++i) {
        board::BaseItem* item = registry->OnItemServe(wanted[i].itemId);
        if (!item) continue;
        item->RemoveFromBoardData();
        items.push_back(item);
        auto* slot = i < _orderItemViewList.size() ? _orderItemViewList[i].Get() : nullptr;
        targets.push_back(slot ? &slot->transform() : &transform());
    }
    // Comes after the items have left the board data, so the other orders are judged without them.
    if (auto* manager = OrderManager::Instance()) manager->RefreshOrderStatus();

    engine::Ref<BaseOrderView> self(this);
    // Without an animation handler this runs at once, so the card still pays out, shrinks and
    // frees the serve buttons.
    auto completion = [self] {
        if (auto* view = self.Get()) view->OnServeDropped();
    };
    if (auto* animations = board::animation::ItemAnimationHandler::Instance())
        animations->OnItemServeAnimation(items, targets, std::move(completion));
    else
        completion();
    return true;
}

void BaseOrderView::OnServeDropped() {
    DoWobbleBoard();
    if (auto* badge = rewardRoadTokenView.Get()) badge->PlayRewardRoadTokenAnimation();
    std::vector<const engine::Transform*> from;
    // An empty slot adds a null instead of being skipped, which keeps each position in line with
    // its reward's index.
    for (const auto& slot : rewardViews) from.push_back(slot.Get() ? &slot.Get()->transform() : nullptr);
    if (order) order->OrderData().PlayAnimation(from, false);
    if (auto* glow = _glow.Get()) Tween::Scale(glow->transform(), 0.f, GLOW_SECONDS).SetDelay(GLOW_DELAY).SetEase(Ease::InSine);
    engine::Ref<BaseOrderView> self(this);
    Tween::Scale(transform(), 0.f, SHRINK_SECONDS).SetDelay(SHRINK_DELAY).SetEase(Ease::InBack).OnComplete([self] {
        auto* view = self.Get();
        auto* strip = Strip();
        if (!view || !strip) return;
        strip->SetServeButtonStatus(true);
        // Removal comes last, as the card may not outlive it.
        strip->RemoveOrderView(*view);
    });
    // Uses the same delay and length as the shrink, so the neighbours close the gap while the card
    // disappears.
    services::LayoutAdjustAnimation(SHRINK_SECONDS, SHRINK_DELAY);
    services::SetRewardStackState(true);
}

void BaseOrderView::DoWobbleBoard() {
    if (auto* target = _OrderBGParent.Get()) StartRoutine(WobbleObject(*target));
}

// Scales the target from 0.9 up to the size it had at the start, along wobbleCurve. For a size of
// 1, a curve value of 0.5 gives 0.95. The loop ends by itself if the target is destroyed.
engine::Routine BaseOrderView::WobbleObject(engine::Transform& target) {
    engine::Ref<engine::Transform> ref(&target);
    const engine::Vec3 start{WOBBLE_START, WOBBLE_START, WOBBLE_START};
    const engine::Vec3 end = target.localScale;
    float t = 0;
    while (auto* live = ref.Get()) {
        // Sets the exact final scale one frame after t reaches 1, so neither an overshooting frame
        // nor the curve's last value leaves the board slightly off.
        if (t >= 1) {
            live->localScale = end;
            co_return;
        }
        t += float(engine::Time::deltaTime) * WOBBLE_RATE;
        const float e = wobbleCurve.Evaluate(t);
        live->localScale = start + (end - start) * e;
        co_await engine::NextFrame{};
    }
}

// Undoes the registration made in Init. Enabling the card again does not restore it; that takes
// another Init.
void BaseOrderView::OnDisable() {
    if (order) order->OnOrderReady().Unregister(this, &BaseOrderView::MarkOrderComplete);
}

}  // namespace dunmere::orders::ui
