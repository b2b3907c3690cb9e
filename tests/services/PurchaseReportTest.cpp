#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/RemoteTuning.hpp"
#include "economy/store/LogCapture.hpp"
#include "platform/store/StoreTypes.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/AnalyticsWorld.hpp"

namespace dunmere {
namespace {

using platform::Json;
using services::AdjustAnalytics;

constexpr const char* REPORT_URL = "http://127.0.0.1:8787/purchase-report";

platform::store::Product Bought(const char* id, double price) {
    platform::store::Product p;
    p.definition.id = id;
    p.metadata.isoCurrencyCode = "USD";
    p.metadata.localizedPrice = price;
    p.transactionId = std::string("purchase-token-") + id + "-0123456789";
    return p;
}

class PurchaseReport : public testing::Test {
protected:
    PurchaseReport() {
        data::ResetRemoteAssets();
        data::RemoteAsset<data::AdjustEventConfigData>() = {true, REPORT_URL};
        services::AdjustConfigConstant::AppId = "q7m2x9k4w1bz";
        services::AdjustConfigConstant::iAPTotalS2S = "r5t8vy";
        w.http->Respond(REPORT_URL, 200, {}, R"({"accepted":true})");
    }
    ~PurchaseReport() override { AdjustAnalytics::advertisingIdClient = nullptr; }
    support::AnalyticsWorld w;
};

// Two purchases make two reports, each with its own product and token, keys in the endpoint's order, the
// time in UTC without colons; the log keeps the secrets masked, and the answered report becomes a
// business event.
TEST_F(PurchaseReport, EachPurchasePostsItsOwnReportAndTheLogKeepsSecretsMasked) {
    support::LogCapture log;
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack2", 4.99), "order-2");
    w.world->StepFrames(3);
    const auto posted = w.http->RequestsTo(REPORT_URL);
    ASSERT_EQ(posted.size(), 2u);
    const Json first = Json::parse(posted[0].body);
    std::vector<std::string> keys, inner;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    for (auto it = first["adjustParameters"].begin(); it != first["adjustParameters"].end(); ++it) inner.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"packageName", "productId", "token", "adjustParameters"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"s2s", "event_token", "app_token", "gps_adid", "created_at", "currency",
                                               "revenue", "environment"}));
    EXPECT_EQ(posted[0].body.find(' '), std::string::npos) << "compact";
    EXPECT_TRUE(posted[0].carriesSecrets && posted[1].carriesSecrets) << "never redirected to plain http";
    EXPECT_EQ(posted[0].headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(first["productId"], "com.dunmere.gempack1");
    EXPECT_EQ(Json::parse(posted[1].body)["token"], "purchase-token-com.dunmere.gempack2-0123456789");
    EXPECT_EQ(first["adjustParameters"]["revenue"], "0.99");
    EXPECT_EQ(first["adjustParameters"]["app_token"], "q7m2x9k4w1bz");
    const std::string created = first["adjustParameters"]["created_at"];
    EXPECT_EQ(created.find(':'), std::string::npos);
    EXPECT_TRUE(created.ends_with(".000+0000")) << created;
    EXPECT_FALSE(log.Has("purchase-token-")) << log.Text();
    EXPECT_FALSE(log.Has("q7m2x9k4w1bz")) << log.Text();
    EXPECT_EQ(w.Events(platform::analytics::GAME_ANALYTICS, "business").size(), 2u);
}

// The revenue keeps every digit of the store's price: a price of three decimals is not rounded to cents, and
// large prices of some currencies are not written in exponent form.
TEST(PurchaseReportForm, RevenueIsThePriceWithTheStoresPrecision) {
    for (const auto& [price, text] : std::vector<std::pair<double, std::string>>{
             {0.99, "0.99"}, {1.499, "1.499"}, {4.5, "4.5"}, {2, "2"}, {0.005, "0.005"}, {100000, "100000"},
             {12345.678, "12345.678"}})
    {
        const Json report = AdjustAnalytics::BuildReport(Bought("com.dunmere.gempack1", price), "id",
                                                         platform::DateTime(2026, 1, 1));
        EXPECT_EQ(report["adjustParameters"]["revenue"], text) << price;
    }
}

TEST(PurchaseReportForm, CreatedAtIsTheUtcTimeWithoutColons) {
    EXPECT_EQ(AdjustAnalytics::CreatedAt(platform::DateTime(2026, 12, 29, 15, 4, 5)), "2026-12-29T150405.000+0000");
}

