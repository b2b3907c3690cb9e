// TermsOfServiceManager holds start-up until the player has agreed to the terms of service once: the terms
// view stays up, with no way past it but the agree button, until the agreement is stored.
#pragma once

#include <string>

#include "frame/Manager.hpp"

namespace dunmere::services {

class TermsOfServiceManager : public frame::Manager<TermsOfServiceManager> {
public:
    static constexpr const char* IS_AGREE_TERMS = "isAgreeTerms";
    static constexpr const char* NPA_VALUE = "napValueForGDPR";

    // Scene data: whether the terms must be agreed to before play.
    bool isEnable = false;

    static int NpaValue();
    static void SetNpaValue(int value);
    static bool IsAgreed();

    // Stores the agreement, then lets start-up go on.
    void AgreeTermsOfService();

protected:
    // Life cycle: OnManagerAwake once, when start-up reaches the manager: waits for the global views, then
    // passes the gate or shows the terms view.
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CheckTerms();
};

}  // namespace dunmere::services
