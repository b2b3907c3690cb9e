// TreasureHuntCardView is one card of the treasure hunt's chain: its rewards, its purchase button (pressable
// only at the head of the chain), and its motions: the glow when it becomes the head, the shrink after it is
// bought, the slide one place forward and the grow when it enters at the end of the chain.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/BaseReward.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "liveops/TreasureHuntData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class CanvasGroup;
}
namespace dunmere::economy {
class BasePurchaseButton;
class PurchaseButtonController;
}  // namespace dunmere::economy
namespace dunmere::economy::ui {
class RewardView;
}

namespace dunmere::liveops::ui {

class TreasureHuntView;

class TreasureHuntCardView : public engine::Component {
public:
    static constexpr float SCALE_SPEED = 2.857143f;  // 0.35 s from one end to the other
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float PUNCH = 0.035f, PUNCH_SECONDS = 0.35f;
    static constexpr double GLOW_SECONDS = 1.0;
    static constexpr double OUT_DELAY_SECONDS = 0.6;

    // --- Scene data ---
    int hierarchyCount = 0;  // the card's place in the chain; 0 can be bought
    engine::Ref<engine::GameObject> glowParticleGO;
    engine::Ref<engine::ui::CanvasGroup> regularCard;  // the background of a waiting card
    engine::Ref<engine::ui::CanvasGroup> currentCard;  // the background of the card that can be bought
    engine::motion::AnimationCurve animationInCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve animationOutCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve cardScrollingAnimationCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float cardScrollAnimationTime = 0.3f;
    engine::Ref<economy::PurchaseButtonController> buttonController;
    std::vector<engine::Ref<economy::ui::RewardView>> rewardViews;
    engine::Ref<TreasureHuntView> popup;

    std::optional<TreasureHuntCardPlayerData> cardData;
    economy::RewardList rewardDatas;
    engine::Ref<economy::BasePurchaseButton> currentPurchaseButton;

    void SetCardData(const TreasureHuntCardPlayerData& card, bool canToggleBG);
    void PlayCardInAnimation();
    void PlayCardOutAnimation();
    // Slides the card to `endPosition` (local); the last card of the chain also fades the arrow after it.
    void SetCardEndPosition(engine::Vec3 endPosition, bool isLastCard);
    void SetPurchaseButtonCanClick(bool canClick);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void SetRewards();
    void SetPurchaseButton();
    void ToggleBackground();
    void OnPurchase(bool isPaid);
    void PlayInOutScaleAnimation(const engine::motion::AnimationCurve& curve, float targetScale, std::function<void()> action);
    engine::Routine ScaleRoutine(engine::motion::AnimationCurve curve, float targetScale, std::function<void()> action);
    engine::Routine SlideRoutine(engine::Vec3 endPosition);
    int SecondsLeft() const;

    engine::RoutineHandle scaleAnimation;
};

}  // namespace dunmere::liveops::ui
