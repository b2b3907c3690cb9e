// The hero icon over a finished building whose hero is unlocked. It follows the hero's reward in the
// hero collection once a second: while the reward is on its way the running face shows the portrait,
// the reward, the countdown and a fill bar (a tap opens the collection's hero tab); once it is ready the
// claimable face shows, and a tap on it pays the reward on the spot. A hero never seen, or seen but not
// unlocked yet, shows neither face. The record is read anew at every tick, so a hero unlocked while the
// town is loaded shows its icon within a second.
#pragma once

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui
namespace dunmere::frame::ui {
class RectFillBar;
}
namespace dunmere::economy::ui {
class RewardView;
}
namespace dunmere::town {
class BaseBuilding;
}
namespace dunmere::town::discovery {
struct DiscoveryHeroData;
struct HeroData;
}  // namespace dunmere::town::discovery

namespace dunmere::town::ui {

class DiscoveryMetaHeroPopup;
class DiscoveryMetaHeroIcon;

// The countdown face.
class DiscoveryMetaRunningIcon : public engine::Component {
public:
    void SetView(BaseBuilding* building);
    void ShowView();
    void HideView();
    // The countdown text and the fill bar, passed on to the building's hero popup too.
    void UpdateTimerText(platform::TimeSpan remaining);
    void SetFillBar(platform::TimeSpan remaining);
    // The face's button: the upgrade popup closes and the collection opens on its hero tab.
    void OnClick();

    const discovery::DiscoveryHeroData* HeroTableEntry() const;

    engine::Ref<engine::ui::Text> _timerText;
    engine::Ref<engine::ui::Image> _heroImage;
    engine::Ref<frame::ui::RectFillBar> _fillImage;
    engine::Ref<economy::ui::RewardView> _rewardView;
    int32_t characterId = 0;  // the hero of the table whose entry this face shows
    engine::Ref<DiscoveryMetaHeroPopup> _metaHeroPopup;
    engine::Ref<BaseBuilding> building;

protected:
    bool WantsUpdate() const override { return false; }
};

// The face of a reward ready to claim.
class DiscoveryMetaClaimableIcon : public engine::Component {
public:
    void ShowView();
    void HideView();
    // The portrait and the reward, then the face shows.
    void SetView();
    void SetPlayerData(int32_t heroId) { characterId = heroId; }
    // The face's button: pays the reward when it is ready (a second tap finds it claimed and does nothing),
    // starts the next wait and switches the icon back to its countdown at once.
    void OnClaimClick();
    // Clears the hero's ready flag.
    void OnRewardClaimedAction();

    const discovery::DiscoveryHeroData* HeroTableEntry() const;

    engine::Ref<engine::ui::Image> _heroImage;
    engine::Ref<economy::ui::RewardView> _rewardView;
    int32_t characterId = 0;
    engine::Ref<DiscoveryMetaHeroIcon> owner;

protected:
    bool WantsUpdate() const override { return false; }
};

class DiscoveryMetaHeroIcon : public engine::Component {
public:
    // Called when the building's finished look shows, on load and at the end of its upgrade.
    void ShowView(BaseBuilding* building);
    // The one-second tick: the face that the hero's record calls for.
    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan span);

    bool IsRunningShown() const;
    bool IsClaimableShown() const;

    int32_t _characterId = 0;
    engine::Ref<DiscoveryMetaRunningIcon> _runningView;
    engine::Ref<DiscoveryMetaClaimableIcon> _claimableView;
    platform::TimeSpan _remainingTime;
    engine::Ref<BaseBuilding> building;
    // The object switched on by ShowView (the icon's canvas); this component's own when unset.
    engine::Ref<engine::GameObject> iconRoot;

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnEligiableForRewardClaim(discovery::HeroData& record);
    bool subscribed_ = false;
};

}  // namespace dunmere::town::ui
