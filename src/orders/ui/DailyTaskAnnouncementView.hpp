// DailyTaskAnnouncementView is the popup that presents a new daily challenge on the board, with the time
// the set has left; it closes itself when less than two seconds are left.
#pragma once

#include "frame/ui/BaseView.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::engine::ui {
class Text;
}

namespace dunmere::orders::ui {

class DailyTaskAnnouncementView : public frame::ui::BaseView {
public:
    engine::Ref<engine::ui::Text> _timerText;

    void Show(std::function<void()> action = {}) override;
    void Hide() override;

    void OnTimerTick(platform::DateTime now);
    void OnGameResume(bool paused, platform::TimeSpan duration);

protected:
    void OnViewDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
};

}  // namespace dunmere::orders::ui
