// AdjustAnalytics is the attribution wrapper: advertisement revenue, level events and, after each completed
// store purchase, the purchase report posted to the endpoint that remote configuration names. Developer
// devices only log. Purchase tokens and the attribution settings never reach the log in the clear.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

#include "engine/Component.hpp"
#include "platform/HttpClient.hpp"
#include "platform/JsonRecord.hpp"
#include "platform/analytics/AnalyticsServices.hpp"

namespace dunmere::platform::store {
struct Product;
}

namespace dunmere::services {

// The attribution settings, from the configuration's "attribution" section (never written in code).
struct AdjustConfigConstant {
    static inline std::string AppId;       // the application token
    static inline std::string iAPTotalS2S;  // the purchase revenue event token
};

// One call as the wrapper received it; `transaction` is the receipt or report id of a purchase event.
struct AttributionEvent {
    std::string name;  // "AdRevenue", "IAPTotal", "IAPTotalS2S", "XpLevel"
    double amount = 0;
    std::string currency;
    std::string transaction;
    std::string source;  // network, unit and placement of ad revenue; the product id of a report
};

class AdjustAnalytics : public engine::Component {
public:
    using Recorder = std::function<void(const AttributionEvent&)>;
    static constexpr const char* PACKAGE_NAME = "com.dunmere.plotwell";
    // The advertising id is asked for this many times, with a doubling wait, before the report goes without it.
    static constexpr int ADVERTISING_ID_TRIES = 4;

    static constexpr const char* LEVEL_TOKENS_FILE = "services/attribution-levels.json";
    // The platform's advertising-id client: the id, or an exception when it cannot be had (tests replace it).
    static inline std::function<std::string()> advertisingIdClient;

    // Attribution event token by stored level value (content).
    std::map<int, std::string> xpLevelTokens;
    // The tokens of the content file; a file or entry that does not read is logged and left out.
    static std::map<int, std::string> LoadLevelTokens();

    static void TrackAdRevenueEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                                    const std::string& placement);
    static void TrackIAPTotalEvent(float price, const std::string& isoCurrencyCode, const std::string& transaction);
    static void TrackIAPTotalEventS2S(const platform::store::Product& purchase, const std::string& transactionId);
    static void XpLevelTrack(int level);
    static void TrackEvent(const std::string& token);

    // The report as posted, keys in order: package, product, token and the attribution parameters.
    static platform::Json BuildReport(const platform::store::Product& purchase, const std::string& advertisingId,
                                      platform::DateTime utcNow);
    // "yyyy-MM-ddTHH:mm:ss.000+00:00" of the UTC time, every ":" removed.
    static std::string CreatedAt(platform::DateTime utcNow);
    // A well-formed https address, or http on the loopback (the development back end).
    static bool IsReportAddress(const std::string& url);
    // As IsReportAddress, with a warning that no report is sent when it is not.
    static bool UsableReportAddress(const std::string& url);

    // Receives every event after it is logged (tests); an empty recorder removes it.
    static void SetRecorder(Recorder recorder);

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ReportRoutine(platform::store::Product purchase);
    void Send(const platform::store::Product& purchase, const std::string& advertisingId);

    platform::analytics::AttributionService service_;
    std::list<platform::HttpTicket> reports_;
};

}  // namespace dunmere::services
