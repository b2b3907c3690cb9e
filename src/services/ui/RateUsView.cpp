/*
 * Keeps the click action until the rate button runs it, ahead of the store page and the hide.
 */
#include "services/ui/RateUsView.hpp"

#include "platform/Platform.hpp"

namespace dunmere::services::ui {

void RateUsView::Show(std::function<void()> rateUsClick) {
    rateUsClick_ = std::move(rateUsClick);
    BaseView::Show();
}

void RateUsView::OnRateClick() {
    // Tested first, so a click while hiding is barred has no effect at all.
    if (!canHide) return;
    if (rateUsClick_) rateUsClick_();
    platform::Platform::Links().OpenStorePage(storePageUrl);
    Hide();
}

}  // namespace dunmere::services::ui
