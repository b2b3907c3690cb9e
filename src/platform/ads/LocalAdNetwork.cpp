/*
 * Simulates an ad network: the game's requests change unit state and queue callbacks, and Update
 * moves the clocks and then delivers what is queued. A unit goes from Idle through Loading to
 * Ready or Failed; a full-screen one goes on to Showing and back to Idle, so it must be loaded
 * again before its next show. Loads and shows fail until an Update has delivered the answer to
 * Initialize. Queued callbacks carry copies of the ad's facts, so they still work once the unit
 * has changed or gone.
 */
#include "platform/ads/LocalAdNetwork.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/Platform.hpp"

namespace dunmere::platform::ads {

struct LocalAdNetwork::Unit {
    std::string id;
    AdFormat format = AdFormat::Rewarded;
    AdUnitState state = AdUnitState::Idle;
    double loadLeft = 0;  // seconds until the load answers
    std::string lastError;
    // Banners only.
    BannerPosition position = BannerPosition::BottomCenter;
    uint32_t backgroundRgba = 0;
    bool visible = false;
    bool autoRefresh = true;
    bool impressionPaid = false;  // for the ad loaded now
    bool refreshing = false;      // a refresh load runs while the previous ad stays on screen
    // Counts down only while the banner is visible, ready and on auto refresh, so hiding it pauses
    // the wait rather than restarting it.
    double refreshLeft = 0;
    int creative = 0;
};

// Exists exactly while a full-screen ad is up; info is a copy with the placement of this Show,
// which the unit itself does not store.
struct LocalAdNetwork::Showing {
    AdInfo info;
    double elapsed = 0;
    double countdown = 0;
    bool countdownDone = false;
};

// A non-zero seed makes the sequence of fills repeatable; 0 draws a fresh one. settings_ is
// declared before random_, so the seed is read from the member after the move and not from the
// emptied argument.
LocalAdNetwork::LocalAdNetwork(AdSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed != 0 ? settings_.seed : std::random_device{}()) {}

// Defined here because unique_ptr needs the complete Unit and Showing to delete them, and the
// header only declares both.
LocalAdNetwork::~LocalAdNetwork() = default;

// --- Start-up and consent ------------------------------------------------------------------------------

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    // initialized_ turns true only when the queue drains, so a Load made right after the first
    // Initialize still fails with NotInitialized.
    calls_.Post([this, done = std::move(onInitialized)] {
        initialized_ = true;
        if (done) done();
    });
}

void LocalAdNetwork::SetHasUserConsent(bool granted) { declaredConsent_ = granted; }

// An answer stored by the consent flow outranks the declared one: with 0 stored,
// SetHasUserConsent(true) still gives false here. With neither, consent counts as not given.
bool LocalAdNetwork::HasUserConsent() const {
    auto& store = Platform::KeyValues();
    if (store.HasKey(CONSENT_KEY)) return store.GetInt(CONSENT_KEY) == 1;
    return declaredConsent_.value_or(false);
}