// Only https, or http to this machine's development back end; anything else switches the report off.
TEST_F(PurchaseReport, IsSentOnlyToASecureOrLoopbackAddress) {
    for (const auto& [url, ok] : std::vector<std::pair<std::string, bool>>{
             {"https://reports.example.org/s2s", true}, {REPORT_URL, true}, {"http://localhost:9000/r", true},
             {"http://reports.example.org/s2s", false}, {"", false}, {"ftp://127.0.0.1/r", false},
             {"https://", false}, {"https://host name/x", false}, {"http://127.0.0.1.evil.org/r", false}})
        EXPECT_EQ(AdjustAnalytics::IsReportAddress(url), ok) << url;
    support::LogCapture log;
    data::RemoteAsset<data::AdjustEventConfigData>().s2sURL = "http://reports.example.org/s2s";
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    data::RemoteAsset<data::AdjustEventConfigData>() = {false, REPORT_URL};
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-2");
    w.world->StepFrames(3);
    EXPECT_TRUE(w.http->Requests().empty());
    EXPECT_TRUE(log.Has("no report is sent")) << log.Text();
}

// The address is checked again when the report goes: a remote document that arrived while the advertising
// id was awaited cannot send the report to a plain http address.
TEST_F(PurchaseReport, AnAddressChangedWhileTheIdIsAwaitedIsCheckedAgain) {
    AdjustAnalytics::advertisingIdClient = [] {
        data::RemoteAsset<data::AdjustEventConfigData>().s2sURL = "http://reports.example.org/s2s";
        return std::string("ad-id-0123");
    };
    support::LogCapture log;
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    w.world->StepFrames(3);
    EXPECT_TRUE(w.http->Requests().empty());
    EXPECT_TRUE(log.Has("no report is sent")) << log.Text();
}

// An answer that is not JSON is logged; nothing is thrown and no business event is sent.
TEST_F(PurchaseReport, AnAnswerThatIsNotJsonIsLogged) {
    w.http->Respond(REPORT_URL, 200, {}, "<html>ok</html>");
    support::LogCapture log;
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    w.world->StepFrames(3);
    EXPECT_TRUE(log.Has("the purchase report's answer is not JSON")) << log.Text();
    EXPECT_TRUE(w.Events(platform::analytics::GAME_ANALYTICS, "business").empty());
}

// Levels with a token send their attribution event; a level without one sends nothing. A developer device
// sends no report, ad revenue record or level event: it logs them instead.
TEST_F(PurchaseReport, LevelEventsFollowTheTokenTableAndDeveloperDevicesOnlyLog) {
    auto attribution = [&](const char* event) { return w.Events(platform::analytics::ATTRIBUTION, event); };
    AdjustAnalytics::XpLevelTrack(4);
    AdjustAnalytics::XpLevelTrack(5);
    ASSERT_EQ(attribution("event").size(), 1u);
    EXPECT_EQ(attribution("event")[0].at("eventToken"), "lvl5ev");

    w.MakeDeveloperDevice();
    support::LogCapture log;
    AdjustAnalytics::XpLevelTrack(9);
    AdjustAnalytics::TrackAdRevenueEvent(0.02, "Local", "rewarded-1", "SourceRecharge");
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    w.world->StepFrames(3);
    EXPECT_EQ(attribution("event").size(), 1u);
    EXPECT_TRUE(attribution("ad_revenue").empty());
    EXPECT_TRUE(w.http->Requests().empty());
    EXPECT_TRUE(log.Has("Adjust event: lvl10e")) << log.Text();
}

// An advertising id that cannot be had is asked for a few times, then the report goes without it, with
// one error line.
TEST_F(PurchaseReport, WithoutAnAdvertisingIdTheReportGoesAfterAFewTries) {
    int asked = 0;
    AdjustAnalytics::advertisingIdClient = [&]() -> std::string {
        ++asked;
        throw std::runtime_error("the advertising services are missing");
    };
    support::LogCapture log;
    AdjustAnalytics::TrackIAPTotalEventS2S(Bought("com.dunmere.gempack1", 0.99), "order-1");
    for (int i = 0; i < 40 && w.http->Requests().empty(); ++i) w.world->StepFrames(1, 0.25);
    EXPECT_EQ(asked, AdjustAnalytics::ADVERTISING_ID_TRIES);
    ASSERT_EQ(w.http->RequestsTo(REPORT_URL).size(), 1u);
    EXPECT_EQ(Json::parse(w.http->RequestsTo(REPORT_URL)[0].body)["adjustParameters"]["gps_adid"], "");
    EXPECT_TRUE(log.Has("Could not get Advertising ID: the advertising services are missing")) << log.Text();
}

}  // namespace
}  // namespace dunmere
