#include "frame/ui/NoInternetView.hpp"

namespace dunmere::frame::ui {

void NoInternetView::OnRetryButtonClick() {
    Hide();
    // A copy: the retry may register a new action while it runs.
    if (auto retry = retryAction_) retry();
}

}  // namespace dunmere::frame::ui
