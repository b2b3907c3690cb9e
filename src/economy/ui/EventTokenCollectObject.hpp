// EventTokenCollectObject is one flying live-event token: a picture with a "+N" label that pops up at a
// point of the board, spreads a little, then flies along the designers' curves to its event's board icon,
// where a burst of sparkles marks its arrival. Every token is made for one flight and destroys itself.
//
// Its end action (the event's credit and whatever the caller gives back, such as board input) runs exactly
// once: when the token lands, or, if it never lands, when it is cancelled, destroyed (its own end 2 s after
// its flight starts, the game closing) or switched off (its routines would never resume). So a flight
// always ends, and nothing is credited twice.
//
//   PlayTokenAnimation(...)   appearance and spread, at once
//   PlayMoveAnimation(delay)  after delay + animationDelay: the flight; destroyed 2 s after the flight starts
//   Cancel()                  the end action now (when it has not run), and the token goes
#pragma once

#include <functional>
#include <string>

#include "economy/ui/FlightParticles.hpp"
#include "engine/AddComponent.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/motion/AnimationCurve.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::engine {
class GameObject;
class Transform;
}  // namespace dunmere::engine
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::economy::ui {

class EventTokenCollectObject : public engine::Component {
public:
    using Curve = engine::motion::AnimationCurve;
    // The whole life of a token from the start of its flight; a longer flight is cut short.
    static constexpr float LIFETIME_AFTER_FLIGHT = 2.f;
    // How far a small reward-road token spreads upwards, in world units.
    static constexpr float SMALL_TOKEN_RISE = 1.f;

    // --- Template data ---
    engine::Ref<engine::GameObject> rewardParent;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<FlightParticles> feedbackParicle;
    engine::Ref<engine::Transform> mid1, mid2;  // kept for the designers' layout; the flight does not read them
    float animationDelay = 0.1f;
    float spreadAnimationTime = 0.3f;
    float moveAnimationTime = 0.6f;
    float moveDelay = 0;  // kept for the designers; the flight does not read it
    Curve scaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve moveCurve = Curve::EaseInOut(0, 0, 1, 1);

    // --- State of the running token ---
    engine::Vec3 startPosition{}, spreadEndPosition{}, endPosition{};
    std::function<void()> onAnimationEnd;
    engine::Vec3 defaultStartScale = engine::Vec3::One();
    engine::Vec3 startScale = engine::Vec3::One(), endScale = engine::Vec3::One();

    // Sets the token up and starts its appearance and spread. A large token shows no label.
    void PlayTokenAnimation(const std::string& tokenSprite, int value, engine::Vec3 startPosition, engine::Vec3 endPosition,
                            bool isLargeTokenScale, std::function<void()> onAnimationEnd);
    // Starts the flight routine; the flight itself begins `requestDelay` + animationDelay seconds later.
    void PlayMoveAnimation(float requestDelay = 0);
    // Ends the token now: the end action when it has not run, then the token is destroyed.
    void Cancel();
    bool HasLanded() const { return landed_; }
    bool HasEndActionRun() const { return endActionRun_; }

protected:
    // How far a small token spreads upwards.
    virtual float SmallTokenRise() const { return SMALL_TOKEN_RISE; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ScaleObject(engine::Vec3 target);
    engine::Routine PlayCollectAnimation(float requestDelay);
    engine::Routine PlayMoveItemAnimation();
    engine::Routine FadeLabel();
    void RunEndAction();

    engine::RoutineHandle spread_;
    bool landed_ = false;
    bool endActionRun_ = false;
};

// What a token template looks like: sizes in the interface's units, the landing burst and the timings.
struct EventTokenLook {
    float tokenSize = 110;
    float labelSize = 52;
    ParticleLook burst;
    float animationDelay = 0.1f;
    float spreadAnimationTime = 0.3f;
    float moveAnimationTime = 0.6f;
    EventTokenCollectObject::Curve scaleCurve = EventTokenCollectObject::Curve::EaseInOut(0, 0, 1, 1);
    EventTokenCollectObject::Curve moveCurve = EventTokenCollectObject::Curve::EaseInOut(0, 0, 1, 1);
};

// Builds the parts of a token (holder, picture, label, burst) under a new object of the parent, wiring
// them into the token component `attach` adds to it.
engine::GameObject* BuildEventToken(engine::GameObject& parent, const std::string& name, const EventTokenLook& look,
                                    const std::function<EventTokenCollectObject&(engine::GameObject&)>& attach);

// A template of tokens of kind T (EventTokenCollectObject or a kind derived from it).
template <typename T>
frame::ObjectTemplatePtr EventTokenTemplate(std::string name, EventTokenLook look) {
    auto build = [name, look](engine::GameObject& parent) {
        return BuildEventToken(parent, name, look, [](engine::GameObject& g) -> EventTokenCollectObject& {
            return engine::AddComponentTo<T>(g);
        });
    };
    return std::make_shared<const frame::ObjectTemplate>(frame::ObjectTemplate{name, build});
}

}  // namespace dunmere::economy::ui
