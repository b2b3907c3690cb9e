// NoInternetView holds the game while the connection check fails: it offers a retry and cannot be
// closed with the back key. The internet check registers what the retry does.
#pragma once

#include <functional>

#include "frame/ui/BaseView.hpp"

namespace dunmere::frame::ui {

class NoInternetView : public BaseView {
public:
    NoInternetView() {
        enableBackButton = false;
        blockRayCast = true;
    }

    // Replaces the retry action (one at a time: the latest check's).
    void SetRetryAction(std::function<void()> action) { retryAction_ = std::move(action); }
    // The retry button: closes the view, then runs the retry action.
    void OnRetryButtonClick();

private:
    std::function<void()> retryAction_;
};

}  // namespace dunmere::frame::ui
