#include "services/AdjustAnalytics.hpp"

#include <charconv>
#include <regex>

#include <spdlog/spdlog.h>

#include "data/ContentFile.hpp"
#include "data/RemoteTuning.hpp"
#include "engine/Routine.hpp"
#include "platform/JsonParse.hpp"
#include "platform/Platform.hpp"
#include "platform/analytics/EventSink.hpp"
#include "platform/store/StoreTypes.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GameAnalytics.hpp"

namespace dunmere::services {

using platform::Json;
using platform::analytics::Masked;

namespace {
AdjustAnalytics::Recorder& Installed() {
    static AdjustAnalytics::Recorder recorder;
    return recorder;
}

void Record(const AttributionEvent& event) {
    if (auto& recorder = Installed()) recorder(event);
}

// The report with its secrets masked, for the log.
std::string Shown(Json report) {
    report["token"] = Masked(report.value("token", ""));
    auto& parameters = report["adjustParameters"];
    for (const char* secret : {"event_token", "app_token", "gps_adid"})
        parameters[secret] = Masked(parameters.value(secret, ""));
    return report.dump();
}
}  // namespace

std::map<int, std::string> AdjustAnalytics::LoadLevelTokens() {
    std::map<int, std::string> tokens;
    const auto text = data::ReadContentFile(LEVEL_TOKENS_FILE, "the attribution level tokens");
    if (!text) return tokens;
    const Json content = platform::ParseJson(*text).value_or(Json());
    const Json& table = content.is_object() ? content.value("xpLevelTokens", Json::object()) : Json();
    if (!table.is_object()) {
        spdlog::error("{}: expected the object \"xpLevelTokens\"; no level is reported", LEVEL_TOKENS_FILE);
        return tokens;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        int level = 0;
        const auto [end, error] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), level);
        if (error != std::errc() || end != it.key().data() + it.key().size() || !it.value().is_string()) {
            spdlog::error("{}: the entry \"{}\" is not a level with a token; left out", LEVEL_TOKENS_FILE, it.key());
            continue;
        }
        tokens[level] = it.value().get<std::string>();
    }
    return tokens;
}

void AdjustAnalytics::Start() {
    service_.Start(AdjustConfigConstant::AppId, "production");
    spdlog::info("Adjust started with the app token {}", Masked(AdjustConfigConstant::AppId));
}

void AdjustAnalytics::TrackAdRevenueEvent(double revenue, const std::string& networkName,
                                          const std::string& adUnitIdentifier, const std::string& placement) {
    spdlog::info("Adjust: ad revenue {} USD from {} unit {} placement '{}'", revenue, networkName, adUnitIdentifier,
                 placement);
    Record({"AdRevenue", revenue, "USD", {}, networkName + "/" + adUnitIdentifier + "/" + placement});
    auto* self = AnalyticsManager::AdjustAnalytics();
    if (!self || AnalyticsManager::IsDeveloperDevice()) return;
    self->service_.TrackAdRevenue("local_mediation", revenue, "USD", networkName, adUnitIdentifier, placement);
}

// Receipts and report ids may carry the purchase token, so the log says only how much it was given.
void AdjustAnalytics::TrackIAPTotalEvent(float price, const std::string& isoCurrencyCode, const std::string& transaction) {
    spdlog::info("Adjust: purchase revenue {} {} ({} characters of transaction)", price, isoCurrencyCode,
                 transaction.size());
    Record({"IAPTotal", price, isoCurrencyCode, transaction, {}});
}

void AdjustAnalytics::TrackIAPTotalEventS2S(const platform::store::Product& purchase, const std::string& transactionId) {
    spdlog::info("Adjust: purchase report of {} at {} {} (transaction id {})", purchase.definition.id,
                 purchase.metadata.localizedPrice, purchase.metadata.isoCurrencyCode, Masked(transactionId));
    Record({"IAPTotalS2S", purchase.metadata.localizedPrice, purchase.metadata.isoCurrencyCode, transactionId,
            purchase.definition.id});
    auto* self = AnalyticsManager::AdjustAnalytics();
    if (!self || AnalyticsManager::IsDeveloperDevice()) return;
    const auto& config = data::RemoteAsset<data::AdjustEventConfigData>();
    if (!config.iss2sOn) return;
    if (!UsableReportAddress(config.s2sURL)) return;
    self->StartRoutine(self->ReportRoutine(purchase));
}

void AdjustAnalytics::XpLevelTrack(int level) {
    spdlog::info("Adjust: level {} reached", level);
    Record({"XpLevel", double(level), {}, {}, {}});
    auto* self = AnalyticsManager::AdjustAnalytics();
    if (!self) return;
    const auto it = self->xpLevelTokens.find(level);
    if (it != self->xpLevelTokens.end()) TrackEvent(it->second);
}

