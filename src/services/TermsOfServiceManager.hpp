// TermsOfServiceManager holds start-up until the player has agreed to the terms of service. The terms
// gate is switched off in this build, so once the global view registry exists it reports loaded.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::services {

class TermsOfServiceManager : public frame::Manager<TermsOfServiceManager> {
public:
    static constexpr const char* IS_AGREE_TERMS = "isAgreeTerms";
    // Scene data: whether the terms must be agreed to before play.
    bool isTermsGateOn = false;

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine WaitForGlobalViews();
};

}  // namespace dunmere::services
