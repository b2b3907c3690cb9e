/*
 * Runs one centre token from start to its own destruction. PlayTokenAnimation stores the request
 * in members and starts Travel, which moves and scales the picture frame by frame, calls Burst on
 * arrival and then fades what is left before destroying the object. The end action waits in
 * onAnimationEnd until either Burst or OnDestroy takes it out, so whichever comes first is the one
 * that passes it on.
 */
#include "liveops/ui/EventTokenCenterObject.hpp"

#include <algorithm>
#include <utility>

#include <spdlog/fmt/fmt.h>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"

namespace dunmere::liveops::ui {

using engine::motion::Tween;

void EventTokenCenterObject::PlayTokenAnimation(RewardRoadEventTokenAnimation& host, const std::string& tokenSprite, int value,
                                                engine::Vec3 start, std::function<void()> onEnd) {
    rewardRoadEventTokenAnimation = &host;
    onAnimationEnd = std::move(onEnd);
    startPosition = start;
    sprite_ = tokenSprite;
    value_ = value;
    if (auto* image = rewardImage.Get()) image->SetSprite(tokenSprite);
    if (auto* text = rewardText.Get()) {
        text->SetText(fmt::format("+{}", value));
        text->gameObject().SetActive(true);
    }
    // Without a marker, endPosition keeps the value it had, which is the zero vector on a new
    // token.
    if (auto* marker = endPostionObject.Get()) endPosition = marker->transform().position();
    if (auto* parent = rewardParent.Get()) parent->SetActive(true);
    // Travel and Burst read the members set above, so the routine starts last.
    StartRoutine(Travel());
}

engine::Routine EventTokenCenterObject::Travel() {
    auto* image = rewardImage.Get();
    if (!image) {
        Burst();
        co_return;
    }
    engine::Transform& picture = image->transform();
    // The loop tests i before adding to it, so the step that reaches 1 is still drawn for a frame
    // before the burst. With moveAnimationTime 0.6 and frames of 0.2 s, i goes up by a third each
    // frame. A time of zero or less adds a whole 1, which makes the travel a single step.
    for (float i = 0;;) {
        if (i >= 1) break;
        i += moveAnimationTime > 0 ? float(engine::Time::deltaTime) / moveAnimationTime : 1.f;
        // The clamp keeps the token between start and end even if the curve overshoots. The scale
        // below is not clamped, so its curve may go above 1, as the default one does to reach 1.6.
        const float c = std::clamp(moveCurve.Evaluate(i), 0.f, 1.f);
        picture.SetPosition(startPosition + (endPosition - startPosition) * c);
        const float s = scaleCurve.Evaluate(i);
        picture.localScale = {s, s, s};
        co_await engine::NextFrame{};
    }
    Burst();
    // The tweens outlive this stretch of the routine, so their callbacks hold refs and look the
    // object up again on each call; a picture that has gone is skipped instead of written to.
    engine::Ref<engine::ui::Image> imageRef(image);
    Tween::Fade(*image, [imageRef] { return imageRef ? imageRef->color.a : 0.f; },
                [imageRef](float a) {
                    if (auto* live = imageRef.Get()) live->color.a = a;
                },
                0.f, PICTURE_FADE_SECONDS);
    co_await engine::WaitSeconds{SETTLE_WAIT_SECONDS};
    if (auto* group = rewardTextGroup.Get()) {
        engine::Ref<engine::ui::CanvasGroup> groupRef(group);
        Tween::Fade(*group, [groupRef] { return groupRef ? groupRef->alpha : 0.f; },
                    [groupRef](float a) {
                        if (auto* live = groupRef.Get()) live->alpha = a;
                    },
                    0.f, SETTLE_SECONDS);
    }
    // The picture finished its 0.2 s fade during the 0.5 s wait, so this scaling is not seen: it
    // serves to time the destruction, in step with the 0.4 s text fade. The token thus goes about
    // 0.9 s after the burst, or right after the wait if the picture is already gone.
    engine::Ref<EventTokenCenterObject> self(this);
    if (auto* live = rewardImage.Get())
        Tween::Scale(live->transform(), 1.f, SETTLE_SECONDS).OnComplete([self] {
            if (auto* token = self.Get()) token->DestroyGameObject();
        });
    else
        DestroyGameObject();
}

void EventTokenCenterObject::Burst() {
    // Taking the action out of the member leaves nothing for OnDestroy to run a second time. If
    // the host has gone there is nobody to fly the tokens, so the action runs here at once.
    auto end = std::exchange(onAnimationEnd, {});
    auto* host = rewardRoadEventTokenAnimation.Get();
    if (!host) {
        if (end) end();
        return;
    }
    host->PlayTokenCollectAnimation(sprite_, value_, endPosition, true, std::move(end));
}

void EventTokenCenterObject::OnDestroy() {
    if (auto end = std::exchange(onAnimationEnd, {})) end();
}

}  // namespace dunmere::liveops::ui