void AdjustAnalytics::TrackEvent(const std::string& token) {
    spdlog::info("Adjust event: {}", token);
    auto* self = AnalyticsManager::AdjustAnalytics();
    if (!self || AnalyticsManager::IsDeveloperDevice()) return;
    self->service_.TrackEvent(token);
}

std::string AdjustAnalytics::CreatedAt(platform::DateTime utcNow) {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000+00:00", utcNow.Year(), utcNow.Month(),
                                   utcNow.Day(), utcNow.Hour(), utcNow.Minute(), utcNow.Second());
    std::erase(text, ':');
    return text;
}

bool AdjustAnalytics::UsableReportAddress(const std::string& url) {
    if (IsReportAddress(url)) return true;
    spdlog::warn("Adjust: the purchase report address is not https (or loopback http); no report is sent");
    return false;
}

bool AdjustAnalytics::IsReportAddress(const std::string& url) {
    static const std::regex SECURE(R"(https://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[^\s]*)?)");
    static const std::regex LOOPBACK(R"(http://(127\.0\.0\.1|localhost|\[::1\])(:[0-9]{1,5})?(/[^\s]*)?)");
    return std::regex_match(url, SECURE) || std::regex_match(url, LOOPBACK);
}

Json AdjustAnalytics::BuildReport(const platform::store::Product& purchase, const std::string& advertisingId,
                                  platform::DateTime utcNow) {
    Json parameters;
    parameters["s2s"] = "1";
    parameters["event_token"] = AdjustConfigConstant::iAPTotalS2S;
    parameters["app_token"] = AdjustConfigConstant::AppId;
    parameters["gps_adid"] = advertisingId;
    parameters["created_at"] = CreatedAt(utcNow);
    parameters["currency"] = purchase.metadata.isoCurrencyCode;
    parameters["revenue"] = platform::store::PriceText(purchase.metadata.localizedPrice);
    parameters["environment"] = "production";
    Json report;
    report["packageName"] = PACKAGE_NAME;
    report["productId"] = purchase.definition.id;
    report["token"] = purchase.transactionId;
    report["adjustParameters"] = std::move(parameters);
    return report;
}

// The id may not be there yet (the platform's services still starting): a few tries with a doubling wait,
// then the report goes without it rather than never.
engine::Routine AdjustAnalytics::ReportRoutine(platform::store::Product purchase) {
    std::string advertisingId;
    std::string failure;
    for (int attempt = 0; attempt < ADVERTISING_ID_TRIES; ++attempt) {
        if (attempt > 0) co_await engine::WaitRealtime{0.25 * double(1 << attempt)};
        try {
            advertisingId = advertisingIdClient ? advertisingIdClient() : platform::Platform::Device().AdvertisingId();
            failure.clear();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!advertisingId.empty()) break;
    }
    if (advertisingId.empty()) {
        spdlog::error("Could not get Advertising ID: {}; the report is sent without it",
                      failure.empty() ? "the id is empty" : failure);
    } else {
        spdlog::info("Advertising ID: {}", Masked(advertisingId));
    }
    Send(purchase, advertisingId);
}

void AdjustAnalytics::Send(const platform::store::Product& purchase, const std::string& advertisingId) {
    const Json report = BuildReport(purchase, advertisingId, platform::Platform::Clock().UtcNow());
    spdlog::info("Adjust: purchase report {}", Shown(report));
    // Checked again: a remote document may have changed the address while the advertising id was awaited.
    const std::string url = data::RemoteAsset<data::AdjustEventConfigData>().s2sURL;
    if (!UsableReportAddress(url)) return;
    reports_.remove_if([](const platform::HttpTicket& done) { return !done.Pending(); });
    auto ticket = reports_.emplace(reports_.end());
    platform::HttpRequest request{.method = platform::HttpMethod::Post,
                                  .url = url,
                                  .headers = {{"Content-Type", "application/json"}},
                                  .body = report.dump(),
                                  .timeout = std::chrono::seconds(15),
                                  .carriesSecrets = true};
    *ticket = platform::Platform::Http().Send(
        std::move(request), [purchase](const platform::HttpResponse& response) {
            if (!response.Arrived() || response.status < 200 || response.status >= 300) {
                spdlog::error("Adjust: the purchase report failed: {}",
                              response.Arrived() ? "status " + std::to_string(response.status) : response.errorText);
            } else if (!platform::ParseJson(response.body)) {
                spdlog::warn("Adjust: the purchase report's answer is not JSON");
            } else if (auto* game = AnalyticsManager::GameAnalytics()) {
                game->GooglePlayBusinessEvent(purchase);
            }
        });
}

void AdjustAnalytics::SetRecorder(Recorder recorder) { Installed() = std::move(recorder); }

}  // namespace dunmere::services
