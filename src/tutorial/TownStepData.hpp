// The tutorial pieces that work in the town: the hand tapping on a building's task icon (or the upgrade
// popup's build button), and the overlay with a hole there, taking the step's click action. The target
// is carried from the town camera onto the screen every frame, so it follows the camera.
#pragma once

#include <memory>

#include "engine/Math.hpp"
#include "tutorial/TutorialClickActions.hpp"
#include "tutorial/TutorialStepData.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::tutorial {

// A building's task icon, or the upgrade popup's build button when isBuyLand.
struct TownTarget {
    bool isBuyLand = false;
    int areaId = 0, buildingId = 0;
    engine::GameObject* Find() const;
};

class MetaHandTapStepData : public TutorialStepData {
public:
    TownTarget target;
    float handSetDelay = 0;
    engine::Vec2 handScale{1, 1};
    float handRotation = 0;
    engine::Vec2 offset{};

    void Active() override;
    void Deactive() override;
};

class MetaHighlighterStepData : public TutorialStepData {
public:
    TownTarget target;
    float maskSetWait = 0;
    engine::Vec2 maskScale{1, 1};
    engine::Vec2 offset{};
    std::unique_ptr<BaseClickAction> clickAction;

    void Active() override;
    void Deactive() override;
};

}  // namespace dunmere::tutorial
