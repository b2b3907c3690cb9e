// VFXViewRevamp is the effects view over the town and the board: the single entry for every reward
// flight (currency icons to their counters, an item into the board's reward stack, a collected material
// to the storage button, a rising reward toast in the town) and the owner of the one shared chest reward
// tooltip. It holds one animator per kind of flight; the value itself is always credited by the caller
// before the flight is played, except for event tokens, which credit their event when they land.
#pragma once

#include <functional>
#include <string>

#include "economy/ui/EventTokenBurst.hpp"
#include "engine/Math.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class Transform;
}

namespace dunmere::economy {
class BaseReward;
class CurrencyRewardData;
class ItemRewardData;
}

namespace dunmere::economy::ui {

class CurrencyAnimationRevamp;
class CurrencyReverseAnimationRevamp;
class RewardItemAnimation;
class MaterialItemAnimation;
class RewardStackAnimation;
class RewardToastAnimation;
class ChestRewardInfoView;
enum class ArrowType;

class VFXViewRevamp : public frame::ui::BaseView {
public:
    VFXViewRevamp() {
        canAddInOpenView = false;
        enableBackButton = false;
        isUseEventSystem = false;
    }

    // --- Scene data ---
    engine::Ref<CurrencyAnimationRevamp> coinAnimation;
    engine::Ref<CurrencyAnimationRevamp> gemsAnimation;
    engine::Ref<CurrencyAnimationRevamp> energyAnimation;
    engine::Ref<CurrencyAnimationRevamp> xpAnimation;
    engine::Ref<CurrencyReverseAnimationRevamp> coinReverseAnimation;
    engine::Ref<RewardItemAnimation> rewardAnimation;
    engine::Ref<RewardStackAnimation> rewardStackAnimation;
    engine::Ref<RewardToastAnimation> rewardToastAnimation;
    engine::Ref<ui::MaterialItemAnimation> materialItemAnimation;
    engine::Ref<ChestRewardInfoView> chestRewardInfoView;  // the one shared chest tooltip
    frame::ObjectTemplatePtr balloonTokenCollectObject;     // the balloon-rise event's flying token

    CurrencyAnimationRevamp* CoinAnimation() const;
    CurrencyAnimationRevamp* GemsAnimation() const;
    CurrencyAnimationRevamp* EnergyAnimation() const;
    CurrencyAnimationRevamp* XpAnimation() const;
    // The flight of a collected material to the storage button.
    ui::MaterialItemAnimation* MaterialItemAnimation() const;
    // The animator of a currency id (2 XP, 3 energy, 4 coins, 5 gems); none for any other id.
    CurrencyAnimationRevamp* AnimationOf(int currencyId) const;

    // The currency's icons fly from the position to their counter (1 to 6 icons). isUItoUIAnimation: the
    // position is a widget's; otherwise a point in the world. Ids other than 2 to 5 play nothing.
    void PlayCurrencyAnimation(const CurrencyRewardData& currencyRewardData, engine::Vec3 position, bool isUItoUIAnimation);
    // Coins paid in the town fly from the coin counter to the target (1 to 6 icons); any other currency
    // plays nothing.
    void PlayReverseCurrencyAnimation(const CurrencyRewardData& currencyRewardData, engine::Transform& target,
                                      bool isUItoUIAnimation, bool setClamp);
    // An item reward's picture flies from the start to the target (1 to 6 icons).
    void PlayItemAnimation(const ItemRewardData& rewardData, const engine::Transform& start, engine::Transform& target,
                           bool isUItoUIAnimation);
    // A board item reward flies from the transform (none: the screen's middle) into the reward stack.
    void PlayRewardStackAnimation(const ItemRewardData& itemRewardData, const engine::Transform* itemTransform);
    // The item's picture with "x" and the quantity rises from the world position.
    void PlayRewardToastAnimation(const std::string& sprite, int value, engine::Vec3 startPosition);
    // The shared chest tooltip, placed at the position, filled from the reward and shown with the arrow.
    // The balloon-rise event's tokens fly from the start to the end position (read for each token); the
    // end action runs once, when the first token lands or the burst ends early (at once while the view is
    // switched off, as its flights would never run).
    EventTokenBurst PlayTokenCollectAnimation(const std::string& tokenSprite, int tokenValue, engine::Vec3 startPosition,
                                              const std::function<engine::Vec3()>& endPosition, bool isLargeTokenScale,
                                              std::function<void()> onAnimationEnd);
    void ShowChestInfo(const BaseReward& baseReward, engine::Vec3 infoPosition, ArrowType arrowType);
    void HideChestInfo();

protected:
    // Switched on with its registry and kept on: flights run only while it is active.
    void OnViewAwake() override {}
};

}  // namespace dunmere::economy::ui
