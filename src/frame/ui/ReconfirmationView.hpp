// ReconfirmationView asks the player to confirm giving something up: giving up runs the stored action,
// rethinking only closes it.
#pragma once

#include <functional>

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class ReconfirmationView : public BaseView {
public:
    std::function<void()> onGiveUp;

    // Keeps the action, then opens as every view does.
    void Show(std::function<void()> giveUp) override;
    void OnGiveUPClick();
    void OnRethinkClick() { Hide(); }
};

}  // namespace dunmere::frame::ui
