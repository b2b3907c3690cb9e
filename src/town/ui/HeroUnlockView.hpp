// HeroUnlockView is the popup that greets a hero the player has just unlocked by serving its order: the
// hero's large portrait and name, a button to carry on and one that goes to the town and opens the
// collection on its hero tab. It opens a second after it is asked for, so the serve can finish first.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::ui {
class Image;
class Text;
}  // namespace dunmere::engine::ui

namespace dunmere::town::ui {

class HeroUnlockView : public frame::ui::BaseView {
public:
    static constexpr double SHOW_DELAY_SECONDS = 1.0;

    HeroUnlockView() { blockRayCast = true; }

    // Shows the character's portrait and opens the popup a second later; the action runs on Continue.
    void Show(int32_t characterId, std::function<void()> unlockBuildingAction);
    using BaseView::Show;
    void OnContinueClick();
    // Goes to the town (when the board is shown) and opens the collection's hero tab there.
    void OnGoToMapClick();

    engine::Ref<engine::ui::Image> buildingHeroImage;
    engine::Ref<engine::ui::Text> heroNameText;
    engine::Ref<engine::GameObject> goToMapButton;
    int32_t characterId = 0;
    std::function<void()> unlockBuildingAction;

protected:
    // Starts the tutorial of the hero's first reward.
    void OnShowStart() override;

private:
    engine::RoutineHandle pendingShow_;
};

}  // namespace dunmere::town::ui
