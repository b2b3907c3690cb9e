// AdjustAnalytics is the attribution wrapper: advertisement revenue, the client-side purchase revenue event,
// the server-to-server purchase report and the level events. Until the attribution service is wired in it
// writes what it is given to the log, without purchase tokens, and hands each event to a test's recorder.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.hpp"

namespace dunmere::platform::store {
struct Product;
}

namespace dunmere::services {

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

    static void TrackAdRevenueEvent(double revenue, const std::string& networkName, const std::string& adUnitIdentifier,
                                    const std::string& placement);
    static void TrackIAPTotalEvent(float price, const std::string& isoCurrencyCode, const std::string& transaction);
    static void TrackIAPTotalEventS2S(const platform::store::Product& purchase, const std::string& transactionId);
    static void XpLevelTrack(int level);

    // Receives every event after it is logged (tests); an empty recorder removes it.
    static void SetRecorder(Recorder recorder);

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::services
