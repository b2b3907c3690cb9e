// EventInfoView is the info popup of the live events: the balloon rise's ladder popup and both reward road
// popups open it from their info buttons to tell how the event is played. With canAutoHide it closes by
// itself a few seconds after opening.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "frame/ui/BaseView.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::liveops::ui {

class EventInfoView : public frame::ui::BaseView {
public:
    static constexpr double AUTO_HIDE_SECONDS = 3.0;

    // --- Scene data ---
    bool canAutoHide = false;
    engine::Ref<engine::Object> targetTransform;  // kept for the designers' layout; nothing reads it
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> bodyText;

    // Puts the event's title and rules in before it is shown.
    void SetInfo(const std::string& title, const std::string& body);
    void Show(std::function<void()> action = {}) override;
    void Hide() override;

private:
    engine::RoutineHandle autoHide_;
};

// Opens the shared info popup with an event's title and rules (nothing while the town's views are not there).
void ShowEventInfo(const std::string& title, const std::string& body);
// Makes the events' info buttons open the shared popup with their event's rules ("BalloonRise", "RewardRoad").
void ConnectEventInfo();

}  // namespace dunmere::liveops::ui
