// RateUsView asks the player to rate the game: the rate button runs the click action, opens the store page
// and closes the popup; closing it without rating leaves the question for a later run.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::services::ui {

class RateUsView : public frame::ui::BaseView {
public:
    RateUsView() { blockRayCast = true; }

    // Scene data: the store page.
    std::string storePageUrl;

    // The action is the click action; the view opens at once.
    void Show(std::function<void()> rateUsClick) override;
    void OnRateClick();
    void OnCloseClick() { Hide(); }

private:
    std::function<void()> rateUsClick_;
};

}  // namespace dunmere::services::ui
