/*
 * Starts the token effects and keeps track of the bursts it has launched. A centre token is built
 * as a child of this object and, on arrival, calls back into PlayTokenCollectAnimation, so both
 * routes end in an entry of bursts_. CancelFlights therefore has two places to clear: the children
 * that have not burst yet and the bursts in the list. FromBoardWorld turns board positions into
 * the layer in which these effects are placed.
 */
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"

#include <algorithm>

#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "frame/CameraRefHolder.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "liveops/ui/EventTokenCenterObject.hpp"
#include "liveops/ui/RewardRoadTargetCompleteToast.hpp"

namespace dunmere::liveops::ui {

void RewardRoadEventTokenAnimation::PlayTokenCollectAnimation(const std::string& tokenSprite, int tokenCount, engine::Vec3 startPosition,
                                                              bool isLargeTokenScale, std::function<void()> onAnimationEnd) {
    // Bursts that have ended are dropped here, so the list holds only what may still fly.
    std::erase_if(bursts_, [](const economy::ui::EventTokenBurst& burst) {
        // A burst counts as ended when none of its token refs is live any more, which is also true
        // of a burst that made no tokens.
        const auto& tokens = burst.Tokens();
        return std::none_of(tokens.begin(), tokens.end(), [](const auto& token) { return bool(token.Get()); });
    });
    engine::Ref<RewardRoadEventTokenAnimation> self(this);
    // The target is handed over as a function, so each call looks up the road's icon and its
    // position afresh. Without an icon the tokens head for this host's own position; with the host
    // gone the result is the zero vector.
    auto landing = [self]() -> engine::Vec3 {
        auto* host = self.Get();
        auto* manager = RewardRoadEventManager::Instance();
        engine::Transform* end = manager ? manager->GetAnimationEndTransform() : nullptr;
        if (!host) return {};
        return end ? economy::ui::SeenIn(*end, host->transform()) : host->transform().position();
    };
    bursts_.push_back(economy::ui::EventTokenBurst::Play(gameObject(), eventTokenCollectObject, tokenSprite, tokenCount, startPosition,
                                                          landing, isLargeTokenScale, std::move(onAnimationEnd)));
}

void RewardRoadEventTokenAnimation::PlayTokenCenterAnimation(const std::string& tokenSprite, int tokenValue, engine::Vec3 startPosition,
                                                             std::function<void()> onAnimationEnd) {
    engine::GameObject* made = eventTokenCenterObject ? eventTokenCenterObject->build(gameObject()) : nullptr;
    auto* token = made ? made->GetComponent<EventTokenCenterObject>() : nullptr;
    // Without a centre token the large burst starts straight from the start point, so the end
    // action still has something to carry it.
    if (!token) {
        PlayTokenCollectAnimation(tokenSprite, tokenValue, startPosition, true, std::move(onAnimationEnd));
        return;
    }
    token->PlayTokenAnimation(*this, tokenSprite, tokenValue, startPosition, std::move(onAnimationEnd));
}

void RewardRoadEventTokenAnimation::PlayTargetCompleteToastAnimation(engine::Vec3 startPosition, const std::string& toastText,
                                                                     bool isLastTarget, std::function<void()>) {
    auto* toast = toastView.Get();
    if (!toast) return;
    engine::Vec3 at = toast->transform().position();
    at.y = startPosition.y;
    toast->transform().SetPosition(at);
    toast->ShowToast(toastText, isLastTarget);
}

void RewardRoadEventTokenAnimation::CancelFlights() {
    // Centre tokens hand their end action on as they go.
    for (const auto& child : gameObject().children())
        if (child->GetComponent<EventTokenCenterObject>()) child->Destroy();
    // The list is moved out before anything is cancelled. An end action that starts a new burst
    // then adds to the emptied bursts_ and not to the vector being walked, where growth would
    // invalidate the loop's iterators.
    auto bursts = std::move(bursts_);
    bursts_.clear();
    for (auto& burst : bursts) burst.Cancel();
}

engine::Vec3 RewardRoadEventTokenAnimation::FromBoardWorld(engine::Vec3 boardWorld) const {
    const auto* holder = frame::CameraRefHolder::Instance();
    const engine::Camera* board = holder ? holder->GameCamera() : nullptr;
    // With no board camera there is no screen point to work from, so the effect is placed at the
    // host itself.
    if (!board) return transform().position();
    const engine::Vec3 screen = board->WorldToScreenPoint(boardWorld);
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    const auto* root = canvas ? canvas->rootCanvas() : nullptr;
    const engine::Camera* camera = root ? root->eventCamera() : nullptr;
    // The two layers may be seen by different cameras, so the point goes through screen pixels:
    // out of the board's camera, then into the canvas's. If the root canvas has no event camera,
    // the pixel coordinates are used as they are.
    engine::Vec3 seen = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    // The depth comes from the host, since the conversion from the screen knows nothing of the
    // layer's own depth.
    seen.z = transform().position().z;
    return seen;
}

}  // namespace dunmere::liveops::ui
