/*
 * Builds four hidden screens once and then keeps them in step with the installed ad network. The
 * network opens and closes screens through the presenter methods, while Update polls it each frame
 * for the countdown, the banner and the state of the consent dialog. Taps go the other way, as
 * calls on the network. The handlers ask Network() at the moment of the tap instead of keeping a
 * pointer, so they still work after the network is replaced and do nothing when there is none.
 */
#include "platform/screens/AdScreens.hpp"

#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/screens/ScreenParts.hpp"

namespace dunmere::platform::screens {

using engine::TextAlign;
using engine::Vec2;

namespace {

// The switch has no default, so compilers that check enum switches can point out a state added
// later. The "?" is for a value outside the enum.
const char* StateName(ads::AdUnitState state) {
    switch (state) {
        case ads::AdUnitState::Idle: return "idle";
        case ads::AdUnitState::Loading: return "loading";
        case ads::AdUnitState::Ready: return "ready";
        case ads::AdUnitState::Showing: return "showing";
        case ads::AdUnitState::Failed: return "failed";
    }
    return "?";
}

// The banner's ad changes colour with each refresh, so a refresh can be seen.
const char* CreativeColor(int creative) {
    static const char* colors[] = {"#2D6CDF", "#D9534F", "#3BA55D", "#E8A33D"};
    // The colours repeat after four refreshes: creative 5 gives index 1, "#D9534F". The number
    // must not be negative, as % would then give a negative index.
    return colors[creative % 4];
}

// Red is in the highest byte and alpha in the lowest: 0xFF800040 gives red 1, green about 0.5,
// blue 0 and alpha about 0.25.
engine::Color FromRgba(uint32_t rgba) {
    return {float((rgba >> 24) & 0xFF) / 255, float((rgba >> 16) & 0xFF) / 255, float((rgba >> 8) & 0xFF) / 255,
            float(rgba & 0xFF) / 255};
}

}  // namespace

// --- Building ----------------------------------------------------------------------------------------------

void AdScreens::Awake() {
    BuildBanner();
    BuildAdScreen();
    BuildConsentDialog();
    BuildTestSuite();
    // This comes last because following a network hides all four screens and lets it call the Open
    // methods, and both use the pointers set by the builders above.
    FollowInstalledNetwork();
}

void AdScreens::BuildAdScreen() {
    adScreen_ = Box(gameObject(), "AdScreen", {0, 0}, {1, 1}, {0, 0}, {0, 0}, "#101018");
    // The title and countdown start empty; RefreshAdScreen fills them from the ad being shown.
    adTitle_ = &Label(*Box(*adScreen_, "AdTitle", {0, 1}, {1, 1}, {0, -120}, {0, 140}), "", 48, TextAlign::MiddleLeft, "#B0B0C0");
    countdown_ = &Label(*Box(*adScreen_, "Countdown", {0, 1}, {1, 1}, {0, -250}, {0, 120}), "", 56, TextAlign::MiddleCenter);
    engine::GameObject* content = Box(*adScreen_, "AdContent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 1100}, "#2D6CDF");
    content->AddComponent<engine::ui::Button>().onClick.Register(content, "click", [this] {
        if (auto* network = Network()) network->ClickAd();
    });
    Label(*content, "Build the town of your dreams!\n\nTap to learn more", 72).bold = true;
    // The tap only asks the network to close the ad. The screen goes away when the network calls
    // CloseFullScreenAd, or at the next refresh that finds no ad showing.
    closeButton_ = &PlainButton(*adScreen_, "CloseButton", "X", {1, 1}, {-110, -110}, {140, 140}, "#3A3A48", [this] {
                        if (auto* network = Network()) network->CloseAd();
                    }).gameObject();
    adScreen_->SetActive(false);
}

void AdScreens::BuildConsentDialog() {
    consent_ = Box(gameObject(), "ConsentDialog", {0, 0}, {1, 1}, {0, 0}, {0, 0}, "#000000B0");
    engine::GameObject* card = Box(*consent_, "ConsentCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 900}, "#F4F1EA");
    Label(*Box(*card, "ConsentText", {0, 0}, {1, 1}, {0, 120}, {-40, -300}),
          "Dunmere and its advertising partners use your device's advertising id to show ads that suit you.\n\n"
          "Do you agree?",
          46, TextAlign::MiddleCenter, "#2B2B2B");
    // The dialog is hidden before the answer is passed on, so if the network opens it again from
    // within AnswerConsent, it stays open. Both buttons take a copy of this lambda, as the local
    // one ends with the function.
    auto answer = [this](bool granted) {
        consent_->SetActive(false);
        if (auto* network = Network()) network->AnswerConsent(granted);
    };
    PlainButton(*card, "AcceptButton", "Accept", {0.5f, 0}, {-220, 130}, {380, 140}, "#3BA55D", [answer] { answer(true); });
    PlainButton(*card, "DeclineButton", "Decline", {0.5f, 0}, {220, 130}, {380, 140}, "#8A8A8A", [answer] { answer(false); });
    consent_->SetActive(false);
}

void AdScreens::BuildTestSuite() {
    suite_ = Box(gameObject(), "AdTestSuite", {0, 0}, {1, 1}, {0, 0}, {0, 0}, "#1B1E24");
    Label(*Box(*suite_, "SuiteTitle", {0, 1}, {1, 1}, {0, -110}, {0, 140}), "Ads test suite", 64).bold = true;
    suiteText_ = &Label(*Box(*suite_, "Units", {0, 0}, {1, 1}, {0, -40}, {-40, -500}), "", 40, TextAlign::UpperLeft, "#D8DEE9");
    // Closing is a matter of this screen alone, and the network is not told. Update stops
    // refreshing the text once the suite is hidden.
    PlainButton(*suite_, "SuiteCloseButton", "Close", {0.5f, 0}, {0, 140}, {420, 140}, "#3A3A48", [this] { suite_->SetActive(false); });
    suite_->SetActive(false);
}

void AdScreens::BuildBanner() {
    banner_ = Box(gameObject(), "BannerStrip", {0, 0}, {1, 0}, {0, BANNER_HEIGHT / 2}, {0, BANNER_HEIGHT}, "#00000000");
    // RefreshBanner uses this pointer without a check, so the strip must keep the Image that comes
    // with its box.
    bannerImage_ = banner_->GetComponent<engine::ui::Image>();
    // The ad is 160 units high in a strip of 180, which leaves 10 units of the strip's background
    // above and below it.
    engine::GameObject* ad = Box(*banner_, "BannerAd", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, BANNER_HEIGHT - 20}, "#2D6CDF");
    bannerAd_ = ad->GetComponent<engine::ui::Image>();
    bannerText_ = &Label(*ad, "", 44);
    ad->AddComponent<engine::ui::Button>().onClick.Register(ad, "click", [this] {
        // bannerUnit_ is read at the tap, so the click goes to the unit drawn last. RefreshBanner
        // sets it before it first shows the strip, so it is filled before a player can tap.
        if (auto* network = Network()) network->ClickBanner(bannerUnit_);
    });
    banner_->SetActive(false);
}

// --- The network's requests ----------------------------------------------------------------------------

void AdScreens::OpenFullScreenAd() {
    // The screen must be active before the refresh, which returns early on a hidden one.
    // Refreshing at once keeps the previous ad's title and countdown from showing until the next
    // Update.
    adScreen_->SetActive(true);
    if (auto* network = Network()) RefreshAdScreen(*network);
}

void AdScreens::CloseFullScreenAd() { adScreen_->SetActive(false); }

void AdScreens::OpenConsentDialog() { consent_->SetActive(true); }

void AdScreens::OpenTestSuite() {
    suite_->SetActive(true);
    if (auto* network = Network()) RefreshTestSuite(*network);
}

// --- Every frame ---------------------------------------------------------------------------------------

void AdScreens::FollowInstalledNetwork() {
    // Past this line the link has changed, so everything is hidden: an ad or a question from the
    // previous network must not stay up for the new one.
    if (!network_.Follow(ads::Ads::Shared(), this)) return;
    for (engine::GameObject* screen : {adScreen_, consent_, suite_, banner_}) screen->SetActive(false);
}

void AdScreens::Update() {
    FollowInstalledNetwork();
    auto* network = Network();
    if (!network) return;
    RefreshAdScreen(*network);
    // The banner has no Open call among the presenter methods, so this poll is what shows and
    // hides it.
    RefreshBanner(*network);
    // Answered some other way (a test, an automatic answer): the dialog has nothing left to ask.
    if (consent_->activeSelf() && !network->ConsentDialogOpen()) consent_->SetActive(false);
    if (suite_->activeSelf()) RefreshTestSuite(*network);
}

void AdScreens::RefreshAdScreen(ads::LocalAdNetwork& network) {
    const auto view = network.ShowingAd();
    if (!view) {
        adScreen_->SetActive(false);
        return;
    }
    if (!adScreen_->activeSelf()) return;  // shown by an automatic answer, not to the player
    adTitle_->SetText(fmt::format("Ad · {}", view->info.networkName));
    // Rounding up keeps the count from reaching 0 early: 4.2 seconds left shows 5, and 0.3 shows
    // 1.
    const int seconds = int(std::ceil(view->secondsLeft));
    // A rewarded ad counts down to its reward and keeps "Reward earned!" on display, while the
    // other formats count down to closing and go blank once the button appears.
    if (view->info.format == ads::AdFormat::Rewarded)
        countdown_->SetText(view->rewardEarned ? "Reward earned!" : fmt::format("Reward in {}", seconds));
    else
        countdown_->SetText(view->closable ? "" : fmt::format("Close in {}", seconds));
    closeButton_->SetActive(view->closable);
}

void AdScreens::RefreshBanner(ads::LocalAdNetwork& network) {
    const auto banners = network.VisibleBanners();
    if (banners.empty()) {
        banner_->SetActive(false);
        return;
    }
    // A phone shows one banner: the first that is visible.
    const ads::BannerView& shown = banners.front();
    // The id is copied because the tap handler needs it after the local list of banners is gone.
    bannerUnit_ = shown.adUnitId;
    auto& rt = *engine::ui::RectTransform::Of(*banner_);
    const bool top = shown.position == ads::BannerPosition::TopCenter;
    rt.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    // The offset is half the strip's height, directed into the canvas: -90 from the top edge or
    // +90 from the bottom. Anchors and offset must change together, or the strip would lie partly
    // outside the canvas.
    rt.SetAnchoredPosition({0, top ? -BANNER_HEIGHT / 2 : BANNER_HEIGHT / 2});
    bannerImage_->color = FromRgba(shown.backgroundRgba);
    bannerAd_->color = engine::Color::FromHex(CreativeColor(shown.creative));
    bannerText_->SetText(fmt::format("Ad · {} · Play Dunmere today!", network.Settings().networkName));
    banner_->SetActive(true);
}

void AdScreens::RefreshTestSuite(ads::LocalAdNetwork& network) {
    const auto& s = network.Settings();
    std::string text = fmt::format("{}\n{} · consent {}\nfill {:.0f}% · load {:.1f} s\nrewarded {:.0f} s · interstitial {:.0f} s\n\n",
                                   s.networkName, network.IsInitialized() ? "initialised" : "not initialised",
                                   network.HasUserConsent() ? "given" : "not given", s.fillRate * 100, s.loadDelaySeconds,
                                   s.rewardedSeconds, s.interstitialSeconds);
    const auto units = network.Units();
    if (units.empty()) text += "No ad units yet.";
    // Each unit gets one line, with its last error in brackets when there is one, as in "failed
    // (no fill)". The fill rate above is a fraction, so 0.85 is printed as 85%.
    for (const auto& unit : units)
        text += fmt::format("{} {}: {}{}\n", ads::AdFormatName(unit.format), unit.adUnitId, StateName(unit.state),
                            unit.lastError.empty() ? "" : " (" + unit.lastError + ")");
    suiteText_->SetText(text);
}

// The link holds this component as the presenter, so it is given up before the component goes.
void AdScreens::OnDestroy() { network_.Release(); }

}  // namespace dunmere::platform::screens
