/*
 * Both links open the same page, while agreeing only sets a flag and hides the view. The agreement
 * reaches the manager from OnViewHideDone, after the base class has finished.
 */
#include "services/ui/TermsOfServiceView.hpp"

#include "platform/Platform.hpp"
#include "services/TermsOfServiceManager.hpp"

namespace dunmere::services::ui {

void TermsOfServiceView::OnTermsOfServiceClick() { platform::Platform::Links().OpenUrl(termsPageUrl); }
void TermsOfServiceView::OnPrivacyPolicyClick() { platform::Platform::Links().OpenUrl(termsPageUrl); }

void TermsOfServiceView::OnAgreeClick() {
    if (!canHide) return;
    agreed_ = true;
    Hide();
}

void TermsOfServiceView::OnViewHideDone() {
    BaseView::OnViewHideDone();
    // A hide that did not start from the agree button stores nothing.
    if (!agreed_) return;
    agreed_ = false;
    if (auto* terms = TermsOfServiceManager::Instance()) terms->AgreeTermsOfService();
}

}  // namespace dunmere::services::ui
