// Click actions: what a tap on a tutorial highlight does. The input blocker keeps the game's own buttons
// under the hole from being pressed, so the action does the game action the player was asked for and
// ends the current step; whether the step ends before or after the game action matters, because the end
// starts the next step at once. Kinds are named in the tutorial content and resolved against the fixed
// table of TutorialClickActions.cpp.
//
//   NoClickAction                 nothing at all (the step ends some other way)
//   BackToMetaClickAction         end; to the town
//   PlayButtonClickAction         end; to the board
//   EnergyTopBarClickAction       end; the energy popup opens
//   EnergyPurchaseClick           end; the popup closes and freeEnergy energy is given, flown and reported
//   FreeBubbleClaimClick          a selected bubble is freed at no cost; end
//   FreeSourceCooldownClick       end; a selected source's cooldown is finished at no cost
//   InGameBalloonEventIconClickAction  end; the balloon rise's board icon is pressed
//   MetaTaskIconClick             the building's upgrade popup opens; end
//   MetaUpgradeViewClick          the upgrade popup's build button is pressed; end
//   OnSecondClickAction, SourceClickAction   the tap step's item is selected and tapped again; end
//                                 (no cell: nothing, the step stays)
//   SelectItemOnClick             the tap step's item is selected and described; end
//   SourceMaterialCollectClick    end; the tap step's item is tapped again
//   RewardStackClick              end; the gift box puts its last item on the board
//   ServeOrderClickAction         end; the first ready order in the strip is served
//   StorageClick                  end; the storage screen opens
//   StorageSlotClickAction        end; the storage screen's first item goes back to the board
//   BoundEventClick               end; then its bound event
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dunmere::tutorial {

class BaseTutorialStep;
class TapTutorialStep;

// A named event bound in the tutorial content (the fixed table of BoundEvent), run with its step.
using BoundEvent = std::function<void(BaseTutorialStep&)>;
// The event of a name, or none when the table has no such name.
BoundEvent FindBoundEvent(std::string_view name);

class BaseClickAction {
public:
    virtual ~BaseClickAction() = default;
    // The step whose piece registered the action (set when the tutorial is built).
    BaseTutorialStep* step = nullptr;
    // Fields some kinds read (set from the content).
    int freeEnergy = 0;
    int areaId = 0, buildingId = 0;
    BoundEvent clickEvent;

    virtual void OnClick();

    // The tap step the action belongs to, or none.
    TapTutorialStep* TapStep() const;

protected:
    // The button-click sound, then the running tutorial's current step ends.
    void EndStepWithSound();
};

// The action of a kind name, or none when the table has no such kind.
std::unique_ptr<BaseClickAction> MakeClickAction(std::string_view kind);
// Whether the kind acts on its tap step's cell (content must give it a tap step).
bool ClickActionNeedsTapStep(std::string_view kind);

}  // namespace dunmere::tutorial
