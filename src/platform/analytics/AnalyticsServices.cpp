/*
 * Turns the game's analytics, attribution and crash-reporting calls into JSON records. Each such
 * call builds one object whose "event" field names its kind, adds its arguments as fields and
 * hands it to WriteEvent with the constant of its service. Nothing is kept here between calls
 * except the result of the dependency check, which is process-wide and set through SetCheckResult.
 * Enum arguments are written by name, through the functions at the end.
 */
#include "platform/analytics/AnalyticsServices.hpp"

#include <stdexcept>

#include "platform/analytics/EventSink.hpp"

namespace dunmere::platform::analytics {

namespace {
// The answer the dependency check will give; with the defaults it reports Available.
struct CheckSetting {
    DependencyStatus status = DependencyStatus::Available;
    bool throws = false;
};
// A function-local static is built on first use, so it is ready even for calls made while other
// statics are being initialised.
CheckSetting& Check() {
    static CheckSetting setting;
    return setting;
}

// The common start of the records: Event("design") gives {"event":"design"}, and callers add their
// fields to it.
Json Event(std::string_view kind) { return Json{{"event", kind}}; }
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // A value outside the enumerators is reported as UnavailableOther, so an unknown status does
    // not read as Available.
    return "UnavailableOther";
}

// Repairs nothing: it returns the configured status at once. The throws flag is tested first, so
// the status is ignored while it is set, and callers must be ready for std::runtime_error.
DependencyStatus ServicesCore::CheckAndFixDependencies() {
    if (Check().throws) throw std::runtime_error("the services' dependency check could not run");
    return Check().status;
}

// Replaces both values together, and they last until the next call; Available with false brings
// back the default.
void ServicesCore::SetCheckResult(DependencyStatus status, bool throws) { Check() = {status, throws}; }

// --- App analytics -----------------------------------------------------------------------------------------

void AppAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    Json e = Event("collection");
    e["enabled"] = enabled;
    WriteEvent(APP_ANALYTICS, e);
}

void AppAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    Json e = Event("user_property");
    e["name"] = name;
    e["value"] = value;
    WriteEvent(APP_ANALYTICS, e);
}

void AppAnalyticsService::SetUserId(std::string_view id) {
    Json e = Event("user_id");
    e["id"] = id;
    WriteEvent(APP_ANALYTICS, e);
}

void AppAnalyticsService::SetSessionTimeoutDuration(TimeSpan timeout) {
    Json e = Event("session_timeout");
    // Whole seconds only: the cast cuts the fraction, so 90.5 seconds is written as 90 and half a
    // second as 0.
    e["seconds"] = static_cast<int64_t>(timeout.TotalSeconds());
    WriteEvent(APP_ANALYTICS, e);
}

void AppAnalyticsService::LogEvent(std::string_view name, const Json& parameters) {
    Json e = Event(name);
    // Parameters that are not an object, such as null, are left out together with their key; an
    // empty object is still written as one.
    if (parameters.is_object()) e["parameters"] = parameters;
    WriteEvent(APP_ANALYTICS, e);
}

// --- Game analytics ----------------------------------------------------------------------------------------

void GameAnalyticsService::Initialize() { WriteEvent(GAME_ANALYTICS, Event("initialize")); }

void GameAnalyticsService::NewDesignEvent(std::string_view eventName) {
    Json e = Event("design");
    e["eventId"] = eventName;
    WriteEvent(GAME_ANALYTICS, e);
}

// The amount is written as given, with the direction in flowType: a Sink of 50 gives flowType
// "Sink" and amount 50.
void GameAnalyticsService::NewResourceEvent(FlowType flow, std::string_view currency, float amount,
                                            std::string_view itemType, std::string_view itemId) {
    Json e = Event("resource");
    e["flowType"] = FlowTypeName(flow);
    e["currency"] = currency;
    e["amount"] = amount;
    e["itemType"] = itemType;
    e["itemId"] = itemId;
    WriteEvent(GAME_ANALYTICS, e);
}

void GameAnalyticsService::NewAdEvent(AdAction action, AdType type, std::string_view sdkName,
                                      std::string_view placement) {
    Json e = Event("ad");
    e["adAction"] = AdActionName(action);
    e["adType"] = AdTypeName(type);
    e["adSdkName"] = sdkName;
    e["adPlacement"] = placement;
    WriteEvent(GAME_ANALYTICS, e);
}

void GameAnalyticsService::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                               std::string_view progression02) {
    Json e = Event("progression");
    e["progressionStatus"] = ProgressionStatusName(status);
    e["progression01"] = progression01;
    e["progression02"] = progression02;
    WriteEvent(GAME_ANALYTICS, e);
}

void GameAnalyticsService::NewBusinessEventGooglePlay(std::string_view currency, int amountInCents,
                                                      std::string_view itemType, std::string_view itemId,
                                                      std::string_view cartType, std::string_view receipt) {
    Json e = Event("business");
    e["currency"] = currency;
    // Stays in cents, without conversion: 499 is written as 499, not 4.99.
    e["amount"] = amountInCents;
    e["itemType"] = itemType;
    e["itemId"] = itemId;
    e["cartType"] = cartType;
    // The receipt passes through Masked before it enters the record, as the app token does in
    // AttributionService::Start.
    e["receipt"] = Masked(receipt);
    WriteEvent(GAME_ANALYTICS, e);
}

// --- Attribution and crash reporting ---------------------------------------------------------------------

void AttributionService::Start(std::string_view appToken, std::string_view environment) {
    Json e = Event("start");
    e["appToken"] = Masked(appToken);
    e["environment"] = environment;
    WriteEvent(ATTRIBUTION, e);
}

void AttributionService::TrackEvent(std::string_view eventToken) {
    Json e = Event("event");
    e["eventToken"] = eventToken;
    WriteEvent(ATTRIBUTION, e);
}

// Revenue and currency travel side by side with no conversion or rounding here, so the caller must
// pass an amount that is already in that currency.
void AttributionService::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                        std::string_view network, std::string_view adUnit,
                                        std::string_view placement) {
    Json e = Event("ad_revenue");
    e["source"] = source;
    e["revenue"] = revenue;
    e["currency"] = currency;
    e["network"] = network;
    e["adUnit"] = adUnit;
    e["placement"] = placement;
    WriteEvent(ATTRIBUTION, e);
}

// Writes the same fields as AppAnalyticsService::SetUserId; only the service constant differs, so
// each service has to be given the id by its own call.
void CrashReportingService::SetUserId(std::string_view id) {
    Json e = Event("user_id");
    e["id"] = id;
    WriteEvent(CRASH_REPORTING, e);
}

// --- Names ---------------------------------------------------------------------------------------------------

std::string_view FlowTypeName(FlowType flow) {
    switch (flow) {
        case FlowType::Source: return "Source";
        case FlowType::Sink: return "Sink";
        // Undefined breaks out to the final return, which also covers values outside the
        // enumerators. With no default label, compilers that warn about unhandled enumerators can
        // point out a new one missing here.
        case FlowType::Undefined: break;
    }
    return "Undefined";
}

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

std::string_view AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Undefined: break;
    }
    return "Undefined";
}

// These names go into the adType field as they are, so changing one changes the recorded data.
std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::Video: return "Video";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
        case AdType::Interstitial: return "Interstitial";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Banner: return "Banner";
        case AdType::Undefined: break;
    }
    return "Undefined";
}

}  // namespace dunmere::platform::analytics
