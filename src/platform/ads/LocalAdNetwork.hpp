// The advertising network that runs on this machine: units load after a delay with a fill rate, a
// full-screen ad counts down on the ad screen, and each impression reports its revenue.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.hpp"
#include "platform/ads/AdPresenter.hpp"
#include "platform/ads/AdSettings.hpp"
#include "platform/ads/CallQueue.hpp"

namespace dunmere::platform::ads {

enum class AdUnitState { Idle, Loading, Ready, Showing, Failed };

// One unit as the test suite lists it.
struct AdUnitStatus {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    AdUnitState state = AdUnitState::Idle;
    std::string lastError;  // the error name of the last failed load, empty when none
};

// The full-screen ad on screen.
struct ShowingAdView {
    AdInfo info;
    double secondsLeft = 0;  // of the countdown
    bool closable = false;   // interstitials only after their countdown; rewarded ads at any time
    bool rewardEarned = false;
};

struct BannerView {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    uint32_t backgroundRgba = 0;
    int creative = 0;  // counts the loaded ads, so the strip can tell a refresh
};

class LocalAdNetwork : public AdNetwork {
public:
    // The consent answer is kept in Platform::KeyValues() under this key: 1 granted, 0 declined.
    static constexpr const char* CONSENT_KEY = "LocalAdsConsent";

    explicit LocalAdNetwork(AdSettings settings = {});
    ~LocalAdNetwork() override;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool granted) override;
    bool HasUserConsent() const override;
    void ShowConsentFlow(std::function<void(std::optional<AdError>)> done) override;

    void Load(std::string_view adUnitId, AdFormat format) override;
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId, std::string_view placement = {}) override;

    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void LoadBanner(std::string_view adUnitId) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void DestroyBanner(std::string_view adUnitId) override;
    void SetBannerPosition(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, uint32_t rgba) override;
    void StartBannerAutoRefresh(std::string_view adUnitId) override;
    void StopBannerAutoRefresh(std::string_view adUnitId) override;

    void ShowTestSuite() override;
    void Update(double unscaledSeconds) override;

    // --- The screens' side -----------------------------------------------------------------------------
    // The screens register themselves; without them only the automatic answers can show ads and dialogs.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    const AdSettings& Settings() const { return settings_; }
    std::optional<ShowingAdView> ShowingAd() const;
    // The player's close button: false while the ad may not be closed yet (or none is shown).
    bool CloseAd();
    // The player taps the ad.
    void ClickAd();
    void AnswerConsent(bool granted);
    bool ConsentDialogOpen() const { return bool(consentDone_); }
    // Visible and loaded banners, in creation order.
    std::vector<BannerView> VisibleBanners() const;
    void ClickBanner(std::string_view adUnitId);
    std::vector<AdUnitStatus> Units() const;

private:
    struct Unit;
    struct Showing;

    Unit* Find(std::string_view adUnitId);
    const Unit* Find(std::string_view adUnitId) const;
    void StartLoad(Unit& unit);
    void FinishLoad(Unit& unit);
    void PayBannerImpression(Unit& unit);
    void AdvanceShowing(double seconds);
    void EndShowing();
    AdInfo InfoOf(const Unit& unit) const;
    bool CanPresent() const;

    AdSettings settings_;
    std::mt19937 random_;
    CallQueue calls_;
    AdPresenter* presenter_ = nullptr;
    bool initialized_ = false;
    std::optional<bool> declaredConsent_;
    std::function<void(std::optional<AdError>)> consentDone_;
    std::vector<std::unique_ptr<Unit>> units_;
    std::unique_ptr<Showing> showing_;
};

}  // namespace dunmere::platform::ads
