// TermsOfServiceView asks a new player to agree to the terms of service before the first start. Its two
// link buttons open the terms page; only its agree button leads on, so the back key cannot close it.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::services::ui {

class TermsOfServiceView : public frame::ui::BaseView {
public:
    TermsOfServiceView() {
        enableBackButton = false;
        blockRayCast = true;
    }

    // Scene data: the privacy and terms page both links open.
    std::string termsPageUrl;

    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();
    // Closes the view; the agreement is stored once it has gone.
    void OnAgreeClick();

protected:
    void OnViewHideDone() override;

private:
    bool agreed_ = false;
};

}  // namespace dunmere::services::ui
