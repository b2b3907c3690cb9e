#include "economy/ui/RewardStackAnimation.hpp"

#include "economy/EconomyNeighbours.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace dunmere::economy::ui {

void RewardStackAnimation::PlayRewardAnimation(const std::string& sprite, engine::Vec3 start) {
    const engine::Transform* target = EconomyNeighbours::RewardStackButton();
    engine::ui::Image* image = rewardImage.Get();
    if (!target || !image || !gameObject().activeInHierarchy()) {
        EconomyNeighbours::OnRewardStackArrival();
        return;
    }
    image->SetSprite(sprite);
    image->gameObject().SetActive(true);
    image->transform().SetPosition(start);
    start_ = start;
    mid_ = (start + target->position()) * 0.5f + mid1Offset;
    t_ = 0;
    flying_ = true;
}

void RewardStackAnimation::Update() {
    if (!flying_) return;
    engine::ui::Image* image = rewardImage.Get();
    const engine::Transform* target = EconomyNeighbours::RewardStackButton();
    if (!image || !target) {
        Arrive();
        return;
    }
    t_ += float(engine::Time::deltaTime) / (speed > 0 ? speed : 0.01f);
    const float c = moveCurve.Evaluate(std::min(t_, 1.f));
    const engine::Vec3 end = target->position();
    const engine::Vec3 l1 = start_ + (mid_ - start_) * c;
    const engine::Vec3 l2 = mid_ + (end - mid_) * c;
    image->transform().SetPosition(l1 + (l2 - l1) * c);
    if (t_ >= 1) Arrive();
}

void RewardStackAnimation::Arrive() {
    flying_ = false;
    if (auto* image = rewardImage.Get()) image->gameObject().SetActive(false);
    EconomyNeighbours::OnRewardStackArrival();
}

void RewardStackAnimation::OnDisable() {
    if (flying_) Arrive();
}

}  // namespace dunmere::economy::ui