void LocalAdNetwork::ShowConsentFlow(std::function<void(std::optional<AdError>)> done) {
    auto fail = [&](AdErrorCode code, const char* message) {
        calls_.Post([done = std::move(done), code, message] {
            if (done) done(AdError{code, message});
        });
    };
    if (!initialized_) return fail(AdErrorCode::NotInitialized, "the network has not started");
    if (consentDone_) return fail(AdErrorCode::AlreadyShowing, "the consent dialog is already open");
    // The automatic answer is tried before the presenter, so it wins even with a screen attached,
    // and the dialog is not opened.
    if (settings_.consentWithoutScreen != AutoConsent::None) {
        Platform::KeyValues().SetInt(CONSENT_KEY, settings_.consentWithoutScreen == AutoConsent::Accept ? 1 : 0);
        calls_.Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    if (!presenter_) return fail(AdErrorCode::NoScreen, "no screen can show the consent dialog");
    // consentDone_ also marks the dialog as open, so a missing callback is replaced by an empty
    // lambda; a null here would make AnswerConsent ignore the player's choice.
    consentDone_ = done ? std::move(done) : [](std::optional<AdError>) {};
    presenter_->OpenConsentDialog();
}

void LocalAdNetwork::AnswerConsent(bool granted) {
    if (!consentDone_) return;
    Platform::KeyValues().SetInt(CONSENT_KEY, granted ? 1 : 0);
    // The exchange clears the open mark at once, before done runs from the queue, so done may
    // start another flow.
    calls_.Post([done = std::exchange(consentDone_, {})] { done(std::nullopt); });
}

// --- Units ---------------------------------------------------------------------------------------------

LocalAdNetwork::Unit* LocalAdNetwork::Find(std::string_view adUnitId) {
    for (auto& unit : units_)
        if (unit->id == adUnitId) return unit.get();
    return nullptr;
}

const LocalAdNetwork::Unit* LocalAdNetwork::Find(std::string_view adUnitId) const {
    return const_cast<LocalAdNetwork*>(this)->Find(adUnitId);
}

AdInfo LocalAdNetwork::InfoOf(const Unit& unit) const {
    AdInfo info;
    info.adUnitId = unit.id;
    info.format = unit.format;
    info.networkName = settings_.networkName;
    switch (unit.format) {
        case AdFormat::Rewarded: info.revenue = settings_.rewardedRevenue; break;
        case AdFormat::Interstitial: info.revenue = settings_.interstitialRevenue; break;
        case AdFormat::Banner: info.revenue = settings_.bannerRevenue; break;
    }
    return info;
}

// Starts the clock that Update runs down; the answer comes from FinishLoad. Before initialisation
// it queues a failure and leaves the state as it was, so a banner created too early stays Idle
// until LoadBanner is called.
void LocalAdNetwork::StartLoad(Unit& unit) {
    if (!initialized_) {
        unit.lastError = std::string(AdErrorName(AdErrorCode::NotInitialized));
        calls_.Post([this, info = InfoOf(unit)] {
            Events(info.format).loadFailed.Emit(info, {AdErrorCode::NotInitialized, "the network has not started"});
        });
        return;
    }
    // A refresh keeps the state at Ready, because VisibleBanners lists only ready banners and the
    // old ad would vanish during the load.
    if (unit.format == AdFormat::Banner && unit.state == AdUnitState::Ready) unit.refreshing = true;
    else unit.state = AdUnitState::Loading;
    unit.loadLeft = settings_.loadDelaySeconds;
}

void LocalAdNetwork::FinishLoad(Unit& unit) {
    // fillRate is the probability of finding an ad and must lie in 0 to 1: 0.9 fills about nine
    // loads in ten.
    const bool filled = std::bernoulli_distribution(settings_.fillRate)(random_);
    unit.refreshing = false;
    // Reset on failure too, so a refresh without an ad waits a whole interval before the next try.
    // A first load that fails gets no automatic retry, since Update refreshes ready banners only.
    unit.refreshLeft = settings_.bannerRefreshSeconds;
    const AdInfo info = InfoOf(unit);
    if (!filled) {
        // A banner whose refresh found no ad keeps showing the one it has.
        if (unit.state != AdUnitState::Ready) unit.state = AdUnitState::Failed;
        unit.lastError = std::string(AdErrorName(AdErrorCode::NoFill));
        calls_.Post([this, info] { Events(info.format).loadFailed.Emit(info, {AdErrorCode::NoFill, "no ad to show"}); });
        return;
    }
    unit.state = AdUnitState::Ready;
    unit.lastError.clear();
    calls_.Post([this, info] { Events(info.format).loaded.Emit(info); });
    if (unit.format != AdFormat::Banner) return;
    // A new ad means a new impression to pay: a visible banner pays now, behind the queued loaded
    // event, a hidden one when ShowBanner is called.
    ++unit.creative;
    unit.impressionPaid = false;
    if (unit.visible) PayBannerImpression(unit);
}

void LocalAdNetwork::Load(std::string_view adUnitId, AdFormat format) {
    if (format == AdFormat::Banner) return LoadBanner(adUnitId);
    Unit* unit = Find(adUnitId);
    if (!unit) {
        units_.push_back(std::make_unique<Unit>());
        unit = units_.back().get();
        unit->id = std::string(adUnitId);
        unit->format = format;
    }
    // A repeated request is dropped without a callback of its own; for a loading unit the running
    // load gives the answer. Idle and Failed units go on to load.
    if (unit->state == AdUnitState::Loading || unit->state == AdUnitState::Ready || unit->state == AdUnitState::Showing)
        return;
    StartLoad(*unit);
}

bool LocalAdNetwork::IsReady(std::string_view adUnitId) const {
    const Unit* unit = Find(adUnitId);
    return unit && unit->format != AdFormat::Banner && unit->state == AdUnitState::Ready;
}

// With no automatic answer, a true result means presenter_ is set, which is why Show calls it
// without another check.
bool LocalAdNetwork::CanPresent() const { return presenter_ || settings_.answerWithoutScreen != AutoAnswer::None; }

void LocalAdNetwork::Show(std::string_view adUnitId, std::string_view placement) {
    Unit* unit = Find(adUnitId);
    AdInfo info = unit ? InfoOf(*unit) : AdInfo{std::string(adUnitId), AdFormat::Rewarded, settings_.networkName, {}, 0};
    info.placement = std::string(placement);
    auto fail = [&](AdErrorCode code, const char* message) {
        calls_.Post([this, info, code, message, known = unit != nullptr] {
            // A unit the network never saw has no format: both full-screen formats hear of it, and the
            // unit that asked recognises its id.
            Events(info.format).displayFailed.Emit(info, AdError{code, message});
            if (!known) Events(AdFormat::Interstitial).displayFailed.Emit(info, AdError{code, message});
        });
    };
    if (!initialized_) return fail(AdErrorCode::NotInitialized, "the network has not started");
    if (!unit || unit->format == AdFormat::Banner || unit->state != AdUnitState::Ready)
        return fail(AdErrorCode::AdNotReady, "the unit has no loaded ad");
    if (showing_ || consentDone_) return fail(AdErrorCode::AlreadyShowing, "another full-screen ad is on screen");
    if (!CanPresent()) return fail(AdErrorCode::NoScreen, "no screen can show the ad");

    // The unit and showing_ are set before the presenter opens, so ShowingAd already returns the
    // ad when the screen asks.
    unit->state = AdUnitState::Showing;
    showing_ = std::make_unique<Showing>();
    showing_->info = info;
    showing_->countdown = unit->format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    // The queue keeps its order, so displayed and the revenue reach the game before the reward and
    // hidden events, which are queued later.
    calls_.Post([this, info] {
        Events(info.format).displayed.Emit(info);
        Events(info.format).revenuePaid.Emit(info);
    });
    if (settings_.answerWithoutScreen == AutoAnswer::None) presenter_->OpenFullScreenAd();
}

// With a 15-second countdown, 6 seconds in, secondsLeft is 9 and rewardEarned is false; a rewarded
// ad can be closed and forfeits its reward, while an interstitial cannot be closed yet. After 16
// seconds, secondsLeft stays at 0.
std::optional<ShowingAdView> LocalAdNetwork::ShowingAd() const {
    if (!showing_) return std::nullopt;
    ShowingAdView view;
    view.info = showing_->info;
    view.secondsLeft = std::max(0.0, showing_->countdown - showing_->elapsed);
    view.rewardEarned = showing_->countdownDone && showing_->info.format == AdFormat::Rewarded;
    view.closable = showing_->info.format == AdFormat::Rewarded || showing_->countdownDone;
    return view;
}

void LocalAdNetwork::AdvanceShowing(double seconds) {
    if (!showing_) return;
    showing_->elapsed += seconds;
    if (!showing_->countdownDone && showing_->elapsed >= showing_->countdown) {
        showing_->countdownDone = true;
        if (showing_->info.format == AdFormat::Rewarded)
            calls_.Post([this, info = showing_->info] {
                Events(AdFormat::Rewarded).rewardReceived.Emit(info, AdReward{"Reward", 1});
            });
    }
    // Closing comes after the reward is queued, so listeners hear rewardReceived before hidden.
    // CloseEarly tries on each Update: an interstitial refuses until its countdown is done, while
    // a rewarded ad closes on the first one, without a reward if its countdown is still running.
    switch (settings_.answerWithoutScreen) {
        case AutoAnswer::None: break;
        case AutoAnswer::WatchToEnd:
            if (showing_->countdownDone) CloseAd();
            break;
        case AutoAnswer::CloseEarly: CloseAd(); break;
    }
}

bool LocalAdNetwork::CloseAd() {
    auto view = ShowingAd();
    if (!view || !view->closable) return false;
    EndShowing();
    calls_.Post([this, info = view->info] { Events(info.format).hidden.Emit(info); });
    return true;
}

void LocalAdNetwork::EndShowing() {
    // Needs showing_ for the id, so the unit is released before the reset. The state becomes Idle,
    // not Ready, because the ad is used up.
    if (Unit* unit = Find(showing_->info.adUnitId)) unit->state = AdUnitState::Idle;
    showing_.reset();
    if (presenter_ && settings_.answerWithoutScreen == AutoAnswer::None) presenter_->CloseFullScreenAd();
}

void LocalAdNetwork::ClickAd() {
    if (!showing_) return;
    calls_.Post([this, info = showing_->info] { Events(info.format).clicked.Emit(info); });
}

// --- Banner --------------------------------------------------------------------------------------------

void LocalAdNetwork::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    if (Unit* existing = Find(adUnitId)) {
        existing->position = position;
        return;
    }
    units_.push_back(std::make_unique<Unit>());
    Unit& unit = *units_.back();
    unit.id = std::string(adUnitId);
    unit.format = AdFormat::Banner;
    unit.position = position;
    StartLoad(unit);
}

