// RewardSelectionView is the popup of the board's reward box: one card per reward on offer; the player
// taps a card to select it (it glows and grows a little) and confirms, and the popup hands the chosen
// id back once and closes. It decides nothing about the offer and saves nothing itself.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}

namespace dunmere::board::ui {

// One card of the popup.
class RewardSelectionReward : public engine::Component {
public:
    inline static constexpr float SELECTED_SCALE = 1.05f;
    inline static constexpr float GLOW_SECONDS = 0.1f;

    // --- Scene data ---
    int index = 0;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::CanvasGroup> glow;
    engine::Ref<engine::Transform> targetTransform;
    engine::motion::AnimationCurve scaleUpCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve scaleDownCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::function<void(int)> onRewardSelect;

    void ShowReward(ItemId itemId, std::function<void(int)> onSelect);
    void Hide();
    void SelectReward();
    void DeselectReward();
    // Bound to the card.
    void OnRewardClick();
    bool IsGlowing() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DoScaleFx(float start, float end, engine::motion::AnimationCurve curve);
};

class RewardSelectionView : public frame::ui::BaseView {
public:
    RewardSelectionView() { blockRayCast = true; }

    // --- Scene data ---
    engine::Ref<engine::GameObject> confirmButton;
    std::vector<engine::Ref<engine::ui::Image>> selectionBoxImage;
    std::vector<engine::Ref<RewardSelectionReward>> rewardSelectionRewards;
    std::map<std::pair<int32_t, int32_t>, std::vector<std::string>> surpriseItemSprite;

    std::vector<ItemId> rewardItemIds;
    std::function<void(ItemId)> spawnSelectedReward;
    int selectedRewardIndex = -1;

    using frame::ui::BaseView::Show;
    void Show(ItemId selectionBoxId, std::vector<ItemId> rewardItemIds,
              std::function<void(ItemId)> spawnSelectedReward);
    void OnRewardSelect(int index);
    // Bound to the confirm button: the selected reward goes to the box once, then the popup closes.
    void OnConfirmButton();
    // The board screen's popup; none while the board is not loaded.
    static RewardSelectionView* Current();

protected:
    void OnShowStart() override;

private:
    void SetRewardViews();
    void SetRewardBoxSprite(ItemId selectionBoxId);
};

}  // namespace dunmere::board::ui
