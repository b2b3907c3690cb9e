/*
 * Keeps a single flight in a handful of fields: PlayRewardAnimation sets them, Update moves the
 * picture along a curve with one control point, and Arrive closes the flight. Arrive is the common
 * end for a finished flight, a lost picture or target, and a switched-off object, so the button
 * hears of the arrival in each case.
 */
#include "economy/ui/RewardStackAnimation.hpp"

#include "economy/EconomyNeighbours.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::economy::ui {

void RewardStackAnimation::PlayRewardAnimation(const std::string& sprite, engine::Vec3 start) {
    engine::ui::Image* image = rewardImage.Get();
    // The button pops in (when it was hidden) before the picture lands in it.
    const engine::Transform* target = EconomyNeighbours::ShowRewardStackButton();
    // With nothing to fly, the arrival is reported straight away, so the button still gets its
    // refresh.
    if (!target || !image || !gameObject().activeInHierarchy()) {
        EconomyNeighbours::OnRewardStackArrival();
        return;
    }
    image->SetSprite(sprite);
    image->gameObject().SetActive(true);
    image->transform().SetPosition(start);
    start_ = start;
    // The control point is fixed at launch: from x = 0 to x = 4 with an offset of 1.5 it lies at x
    // = 3.5.
    mid_ = (start + SeenIn(*target, transform())) * 0.5f + mid1Offset;
    t_ = 0;
    flying_ = true;
    if (auto* trail = trailPS.Get()) {
        trail->gameObject().SetActive(true);
        trail->transform().SetPosition(start);
        trail->Play();
    }
}

void RewardStackAnimation::Update() {
    if (!flying_) return;
    engine::ui::Image* image = rewardImage.Get();
    const engine::Transform* target = EconomyNeighbours::RewardStackImage();
    if (!image || !target) {
        Arrive();
        return;
    }
    // `speed` divides here because it is a duration: at 0.5, a quarter of a second brings t_ to
    // 0.5.
    t_ += float(engine::Time::deltaTime) / (speed > 0 ? speed : 0.01f);
    const float c = moveCurve.Evaluate(std::min(t_, 1.f));
    // Looked up each frame, so the flight bends towards a button that is still moving.
    const engine::Vec3 end = SeenIn(*target, transform());
    const engine::Vec3 l1 = start_ + (mid_ - start_) * c;
    const engine::Vec3 l2 = mid_ + (end - mid_) * c;
    image->transform().SetPosition(l1 + (l2 - l1) * c);
    if (auto* trail = trailPS.Get()) trail->transform().SetPosition(image->transform().position());
    if (t_ >= 1) Arrive();
}

void RewardStackAnimation::Arrive() {
    // Cleared first, so an OnDisable that follows finds no flight and does not report a second
    // arrival.
    flying_ = false;
    const engine::Transform* target = EconomyNeighbours::RewardStackImage();
    if (auto* blast = blastPS.Get(); blast && target) {
        blast->gameObject().SetActive(true);
        blast->transform().SetPosition(SeenIn(*target, transform()));
        blast->Play();
        blast->Stop();
    }
    ResetObject();
    EconomyNeighbours::OnRewardStackArrival();
    if (engine::Transform* button = EconomyNeighbours::RewardStackButtonToShake()) {
        // A shake from the rest scale: one still running (or the button's pop) would leave it off size.
        engine::motion::Tween::Kill(button);
        button->localScale = {1, 1, 1};
        engine::motion::Tween::ShakeScale(*button, SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                                          SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
    }
}

// The picture goes; the trail's last sparkles fade where they are.
void RewardStackAnimation::ResetObject() {
    if (auto* image = rewardImage.Get()) image->gameObject().SetActive(false);
    if (auto* trail = trailPS.Get()) trail->Stop();
}

void RewardStackAnimation::OnDisable() {
    if (flying_) Arrive();
}

}  // namespace dunmere::economy::ui
