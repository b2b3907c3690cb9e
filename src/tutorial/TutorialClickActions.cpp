/*
 * Maps kind names from the tutorial content to objects that carry out a tap on a highlight.
 * MakeClickAction finds the row in KINDS and calls its factory, which mostly wraps a small
 * function in ThenAction or FirstAction; that choice fixes whether the step ends before or after
 * the game action. The functions reach the game through manager instances, views and the current
 * selection, and generally do nothing when one of these is missing. Bound events work the same way
 * from a second table, EVENTS.
 */
#include "tutorial/TutorialClickActions.hpp"

#include <array>
#include <utility>

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/bubbles/BubbleItem.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/sources/ISourceItem.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/RewardStackView.hpp"
#include "board/ui/Storage.hpp"
#include "board/ui/StorageSlotView.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "frame/GameManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "liveops/ShopNeighbours.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "liveops/ui/EnergyPurchaseView.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "town/AreaManager.hpp"
#include "town/Building.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/MetaTaskIcon.hpp"
#include "tutorial/BoardTutorialSteps.hpp"
#include "tutorial/TutorialFinders.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/UITutorialObject.hpp"
#include "tutorial/UiStepData.hpp"

namespace dunmere::tutorial {

namespace {
constexpr int ENERGY_CURRENCY = 3;

template <typename V> V* MainView() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<V>() : nullptr;
}

board::BaseItem* SelectedItem() {
    auto* selection = board::input::ItemSelectionHandler::Instance();
    return selection ? selection->SelectedItem() : nullptr;
}

// The marker may sit on a child of the widget, since the component is looked for up through the
// parents.
template <typename C> C* MarkedComponent(const char* name) {
    UITutorialObject* marker = UITutorialObject::Find(name);
    return marker ? marker->gameObject().GetComponentInParent<C>() : nullptr;
}

// Null when there is no tap step, no highlighted cell, or the cell holds no item.
board::BaseItem* TapStepItem(const TapTutorialStep* tap) {
    board::Cell* cell = tap ? tap->HighlightedCell() : nullptr;
    return cell ? cell->baseItem() : nullptr;
}

// The item of the tap step gets the selection frame, is armed and takes the tap of a selected item.
bool TapAgain(const TapTutorialStep* tap) {
    board::BaseItem* item = TapStepItem(tap);
    auto* selection = board::input::ItemSelectionHandler::Instance();
    // False reaches FirstAction, which then leaves the step running so the player can tap again.
    if (!item || !selection) return false;
    selection->SetFrame(*item);
    selection->SetLastSelectedItem();
    item->OnPointerSecondClick();
    return true;
}

// The empty override matters: the inherited OnClick would play the sound and end the step.
class NoClickAction final : public BaseClickAction {
public:
    void OnClick() override {}
};

// A kind whose game action runs after the step ends.
class ThenAction final : public BaseClickAction {
public:
    explicit ThenAction(std::function<void(BaseClickAction&)> act) : act_(std::move(act)) {}
    void OnClick() override {
        // The next step may already have started when act_ runs. The action is still used after
        // this call, so ending a step must not destroy its pieces.
        EndStepWithSound();
        act_(*this);
    }

private:
    std::function<void(BaseClickAction&)> act_;
};

// A kind whose game action runs before the step ends; when it answers false the step stays.
class FirstAction final : public BaseClickAction {
public:
    explicit FirstAction(std::function<bool(BaseClickAction&)> act) : act_(std::move(act)) {}
    void OnClick() override {
        // A false answer skips the sound as well as the end.
        if (act_(*this)) EndStepWithSound();
    }

private:
    std::function<bool(BaseClickAction&)> act_;
};

// One row of the kind table. make is a plain function pointer, so the factories cannot capture
// anything; what varies per use is set on the finished object.
struct Kind {
    const char* name;
    bool needsTapStep;
    std::unique_ptr<BaseClickAction> (*make)();
};

void ServeFirstReadyOrder() {
    // The finder's result is used without a null test, so this name has to be one MakeFinder
    // knows.
    engine::GameObject* serve = MakeFinder("FindTutorialUIOrderReady")->FindTutorialUI();
    if (auto* card = serve ? serve->GetComponentInParent<orders::ui::BaseOrderView>() : nullptr) card->OnServeButtonClick();
}

void GiveTutorialEnergy(BaseClickAction& action) {
    engine::Vec3 from{};
    // The button's position is read before the popup is hidden, as the flight starts from there.
    // With no button, from keeps its initial value.
    if (UITutorialObject* button = UITutorialObject::Find(target::FREE_ENERGY_BUTTON)) from = button->Target().transform().position();
    if (auto* popup = MainView<liveops::ui::EnergyPurchaseView>(); popup && popup->IsActive()) popup->Hide();
    // The same amount goes to both reports and to the gift: with freeEnergy 25, the source report,
    // the flight and the purchase report each carry 25.
    liveops::ShopNeighbours::ResourceSource(ENERGY_CURRENCY, action.freeEnergy, "Core", "Tutorial Energy");
    liveops::ShopNeighbours::GiveCurrencyWithFlight({ENERGY_CURRENCY, action.freeEnergy}, from);
    liveops::ShopNeighbours::EnergyByGemsPurchased("tutorial", "energy_purchase_view", 0, action.freeEnergy);
}

// The size is part of the type. A new kind needs the count raised with it: too many rows do not
// compile, and too few leave a row with a null name, which FindKind would then compare.
const std::array<Kind, 19> KINDS{{
    {"NoClickAction", false, [] { return std::unique_ptr<BaseClickAction>(new NoClickAction); }},
    {"BackToMetaClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             // The step has ended by now and the record has moved on, so a tutorial destroyed
             // along with its scene resumes after this step, not at it.
             if (auto* game = frame::GameManager::Instance()) game->LoadMetaGame();
         }));
     }},
    {"PlayButtonClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             if (auto* game = frame::GameManager::Instance()) game->LoadGameplay();
         }));
     }},
    {"EnergyTopBarClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             if (auto* popup = MainView<liveops::ui::EnergyPurchaseView>()) popup->Show();
         }));
     }},
    {"EnergyPurchaseClick", false, [] { return std::unique_ptr<BaseClickAction>(new ThenAction(GiveTutorialEnergy)); }},
    {"FreeBubbleClaimClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction&) {
             // The claim comes before the end, so the next step starts with the bubble already
             // dealt with. If the selection is not a bubble, nothing is claimed and the step still
             // ends.
             if (auto* bubble = dynamic_cast<board::bubbles::BubbleItem*>(SelectedItem())) bubble->ClaimBubbleItem();
             return true;
         }));
     }},
    {"FreeSourceCooldownClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             // The whole remaining time is taken off: a source with 90 left is reduced by 90. A
             // selected item that is not a source is left alone.
             if (auto* source = dynamic_cast<board::sources::ISourceItem*>(SelectedItem()))
                 source->ReduceCoolDown(source->GetRemainingTime());
         }));
     }},
    {"InGameBalloonEventIconClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             auto* event = liveops::BalloonRiseEventManager::Instance();
             if (auto* icon = event ? event->InGameIcon() : nullptr) icon->OnIconClick();
         }));
     }},
    {"MetaTaskIconClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction& self) {
             auto* town = town::AreaManager::Instance();
             town::BaseBuilding* building = town ? town->GetBuilding(self.areaId, self.buildingId) : nullptr;
             // The popup is asked to open before the step ends, because the next step may aim at
             // its build button through TownTarget. A missing building or icon does not hold the
             // step back.
             if (town::ui::MetaTaskIcon* icon = building ? building->TaskIcon() : nullptr) icon->OpenBuildingUpgradeView();
             return true;
         }));
     }},
    {"MetaUpgradeViewClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction&) {
             // The step ends whether or not the popup was there to take the press.
             if (auto* popup = MainView<town::ui::BuildingUpgradeView>()) popup->OnBuildClick();
             return true;
         }));
     }},
    {"OnSecondClickAction", true, [] {
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction& self) {
             return TapAgain(self.TapStep());
         }));
     }},
    {"SourceClickAction", true, [] {
         // Same behaviour as OnSecondClickAction under another name; a change to TapAgain affects
         // both.
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction& self) {
             return TapAgain(self.TapStep());
         }));
     }},
    {"SelectItemOnClick", true, [] {
         return std::unique_ptr<BaseClickAction>(new FirstAction([](BaseClickAction& self) {
             board::BaseItem* item = TapStepItem(self.TapStep());
             // Unlike TapAgain, a missing item lets the step end here, so the tutorial moves on.
             if (!item) return true;
             item->SetInfo();
             item->OnPointerDown();
             if (auto* selection = board::input::ItemSelectionHandler::Instance()) selection->SetFrame(*item);
             return true;
         }));
     }},
    {"SourceMaterialCollectClick", true, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction& self) {
             // The cell is asked for after the step has ended, so HighlightedCell must still
             // answer then. The item is tapped without being framed or selected first.
             if (board::BaseItem* item = TapStepItem(self.TapStep())) item->OnPointerSecondClick();
         }));
     }},
    {"RewardStackClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             if (auto* stack = MarkedComponent<board::ui::RewardStackView>(target::REWARD_STACK)) stack->OnRewardStackClick();
         }));
     }},
    {"ServeOrderClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) { ServeFirstReadyOrder(); }));
     }},
    {"StorageClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             engine::GameObject* place = MakeFinder("FindStorage")->FindTutorialUI();
             // The component must be on the found object itself; parents are not searched here.
             if (auto* storage = place ? place->GetComponent<board::ui::Storage>() : nullptr) storage->OnStorageClick();
         }));
     }},
    {"StorageSlotClickAction", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction&) {
             auto* storage = MainView<board::ui::StorageView>();
             board::ui::StorageSlotView* slot = storage ? storage->GetFirstItemStorageSlot() : nullptr;
             if (auto* unlock = slot ? slot->_storageUnlockSlotView.Get() : nullptr) unlock->OnSlotButtonClick();
         }));
     }},
    {"BoundEventClick", false, [] {
         return std::unique_ptr<BaseClickAction>(new ThenAction([](BaseClickAction& self) {
             // The event receives the step that owned the tap, which has ended; the running step
             // may be another one by now.
             if (self.clickEvent && self.step) self.clickEvent(*self.step);
         }));
     }},
}};

