/*
 * Carries a reward choice from the offer to the callback. Show stores the ids and the callback,
 * opens the base view and fills the cards; a tapped card reports its index to OnRewardSelect, and
 * OnConfirmButton turns the selected index into an id. Cards and ids are matched by position, so a
 * card's index must equal its place in rewardSelectionRewards.
 */
#include "board/ui/RewardSelectionView.hpp"

#include <spdlog/spdlog.h>

#include "board/SpriteManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"

namespace dunmere::board::ui {

using engine::motion::Tween;

// --- Card ---------------------------------------------------------------------------------------------

void RewardSelectionReward::ShowReward(ItemId itemId, std::function<void(int)> onSelect) {
    onRewardSelect = std::move(onSelect);
    const auto* sprites = SpriteManager::Instance();
    if (auto* image = rewardImage.Get())
        image->SetSprite(sprites ? sprites->GetItemSprite(itemId) : std::string());
    gameObject().SetActive(true);
}

void RewardSelectionReward::Hide() {
    gameObject().SetActive(false);
}

void RewardSelectionReward::OnRewardClick() {
    // The handler is empty until ShowReward has set it, and calling an empty std::function throws.
    if (onRewardSelect) onRewardSelect(index);
}

// A glow that is still fading out counts as glowing until its alpha reaches 0.
bool RewardSelectionReward::IsGlowing() const {
    const auto* group = glow.Get();
    return group && group->gameObject().activeSelf() && group->alpha > 0;
}

void RewardSelectionReward::SelectReward() {
    if (auto* group = glow.Get()) {
        // A fade-out from DeselectReward may still be running; left alive, it would write the same
        // alpha and its completion would switch the glow off again.
        Tween::Kill(group);
        group->gameObject().SetActive(true);
        group->alpha = 0;
        engine::Ref<engine::ui::CanvasGroup> ref(group);
        Tween::Fade(
            *group, [ref] { return ref.Get() ? ref.Get()->alpha : 0.f; },
            [ref](float a) {
                if (auto* g = ref.Get()) g->alpha = a;
            },
            1, GLOW_SECONDS);
    }
    // Stops a scale routine still in progress, so that only one writes localScale.
    StopAllRoutines();
    StartRoutine(DoScaleFx(1, SELECTED_SCALE, scaleUpCurve));
}

// Starts from full glow and SELECTED_SCALE, not from the current values, so it is for a card that
// has been selected.
void RewardSelectionReward::DeselectReward() {
    if (auto* group = glow.Get()) {
        Tween::Kill(group);
        group->alpha = 1;
        engine::Ref<engine::ui::CanvasGroup> ref(group);
        Tween::Fade(
            *group, [ref] { return ref.Get() ? ref.Get()->alpha : 0.f; },
            [ref](float a) {
                if (auto* g = ref.Get()) g->alpha = a;
            },
            0, GLOW_SECONDS)
            .OnComplete([ref] {
                if (auto* g = ref.Get()) g->gameObject().SetActive(false);
            });
    }
    StopAllRoutines();
    StartRoutine(DoScaleFx(SELECTED_SCALE, 1, scaleDownCurve));
}

engine::Routine RewardSelectionReward::DoScaleFx(float start, float end,
                                                 engine::motion::AnimationCurve curve) {
    float t = 0;
    while (t < 1) {
        t += float(engine::Time::deltaTime) * 4;
        if (auto* target = targetTransform.Get()) {
            const float s = start + (end - start) * curve.Evaluate(t);
            target->localScale = {s, s, 1};
        }
        co_await engine::NextFrame{};
    }
}

// --- Popup --------------------------------------------------------------------------------------------

RewardSelectionView* RewardSelectionView::Current() {
    auto* registry = GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<GamePlayView>() : nullptr;
    // The search starts at the parent of the screen's object, so a popup placed beside the screen
    // is found too.
    engine::GameObject* root = screen ? screen->gameObject().parent() : nullptr;
    return root ? root->GetComponentInChildren<RewardSelectionView>(true) : nullptr;
}

void RewardSelectionView::Show(ItemId selectionBoxId, std::vector<ItemId> ids,
                               std::function<void(ItemId)> callback) {
    if (ids.size() > rewardSelectionRewards.size())
        spdlog::error("reward popup: {} rewards for {} cards; the first ones are shown", ids.size(),
                      rewardSelectionRewards.size());
    rewardItemIds = std::move(ids);
    // Trims the offer to the cards: 4 ids for 3 cards keep the first 3. SetRewardViews relies on
    // this when it indexes the cards by id position.
    rewardItemIds.resize(std::min(rewardItemIds.size(), rewardSelectionRewards.size()));
    spawnSelectedReward = std::move(callback);
    BaseView::Show();
    // The cards are filled after BaseView::Show, since OnShowStart hides them all and would undo
    // an earlier filling.
    SetRewardViews();
    SetRewardBoxSprite(selectionBoxId);
}

void RewardSelectionView::OnShowStart() {
    if (selectedRewardIndex >= 0 && size_t(selectedRewardIndex) < rewardSelectionRewards.size())
        if (auto* card = rewardSelectionRewards[size_t(selectedRewardIndex)].Get()) card->DeselectReward();
    for (const auto& ref : rewardSelectionRewards)
        if (auto* card = ref.Get()) card->Hide();
    if (auto* confirm = confirmButton.Get()) confirm->SetActive(false);
    // Reset only after the old card was deselected through it. A stale index would make
    // OnRewardSelect ignore a tap on that same card.
    selectedRewardIndex = -1;
}

// Cards without an id stay hidden as OnShowStart left them: 2 ids on 3 cards leave the third one
// off.
void RewardSelectionView::SetRewardViews() {
    engine::Ref<RewardSelectionView> self(this);
    for (size_t i = 0; i < rewardItemIds.size(); ++i)
        if (auto* card = rewardSelectionRewards[i].Get())
            card->ShowReward(rewardItemIds[i], [self](int index) {
                if (auto* view = self.Get()) view->OnRewardSelect(index);
            });
}

// Looks up the box by category and tier. A box with no entry leaves the images as they are, and so
// does a sprite list shorter than the image list for the images left over.
void RewardSelectionView::SetRewardBoxSprite(ItemId selectionBoxId) {
    const auto it = surpriseItemSprite.find({selectionBoxId.categoryId, selectionBoxId.tier});
    if (it == surpriseItemSprite.end()) return;
    for (size_t k = 0; k < it->second.size() && k < selectionBoxImage.size(); ++k)
        if (auto* image = selectionBoxImage[k].Get()) image->SetSprite(it->second[k]);
}

void RewardSelectionView::OnRewardSelect(int index) {
    // A second tap on the selected card changes nothing; it does not deselect it.
    if (index == selectedRewardIndex || index < 0 || size_t(index) >= rewardSelectionRewards.size()) return;
    if (selectedRewardIndex >= 0)
        if (auto* previous = rewardSelectionRewards[size_t(selectedRewardIndex)].Get())
            previous->DeselectReward();
    selectedRewardIndex = index;
    if (auto* confirm = confirmButton.Get()) confirm->SetActive(true);
    if (auto* card = rewardSelectionRewards[size_t(index)].Get()) card->SelectReward();
}

void RewardSelectionView::OnConfirmButton() {
    // Checked against the ids, not the cards, because there can be more cards than rewards.
    if (selectedRewardIndex < 0 || size_t(selectedRewardIndex) >= rewardItemIds.size()) return;
    const ItemId chosen = rewardItemIds[size_t(selectedRewardIndex)];
    // The callback is moved out and the member emptied before the call, so a repeated confirm,
    // even from inside the callback, finds nothing to call.
    auto callback = std::move(spawnSelectedReward);
    spawnSelectedReward = nullptr;
    if (callback) callback(chosen);
    Hide();
}

}  // namespace dunmere::board::ui
