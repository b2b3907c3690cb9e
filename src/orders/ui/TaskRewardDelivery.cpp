/*
 * Picks the place a reward's picture flies to and plays the reaction there. Find fills the handles
 * it can resolve and leaves the others empty; the caller moves the picture to the target and then
 * calls Arrive, which works from the handles alone.
 */
#include "orders/ui/TaskRewardDelivery.hpp"

#include "board/ui/RewardStackView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::orders::ui {

namespace {
constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 0.2f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90;
}  // namespace

bool TaskRewardDelivery::BoardShown() {
    auto* game = frame::GameManager::Instance();
    return game && game->IsGameplayRunning();
}

TaskRewardDelivery TaskRewardDelivery::Find(bool toBoard) {
    TaskRewardDelivery delivery;
    // The board is checked again because the caller may have settled toBoard before a wait; if the
    // player has left for the town since, the home screen is used.
    if (toBoard && BoardShown()) {
        // A shown board without a stack view leaves all three handles empty; the home screen is
        // not tried instead.
        if (auto* s = board::ui::RewardStackView::Current()) {
            delivery.stack = s;
            s->EnableGiftBox();
            if (auto* image = s->RewardImage.Get()) delivery.target = &image->transform();
            delivery.shaken = &s->transform();
        }
    } else if (auto* registry = frame::ui::MainUIManager::Instance()) {
        if (auto* home = registry->GetView<frame::ui::HomeView>()) {
            if (auto* button = home->playButton.Get()) delivery.target = &button->transform();
            delivery.shaken = &home->transform();
        }
    }
    return delivery;
}

void TaskRewardDelivery::Arrive() const {
    // Set for the board only, so a delivery to the home screen goes straight to the shake.
    if (auto* s = stack.Get()) {
        if (auto* image = s->RewardImage.Get()) image->gameObject().SetActive(true);
        s->UpdateRewardStack();
    }
    if (auto* t = shaken.Get())
        engine::motion::Tween::ShakeScale(*t, SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                                          SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
}

}  // namespace dunmere::orders::ui
