// What the local advertising network asks of its screens: the full-screen ad, the consent dialog and the
// test suite. The screens read the network's state each frame and answer through its player actions.
#pragma once

namespace dunmere::platform::ads {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // A full-screen ad starts; its countdown is LocalAdNetwork::ShowingAd(). Answered with CloseAd/ClickAd.
    virtual void OpenFullScreenAd() = 0;
    // The ad has closed (the player closed it, or an automatic answer did): take the screen down.
    virtual void CloseFullScreenAd() = 0;
    // Answered with LocalAdNetwork::AnswerConsent.
    virtual void OpenConsentDialog() = 0;
    virtual void OpenTestSuite() = 0;
};

}  // namespace dunmere::platform::ads
