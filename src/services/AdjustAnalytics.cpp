#include "services/AdjustAnalytics.hpp"

#include <spdlog/spdlog.h>

#include "platform/store/StoreTypes.hpp"

namespace dunmere::services {

namespace {
AdjustAnalytics::Recorder& Installed() {
    static AdjustAnalytics::Recorder recorder;
    return recorder;
}

void Send(const AttributionEvent& event) {
    if (auto& recorder = Installed()) recorder(event);
}
}  // namespace

void AdjustAnalytics::TrackAdRevenueEvent(double revenue, const std::string& networkName,
                                          const std::string& adUnitIdentifier, const std::string& placement) {
    spdlog::info("Adjust: ad revenue {} USD from {} unit {} placement '{}'", revenue, networkName, adUnitIdentifier,
                 placement);
    Send({"AdRevenue", revenue, "USD", {}, networkName + "/" + adUnitIdentifier + "/" + placement});
}

// Receipts and report ids may carry the purchase token, so the log says only how much it was given.
void AdjustAnalytics::TrackIAPTotalEvent(float price, const std::string& isoCurrencyCode, const std::string& transaction) {
    spdlog::info("Adjust: purchase revenue {} {} ({} characters of transaction)", price, isoCurrencyCode,
                 transaction.size());
    Send({"IAPTotal", price, isoCurrencyCode, transaction, {}});
}

void AdjustAnalytics::TrackIAPTotalEventS2S(const platform::store::Product& purchase, const std::string& transactionId) {
    spdlog::info("Adjust: purchase report of {} at {} {} ({} characters of transaction id)", purchase.definition.id,
                 purchase.metadata.localizedPrice, purchase.metadata.isoCurrencyCode, transactionId.size());
    Send({"IAPTotalS2S", purchase.metadata.localizedPrice, purchase.metadata.isoCurrencyCode, transactionId,
          purchase.definition.id});
}

void AdjustAnalytics::XpLevelTrack(int level) {
    spdlog::info("Adjust: level {} reached", level);
    Send({"XpLevel", double(level), {}, {}, {}});
}

void AdjustAnalytics::SetRecorder(Recorder recorder) { Installed() = std::move(recorder); }

}  // namespace dunmere::services
