// The tutorial pieces that work on the interface:
//   UIHighlighterStepData         the overlay with a hole over a widget, taking the step's click action
//   HandTapStepData               the hand tapping on a widget, the tap step's cell or a fixed point
//   TutorialDialogueViewStepData  the dialogue bubble with a line of text
//   EnergyPurchaseStepData        the energy popup's free-energy face
//   ScrollGameOrderViewStepData   the order strip scrolls to the target card, which ends the step
//   WaitAndDoStepData             a bound event after a wait
// A widget is named (a registered name) or found at activation by a finder; one that is not there shows
// nothing, with a log line.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "tutorial/TutorialClickActions.hpp"
#include "tutorial/TutorialFinders.hpp"
#include "tutorial/TutorialStepData.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::tutorial {

// The widget a piece aims at: found at activation.
struct UiTarget {
    std::unique_ptr<BaseFindTutorialUI> findTutorialUI;
    // The target now, with a log line naming the step when there is none.
    engine::GameObject* Find(const BaseTutorialStep& step) const;
};

class UIHighlighterStepData : public TutorialStepData {
public:
    // --- Scene data ---
    UiTarget target;
    bool requiredMask = false;
    float maskSetWait = 0;
    engine::Vec2 offset{};
    engine::Vec2 highlighterScale{1, 1};
    std::unique_ptr<BaseClickAction> clickAction;
    bool isFakeMask = false;
    engine::Vec2 fakeMaskScale{1, 1};

    // The widget found at the last activation (none before).
    engine::GameObject* FoundTarget() const;

    void Active() override;
    void Deactive() override;

private:
    engine::Ref<engine::GameObject> found_;
};

class HandTapStepData : public TutorialStepData {
public:
    // --- Scene data ---
    bool isMeta = false;        // a fixed point: directPosition, a fraction of the screen (tried first)
    engine::Vec2 directPosition{0.5f, 0.5f};
    bool isCellTap = false;     // the tap step's cell
    UiTarget target;            // otherwise: a widget
    float handSetDelay = 0;
    engine::Vec2 handScale{1, 1};
    float handRotation = 0;     // degrees
    engine::Vec2 offset{};

    void Active() override;
    void Deactive() override;
};

class TutorialDialogueViewStepData : public TutorialStepData {
public:
    // --- Scene data ---
    engine::Vec2 location{0.5f, 0.5f};  // the bubble's centre, as a fraction of the screen
    std::string dialogueText;

    void Active() override;
    void Deactive() override;
};

class EnergyPurchaseStepData : public TutorialStepData {
public:
    static constexpr double FORM_OFF_DELAY_SECONDS = 1;
    int freeEnergy = 0;

    void Active() override;
    void Deactive() override;
};

class ScrollGameOrderViewStepData : public TutorialStepData {
public:
    static constexpr float SCROLL_SECONDS = 0.5f;
    UiTarget target;  // a widget on the card to centre (default: the first ready order)

    void Active() override;
    void Deactive() override {}
};

class WaitAndDoStepData : public TutorialStepData {
public:
    float waitTimeInSeconds = 0;
    BoundEvent boundEvent;

    void Active() override;
    void Deactive() override { CancelLater(); }
};

}  // namespace dunmere::tutorial