// Names must match exactly, including case. The pointer refers to the static table, so callers may
// keep it.
const Kind* FindKind(std::string_view name) {
    for (const Kind& kind : KINDS)
        if (name == kind.name) return &kind;
    return nullptr;
}

// The bound events the content may name.
struct NamedEvent {
    const char* name;
    void (*run)(BaseTutorialStep&);
};
const std::array<NamedEvent, 2> EVENTS{{
    {"EndTutorialStep", [](BaseTutorialStep&) {
         if (auto* manager = TutorialManager::Instance()) manager->EndTutorialStep();
     }},
    // Presses the button the step's UI highlight found (a widget the player was shown).
    {"PressHighlightedButton", [](BaseTutorialStep& step) {
         // Pieces are tried in order and the first highlight that leads to a button wins; a
         // highlight without one is passed over.
         for (const auto& piece : step.stepDatas) {
             auto* highlight = dynamic_cast<UIHighlighterStepData*>(piece.get());
             engine::GameObject* widget = highlight ? highlight->FoundTarget() : nullptr;
             auto* button = widget ? widget->GetComponentInParent<engine::ui::Button>() : nullptr;
             if (!button) continue;
             // The listeners are called directly, so the input blocker over the real button does
             // not get in the way.
             button->onClick.Invoke();
             return;
         }
     }},
}};
}  // namespace

