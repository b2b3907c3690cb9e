// The stand-ins of the outside analytics services (app analytics, game analytics, attribution, crash
// reporting) and of their shared SDK core's dependency check. Each writes what the real SDK would send as
// one JSON line through the event sink; none answers anything, as the real services send and forget.
#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::platform::analytics {

// The SDK core's answer to its dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

class ServicesCore {
public:
    // The answer the check gives on this machine (Available unless a test sets another); a check set to
    // throw raises std::runtime_error instead of answering.
    static DependencyStatus CheckAndFixDependencies();
    static void SetCheckResult(DependencyStatus status, bool throws = false);
};

class AppAnalyticsService {
public:
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetUserId(std::string_view id);
    void SetSessionTimeoutDuration(TimeSpan timeout);
    // parameters: an object of the event's parameters in order, or null for none.
    void LogEvent(std::string_view name, const Json& parameters);
};

enum class FlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class AdType { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };

class GameAnalyticsService {
public:
    void Initialize();
    void NewDesignEvent(std::string_view eventName);
    void NewResourceEvent(FlowType flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId);
    void NewAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement);
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02);
    // The receipt carries the purchase token, so the line keeps only its masked form.
    void NewBusinessEventGooglePlay(std::string_view currency, int amountInCents, std::string_view itemType,
                                    std::string_view itemId, std::string_view cartType, std::string_view receipt);
};

class AttributionService {
public:
    // The app token is a setting from configuration; the line keeps it masked.
    void Start(std::string_view appToken, std::string_view environment);
    void TrackEvent(std::string_view eventToken);
    void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency, std::string_view network,
                        std::string_view adUnit, std::string_view placement);
};

class CrashReportingService {
public:
    void SetUserId(std::string_view id);
};

std::string_view FlowTypeName(FlowType flow);
std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view AdActionName(AdAction action);
std::string_view AdTypeName(AdType type);

}  // namespace dunmere::platform::analytics