void LocalAdNetwork::LoadBanner(std::string_view adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format != AdFormat::Banner) {
        AdInfo info{std::string(adUnitId), AdFormat::Banner, settings_.networkName, {}, 0};
        calls_.Post([this, info] {
            Events(AdFormat::Banner).loadFailed.Emit(info, {AdErrorCode::UnknownUnit, "no banner was created for this unit"});
        });
        return;
    }
    if (unit->state == AdUnitState::Loading || unit->refreshing) return;
    StartLoad(*unit);
}

// Pays once per loaded ad, however often the banner is hidden and shown. ShowBanner and FinishLoad
// both call it, because either the show or the load may come last.
void LocalAdNetwork::PayBannerImpression(Unit& unit) {
    if (unit.impressionPaid || !unit.visible || unit.state != AdUnitState::Ready) return;
    unit.impressionPaid = true;
    calls_.Post([this, info = InfoOf(unit)] { Events(AdFormat::Banner).revenuePaid.Emit(info); });
}

void LocalAdNetwork::ShowBanner(std::string_view adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format != AdFormat::Banner) return;
    unit->visible = true;
    PayBannerImpression(*unit);
}

void LocalAdNetwork::HideBanner(std::string_view adUnitId) {
    if (Unit* unit = Find(adUnitId)) unit->visible = false;
}

