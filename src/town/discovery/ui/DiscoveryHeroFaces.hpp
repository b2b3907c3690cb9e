// The faces of a hero card on the collection screen: the mystery (a hero never seen), the locked
// silhouette with its name (seen, not unlocked yet) and the unlocked face with its reward timer, the skip
// offers near the end of the wait and the claim button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::economy {
class CurrencyPurchase;
class PurchaseButtonController;
}  // namespace dunmere::economy
namespace dunmere::economy::ui {
class RewardView;
}
namespace dunmere::frame::ui {
class RectFillBar;
}

namespace dunmere::town::discovery {
struct DiscoveryHeroData;
struct HeroData;
}  // namespace dunmere::town::discovery

namespace dunmere::town::discovery::ui {

class DiscoveryHeroMysteryView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _heroImage;
    int32_t _discoveryHeroData = 0;  // the hero's character

    void Show();
    void Hide();

protected:
    bool WantsUpdate() const override { return false; }
};

class DiscoveryHeroLockView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _heroNameText;
    engine::Ref<engine::ui::Image> _heroImage;
    int32_t _discoveryHeroData = 0;

    void Show();
    void SeCardData();
    void Hide();

protected:
    bool WantsUpdate() const override { return false; }
};

class DiscoveryHeroUnlockView : public engine::Component {
public:
    static constexpr const char* SKIP_PLACEMENT = "hero_timer_skip";
    static constexpr double SUBSCRIBE_DELAY_SECONDS = 0.2;

    // --- Scene data ---
    engine::Ref<engine::ui::Text> _heroName;
    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<engine::ui::Image> _heroImage;
    engine::Ref<engine::GameObject> _fillGO;
    engine::Ref<engine::GameObject> _timerGO;
    engine::Ref<engine::GameObject> _claimInfo;
    engine::Ref<engine::GameObject> _claimButton;
    engine::Ref<engine::GameObject> _grayClaimButton;
    engine::Ref<engine::GameObject> _claimableGO;
    engine::Ref<frame::ui::RectFillBar> _fillImage;
    engine::Ref<economy::ui::RewardView> _rewardView;
    engine::Ref<economy::PurchaseButtonController> _buttonController;    // the gem skip
    engine::Ref<economy::PurchaseButtonController> _adButtonController;  // the advertisement skip beside it
    int32_t _discoveryHeroData = 0;  // the hero's character

    std::shared_ptr<const economy::CurrencyPurchase> currencyPurchase;  // the gem skip on offer
    platform::TimeSpan _remainingTime;
    bool isTriggerEvent = false;  // the next skip offer shown is reported

    // Fills the face from the hero's record and shows it.
    void SetCardData();
    // The reward becomes claimable at once (bound to scene events, e.g. by a tutorial).
    void SetTutorialData() { OnEligiableForRewardClaim(); }
    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan span);
    void RechargeByGems(bool success);
    void RechargeByAd(bool success);
    void OnEligiableForRewardClaim();
    void OnClaimButtonClick();

protected:
    // Life cycle: OnEnable on each showing (reports the next skip offer; subscribes to the tick 0.2 s
    // later, once for good), OnDisable on each hiding, OnDestroy (drops the subscriptions).
    void OnEnable() override;
    void OnDisable() override { isTriggerEvent = false; }
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    HeroData* Record() const;
    const DiscoveryHeroData* Hero() const;
    void SetClaimableObjects(bool value);
    void SetButtons();
    void HidePurchaseButtons();
    void RefreshBadges();
    engine::Routine SubscribeLater();
};

}  // namespace dunmere::town::discovery::ui