// Default for an action with no game effect of its own: the tap just completes the step.
void BaseClickAction::OnClick() { EndStepWithSound(); }

void BaseClickAction::EndStepWithSound() {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::ButtonClick);
    // This ends whichever step the manager holds as current, which is not checked against the
    // action's own step field.
    if (auto* manager = TutorialManager::Instance()) manager->EndTutorialStep();
}

// Null for a missing step as well as for a step of another class, which is why the kinds that need
// one are marked in the table.
TapTutorialStep* BaseClickAction::TapStep() const { return dynamic_cast<TapTutorialStep*>(step); }

// Each call makes a new object with default fields; step, amounts, ids and the event are for the
// caller to fill in.
std::unique_ptr<BaseClickAction> MakeClickAction(std::string_view kind) {
    const Kind* found = FindKind(kind);
    return found ? found->make() : nullptr;
}

// An unknown name also answers false, so this cannot serve to check that a kind exists;
// MakeClickAction returning null does that.
bool ClickActionNeedsTapStep(std::string_view kind) {
    const Kind* found = FindKind(kind);
    return found && found->needsTapStep;
}

BoundEvent FindBoundEvent(std::string_view name) {
    for (const NamedEvent& event : EVENTS)
        if (name == event.name) return event.run;
    // Becomes an empty function, which BoundEventClick tests for before calling.
    return nullptr;
}

}  // namespace dunmere::tutorial
