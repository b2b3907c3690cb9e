// RewardRoadEventTokenAnimation is the host of one reward road theme's token effects, under the effects
// view: the burst of flying tokens from a merge to the road's board icon, the large centre token of a served
// order, and the step-complete toast when the board icon is out of sight. Tokens are made per effect and
// destroy themselves; each effect's end action runs once, when its first token lands or when the tokens go
// without landing (the board left mid-flight).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/ui/EventTokenBurst.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::liveops::ui {

class RewardRoadTargetCompleteToast;

class RewardRoadEventTokenAnimation : public engine::Component {
public:
    // --- Scene data ---
    frame::ObjectTemplatePtr eventTokenCollectObject;
    frame::ObjectTemplatePtr eventTokenCenterObject;
    engine::Ref<RewardRoadTargetCompleteToast> toastView;

    // Up to five tokens, each labelled with the whole count, fly from the start (a point of this host's
    // layer) to the road's board icon; the end action runs when the first lands.
    void PlayTokenCollectAnimation(const std::string& tokenSprite, int tokenCount, engine::Vec3 startPosition, bool isLargeTokenScale,
                                   std::function<void()> onAnimationEnd);
    void PlayTokenCenterAnimation(const std::string& tokenSprite, int tokenValue, engine::Vec3 startPosition,
                                  std::function<void()> onAnimationEnd);
    // The toast at the height of the start, keeping its own horizontal place.
    void PlayTargetCompleteToastAnimation(engine::Vec3 startPosition, const std::string& toastText, bool isLastTarget,
                                          std::function<void()> onAnimationEnd);
    // Every token still flying goes now, each effect's end action run once (the board is going).
    void CancelFlights();
    // Where a point of the board's world is seen in this host's layer.
    engine::Vec3 FromBoardWorld(engine::Vec3 boardWorld) const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<economy::ui::EventTokenBurst> bursts_;
};

}  // namespace dunmere::liveops::ui
