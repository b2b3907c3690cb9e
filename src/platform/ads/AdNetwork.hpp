// The advertising network as the game uses it: start-up, the consent step, loading and showing rewarded and
// interstitial units, the bottom banner and the test suite, with the SDK's callbacks per format.
//
// Callback order, per unit (each callback arrives on the main thread in a later frame than the call that
// caused it, from Update; never from inside the call):
//   Initialize                 -> onInitialized
//   Load (rewarded/interstit.) -> loaded                      (after the load delay, when the network fills)
//                               | loadFailed(NoFill)           (when it does not)
//                               | loadFailed(NotInitialized)
//   Show, rewarded             -> displayed, revenuePaid, clicked*, rewardReceived (when the countdown runs
//                                 out), hidden (when the player closes it)
//                                 Closed before the countdown ran out: displayed, revenuePaid, clicked*,
//                                 hidden; no reward.
//   Show, interstitial         -> displayed, revenuePaid, clicked*, hidden (closable once its countdown ran out)
//   Show, not loaded           -> displayFailed(AdNotReady)  (also NotInitialized, AlreadyShowing, NoScreen);
//                                 for a unit never loaded, on the rewarded and the interstitial events both
//   CreateBanner / LoadBanner  -> loaded | loadFailed; ShowBanner of a loaded banner -> revenuePaid once per
//                                 loaded ad; a tap on it -> clicked; automatic refresh -> loaded again.
// A shown unit is spent: after hidden it is not ready until it has loaded again. Load while the unit is
// loading or loaded does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdTypes.hpp"
#include "platform/ads/Signal.hpp"

namespace dunmere::platform::ads {

// The callbacks of one format. Each names the unit in its AdInfo; units subscribe to all and ignore the
// others' ids, as they would with the SDK. rewardReceived fires for rewarded units only; displayed,
// displayFailed and hidden never for banners.
struct AdEvents {
    Signal<const AdInfo&> loaded;
    Signal<const AdInfo&, const AdError&> loadFailed;
    Signal<const AdInfo&> displayed;
    Signal<const AdInfo&, const AdError&> displayFailed;
    Signal<const AdInfo&> clicked;
    Signal<const AdInfo&, const AdReward&> rewardReceived;
    Signal<const AdInfo&> revenuePaid;
    Signal<const AdInfo&> hidden;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    AdEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }

    // --- Start-up and consent ------------------------------------------------------------------------
    // Starts the network; onInitialized runs once it can load (again for every later call).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // What the game declares before start-up; a consent dialog's answer replaces it.
    virtual void SetHasUserConsent(bool granted) = 0;
    virtual bool HasUserConsent() const = 0;
    // Shows the consent dialog; done gets no error once the player answered (the answer is stored and read
    // back by HasUserConsent at later launches), or the error that kept the dialog from showing.
    virtual void ShowConsentFlow(std::function<void(std::optional<AdError>)> done) = 0;

    // --- Rewarded and interstitial units ---------------------------------------------------------------
    virtual void Load(std::string_view adUnitId, AdFormat format) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    // placement is the game's name for where the ad is shown; it comes back in the AdInfo of the show.
    virtual void Show(std::string_view adUnitId, std::string_view placement = {}) = 0;

    // --- Banner ----------------------------------------------------------------------------------------
    // Creates the banner (hidden) and starts its first load; a second call only moves it.
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void LoadBanner(std::string_view adUnitId) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;
    virtual void SetBannerPosition(std::string_view adUnitId, BannerPosition position) = 0;
    // RGBA, 0x00000000 for fully transparent: the strip around the ad.
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, uint32_t rgba) = 0;
    // Banners refresh by themselves from creation; a stopped refresh keeps the ad on screen.
    virtual void StartBannerAutoRefresh(std::string_view adUnitId) = 0;
    virtual void StopBannerAutoRefresh(std::string_view adUnitId) = 0;

    // --- Tools -----------------------------------------------------------------------------------------
    // Opens the network's screen of units and their states (the developer panel's mediation check).
    virtual void ShowTestSuite() = 0;

    // The network's main-thread pump: advances its timers by the frame's real (unscaled) seconds and delivers
    // the callbacks that are due. The engine calls it once a frame.
    virtual void Update(double unscaledSeconds) = 0;

private:
    AdEvents events_[3];
};

}  // namespace dunmere::platform::ads