void LocalAdNetwork::DestroyBanner(std::string_view adUnitId) {
    // The format test spares a full-screen unit that has this id. A load still running ends
    // without an answer, as the unit that would give it is gone.
    std::erase_if(units_, [&](const std::unique_ptr<Unit>& u) { return u->format == AdFormat::Banner && u->id == adUnitId; });
}

void LocalAdNetwork::SetBannerPosition(std::string_view adUnitId, BannerPosition position) {
    if (Unit* unit = Find(adUnitId)) unit->position = position;
}

void LocalAdNetwork::SetBannerBackgroundColor(std::string_view adUnitId, uint32_t rgba) {
    if (Unit* unit = Find(adUnitId)) unit->backgroundRgba = rgba;
}

void LocalAdNetwork::StartBannerAutoRefresh(std::string_view adUnitId) {
    if (Unit* unit = Find(adUnitId)) {
        unit->autoRefresh = true;
        unit->refreshLeft = settings_.bannerRefreshSeconds;
    }
}

void LocalAdNetwork::StopBannerAutoRefresh(std::string_view adUnitId) {
    // A refresh already loading still finishes, since Update checks for running loads first.
    if (Unit* unit = Find(adUnitId)) unit->autoRefresh = false;
}

std::vector<BannerView> LocalAdNetwork::VisibleBanners() const {
    std::vector<BannerView> out;
    for (const auto& unit : units_)
        if (unit->format == AdFormat::Banner && unit->visible && unit->state == AdUnitState::Ready)
            out.push_back({unit->id, unit->position, unit->backgroundRgba, unit->creative});
    return out;
}

void LocalAdNetwork::ClickBanner(std::string_view adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit || unit->format != AdFormat::Banner || !unit->visible || unit->state != AdUnitState::Ready) return;
    calls_.Post([this, info = InfoOf(*unit)] { Events(AdFormat::Banner).clicked.Emit(info); });
}

// --- Tools and the frame -------------------------------------------------------------------------------

std::vector<AdUnitStatus> LocalAdNetwork::Units() const {
    std::vector<AdUnitStatus> out;
    for (const auto& unit : units_) out.push_back({unit->id, unit->format, unit->state, unit->lastError});
    return out;
}

void LocalAdNetwork::ShowTestSuite() {
    if (presenter_) return presenter_->OpenTestSuite();
    spdlog::info("Ads test suite: {} ({}), {} unit(s)", settings_.networkName, initialized_ ? "initialised" : "not initialised",
                 units_.size());
}

// Runs the unit clocks, then the ad on screen, then the queue, so answers that fall due in this
// step reach the game in the same call.
void LocalAdNetwork::Update(double unscaledSeconds) {
    const double dt = std::max(0.0, unscaledSeconds);
    // Nothing below calls the game directly (callbacks are posted), so the units cannot change under the walk.
    for (auto& unit : units_) {
        const bool loading = unit->state == AdUnitState::Loading || unit->refreshing;
        if (loading) {
            // With a delay of 1.0 and steps of 0.4 the time left goes 0.6, 0.2, -0.2, and the
            // third Update answers. The overshoot is dropped.
            unit->loadLeft -= dt;
            if (unit->loadLeft <= 0) FinishLoad(*unit);
        } else if (unit->format == AdFormat::Banner && unit->autoRefresh && unit->visible && unit->state == AdUnitState::Ready) {
            unit->refreshLeft -= dt;
            if (unit->refreshLeft <= 0) StartLoad(*unit);
        }
    }
    AdvanceShowing(dt);
    calls_.Drain();
}

}  // namespace dunmere::platform::ads
