/*
 * Draws one milestone from its data and switches it between the unclaimed and claimed looks.
 * SetMileStoneView comes first, since it turns reward views on that SetClaimState(true) then
 * hides. SetClaimState also sets the bar to 0 or 1, so a partial SetFill has to follow it.
 * SetClaimFx reaches the claimed look with effects and a shrinking reward group instead of a plain
 * switch.
 */
#include "liveops/ui/MileStoneView.hpp"

#include <string>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::liveops::ui {

namespace {
constexpr float REWARDS_OUT_SECONDS = 0.3f;
}

void MileStoneView::SetMileStoneView(const MileStoneData& data) {
    // Only the address is kept, so the data must stay alive and in place for as long as
    // mileStoneData() is used.
    mileStoneData_ = &data;
    if (auto* text = mileStoneLevel.Get()) text->SetText(std::to_string(data.level));
    for (size_t i = 0; i < rewardViews.size(); ++i) {
        economy::ui::RewardView* view = rewardViews[i].Get();
        if (!view) continue;
        // A view is shown only if its index has a non-null reward. With two rewards and three
        // views, the third is hidden; rewards beyond the number of views are not shown.
        const bool shown = i < data.rewards.size() && data.rewards[i];
        view->gameObject().SetActive(shown);
        if (shown) view->SetReward(*data.rewards[i], "");
    }
}

void MileStoneView::SetFill(float amount) {
    if (auto* bar = fillBar.Get()) bar->SetFillAmount(amount);
}

void MileStoneView::SetClaimState(bool claimed) {
    if (claimed) {
        if (auto* parent = rewardParent.Get()) parent->SetActive(false);
        if (auto* bg = mileStoneIdBg.Get()) bg->SetSprite(completeSprite);
        for (auto& view : rewardViews)
            if (auto* v = view.Get()) v->gameObject().SetActive(false);
        SetFill(1);
        return;
    }
    if (auto* bg = mileStoneIdBg.Get()) bg->SetSprite(incompleteSprite);
    SetFill(0);
}

void MileStoneView::SetClaimFx() {
    if (auto* fx = rewardsFx.Get()) fx->SetActive(true);
    if (auto* bg = mileStoneIdBg.Get()) bg->SetSprite(completeSprite);
    SetFill(1);
    if (auto* fx = stateFx.Get()) fx->SetActive(true);
    engine::GameObject* parent = rewardParent.Get();
    if (!parent) return;
    // The tween may finish after the group has gone, so its callback holds a ref and checks it.
    engine::Ref<engine::GameObject> held(parent);
    engine::motion::Tween::Scale(parent->transform(), 0.f, REWARDS_OUT_SECONDS).OnComplete([held] {
        if (auto* g = held.Get()) {
            // The scale goes back to one in the same callback that deactivates the group.
            // Otherwise the group would still have zero size when next activated.
            g->transform().localScale = engine::Vec3::One();
            g->SetActive(false);
        }
    });
}

// Effects are switched off with the view, so enabling it again does not bring back those of an
// earlier claim.
void MileStoneView::OnDisable() {
    if (auto* fx = rewardsFx.Get()) fx->SetActive(false);
    if (auto* fx = stateFx.Get()) fx->SetActive(false);
}

}  // namespace dunmere::liveops::ui
