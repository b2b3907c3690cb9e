/*
 * Fills the reward road's step lists. SetSteps walks the slots in order, has ShowSlotView bind the
 * number and reward, then has SetRewardStatus mark the steps up to the current one. Both end in
 * SetReward, which draws from the stored rewardData, so the reward has to be bound first.
 * ScrollToCurrent is a separate call that brings the current slot into view.
 */
#include "liveops/ui/RewardRoadSlotView.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/road/RewardRoadData.hpp"

namespace dunmere::liveops::ui {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (auto* live = g.Get()) live->SetActive(on);
}
// A paid reward is drawn in grey, the look of what is no longer to be won.
constexpr engine::Color PAID_TINT{0.45f, 0.45f, 0.45f, 0.8f};
}  // namespace

void RewardRoadSlotView::ShowSlotView(int index, economy::RewardPtr reward) {
    rewardData = std::move(reward);
    if (auto* text = levelText.Get()) text->SetText(std::to_string(index + 1));
    SetReward(false);
    gameObject().SetActive(true);
}

void RewardRoadSlotView::SetRewardStatus(bool isCurrent, bool isCompleted) {
    Show(currentTarget, isCurrent);
    if (auto* bar = fillBar.Get()) bar->Fill(isCompleted ? 1.f : 0.f);
    Show(unComplete, !isCompleted);
    Show(complete, isCompleted);
    Show(completeBG, isCompleted);
    Show(rewardGlow, !isCompleted);
    SetReward(isCompleted);
}

void RewardRoadSlotView::SetReward(bool isCompleted) {
    if (auto* image = rewardImage.Get()) {
        // Without isDynamicSprite the picture set in the scene stays and just the tint changes.
        if (isDynamicSprite && rewardData) image->SetSprite(rewardData->Sprite());
        image->color = isCompleted ? PAID_TINT : engine::Color{};
    }
    if (auto* text = rewardText.Get()) text->SetText(rewardData ? std::to_string(rewardData->Quantity()) : "");
}

void RewardRoadSlotView::SetSteps(const std::vector<engine::Ref<RewardRoadSlotView>>& slots, const RewardRoadEventData& theme,
                                  int levelIndex) {
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* slot = slots[i].Get();
        if (!slot) continue;
        if (i < theme.eventTargetDatas.size())
            slot->ShowSlotView(int(i), theme.eventTargetDatas[i].targetReward);
        else
            slot->gameObject().SetActive(false);
    }
    // With levelIndex 2, slots 0 and 1 become completed and slot 2 current; later slots keep the
    // marks they had. A levelIndex past the last slot completes them all, and a negative one marks
    // none.
    for (int i = 0; i <= levelIndex && i < int(slots.size()); ++i)
        if (auto* slot = slots[size_t(i)].Get()) slot->SetRewardStatus(i == levelIndex, i < levelIndex);
}

void RewardRoadSlotView::ScrollToCurrent(frame::ui::ScrollRectEnsureVisible* scroll,
                                         const std::vector<engine::Ref<RewardRoadSlotView>>& slots, int levelIndex) {
    if (!scroll) return;
    // The size is cast before 1 is taken off, so an empty list gives -1 rather than a huge
    // unsigned number. A levelIndex of 0 then ends here and slots is not indexed out of range
    // below.
    if (levelIndex >= int(slots.size()) - 1) {
        scroll->ScrollToLastWithoutAnimation();
        return;
    }
    // Both are held as Refs because the popup may be gone when the wait ends. A negative
    // levelIndex leaves slotRef empty, and nothing scrolls.
    engine::Ref<frame::ui::ScrollRectEnsureVisible> scrollRef(scroll);
    engine::Ref<RewardRoadSlotView> slotRef = levelIndex >= 0 ? slots[size_t(levelIndex)] : engine::Ref<RewardRoadSlotView>{};
    if (auto* runner = frame::CoroutineRunner::Instance())
        runner->Wait(SCROLL_WAIT_SECONDS, [scrollRef, slotRef] {
            auto* live = scrollRef.Get();
            auto* slot = slotRef.Get();
            auto* rect = slot ? engine::ui::RectTransform::Of(slot->gameObject()) : nullptr;
            if (live && rect) live->CenterOnItem(*rect, SCROLL_SECONDS);
        });
}

}  // namespace dunmere::liveops::ui
