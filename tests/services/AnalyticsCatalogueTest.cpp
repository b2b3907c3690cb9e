/*
 * Calls the analytics facades as the game would and checks what they wrote, either as event lines
 * per service or as text in the log. Most tests build an AnalyticsWorld first, because the facades
 * are static calls that are not handed the world, and then filter its lines by service and event
 * name. The tests at the end install their own sink or paths instead and take them out again,
 * since both are set for the whole process.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/RewardKinds.hpp"
#include "economy/store/LogCapture.hpp"
#include "platform/AppPaths.hpp"
#include "platform/store/StoreTypes.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GameAnalytics.hpp"
#include "services/AnalyticsWorld.hpp"
#include "support/CaseNames.hpp"
#include "support/ErrorLines.hpp"

namespace dunmere {
namespace {

using platform::Json;
using platform::analytics::APP_ANALYTICS;
using platform::analytics::GAME_ANALYTICS;
using services::AnalyticsManager;

// One player action with the events expected of it. `design` is compared with the world's whole
// list of design events, so a second one fails the case. App events are looked up by name, so
// others beside the expected one go unnoticed.
struct CatalogueCase {
    const char* name;
    std::function<void(support::AnalyticsWorld&)> act;
    std::string design;     // the design event's text; empty when none is expected
    const char* appEvent;   // the app analytics event
    Json parameters;        // its parameters in order (null: sent bare)
};

// Holds no state: each case builds its own world in the test body, so levels and events never
// carry over from one case to the next.
class Catalogue : public testing::TestWithParam<CatalogueCase> {};

// What a player's actions report: the design text with its arguments and the app event's parameters in
// their order, read back from the lines the services wrote.
TEST_P(Catalogue, SendsTheDesignEventAndTheAppEventWithItsParameters) {
    support::AnalyticsWorld w;
    const CatalogueCase& c = GetParam();
    c.act(w);
    if (!c.design.empty()) {
        EXPECT_EQ(w.DesignEvents(), std::vector<std::string>{c.design});
    }
    const auto app = w.Events(APP_ANALYTICS, c.appEvent);
    ASSERT_EQ(app.size(), 1u) << Json(w.Lines(APP_ANALYTICS)).dump();
    if (c.parameters.is_null()) {
        EXPECT_FALSE(app[0].contains("parameters"));
    } else {
        // Comparing the dumped text makes the order of the members count, and the type of each
        // value too: "1" and 1 differ.
        EXPECT_EQ(app[0].at("parameters").dump(), c.parameters.dump());
    }
}

// LevelNo is "1" in a fresh world, and "2" once the LevelUp case has added its XP; the treasure
// hunt and ad events go without it. Item names put the second number of the id first, so {7, 3}
// reads 3_7. Numbers travel as strings, as with the 12 gems. A tutorial value without a name, 77
// here, is reported by its number. The null parameters of AdFunnel expect an event with no
// "parameters" member at all.
INSTANTIATE_TEST_SUITE_P(
    Events, Catalogue,
    testing::Values(
        CatalogueCase{"Purchase", [](auto&) { services::IAPAnalytics::IAPSuccess("com.dunmere.gempack2"); },
                      "IAP_Success:com.dunmere.gempack2", "IAP_Success",
                      Json{{"LevelNo", "1"}, {"ProductId", "com.dunmere.gempack2"}}},
        // Ten XP finish the first level of the table: the level currency reports the level now shown.
        CatalogueCase{"LevelUp", [](auto& w) { w.data->AddCurrency(2, 10); }, "Xp_LevelUp:2", "Xp_LevelUp",
                      Json{{"LevelNo", "2"}}},
        CatalogueCase{"SourceSpawn", [](auto&) { services::ItemAnalytics::SourceSpawn({7, 3}); }, "Source_Spawn:3_7",
                      "Source_Spawn", Json{{"LevelNo", "1"}, {"ItemName", "3_7"}}},
        CatalogueCase{"BubbleGems", [](auto&) { services::ItemAnalytics::BubbleBrustGem({7, 2}, 12); },
                      "Bubble_Brust_Gem:2_7:12", "Bubble_Brust_Gem",
                      Json{{"LevelNo", "1"}, {"ItemName", "2_7"}, {"Gems", "12"}}},
        CatalogueCase{"Tutorial", [](auto&) { services::TutorialAnalytics::TutorialStart(tutorial::TutorialType::UseStorage); },
                      "Tutorial_Start:UseStorage", "Tutorial_Start", Json{{"LevelNo", "1"}, {"TutorialType", "UseStorage"}}},
        CatalogueCase{"UnnamedTutorial",
                      [](auto&) { services::TutorialAnalytics::TutorialComplete(static_cast<tutorial::TutorialType>(77)); },
                      "Tutorial_Complete:77", "Tutorial_Complete", Json{{"LevelNo", "1"}, {"TutorialType", "77"}}},
        CatalogueCase{"TreasureCard", [](auto&) { services::TreasureHuntAnalytics::TreasureHuntClaim(2, 5); },
                      "TreasureHuntClaim:2:5", "TreasureHuntClaim", Json{{"SetNo", "2"}, {"CardNo", "5"}}},
        CatalogueCase{"AdClaimed", [](auto&) { services::AdAnalytics::RewardClaimed("SourceRecharge"); },
                      "RewardAd_Claimed:SourceRecharge", "RewardAd_Claimed", Json{{"AdPlacement", "SourceRecharge"}}},
        CatalogueCase{"AdFunnel", [](auto&) { services::AdAnalytics::RewardAdRequested(); }, "RewardAd_Requested",
                      "RewardAd_Requested", Json()}),
    support::CaseName{});

// A served order pays coins and XP: each currency is one resource event of game analytics; an item reward
// and a currency outside XP, energy, coins and gems send nothing, and an amount of 0 is only logged.
TEST(Resources, OnlyCurrencyRewardsWithAPositiveAmountAreSent) {
    support::AnalyticsWorld w;
    support::LogCapture log;
    // The item stands between the two currencies, so the XP event below also shows that skipping a
    // reward does not end the walk through the list.
    const economy::RewardList rewards{std::make_shared<economy::CurrencyRewardData>(4, 25),
                                      std::make_shared<economy::ItemRewardData>(board::ItemId{7, 1}, 1),
                                      std::make_shared<economy::CurrencyRewardData>(2, 3)};
    services::ResourceAnalytics::ResourceEvent_Source(rewards, services::ResourceEventItemType::Core,
                                                      services::ResourceSourceItemId::OrderReward);
    // Neither sink may add an event: the first has an amount of 0, the second a positive amount in
    // currency 9, which is not one of those reported. If either were sent, the count below would
    // be 3 instead of 2.
    services::ResourceAnalytics::ResourceEvent_Sink(4, 0, "Core", "Chest Open");
    services::ResourceAnalytics::ResourceEvent_Sink(9, 5, "Core", "Chest Open");
    const auto sent = w.Events(GAME_ANALYTICS, "resource");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].at("flowType"), "Source");
    EXPECT_EQ(sent[0].at("currency"), "Coins");
    EXPECT_EQ(sent[0].at("amount"), 25.0);
    EXPECT_EQ(sent[0].at("itemType"), "Core");
    EXPECT_EQ(sent[0].at("itemId"), "Order reward");
    EXPECT_EQ(sent[1].at("currency"), "XP");
    // The zero sink leaves its trace here, with currency 4 and amount 0 in the text.
    EXPECT_TRUE(log.Has("-- Resource_EVENT : + 2  4 0 Core  Chest Open")) << log.Text();
}

// A developer device keeps design, app and resource events to the log, but the impression and the game
// analytics advertisement events still go out.
TEST(DeveloperDevice, LogsInsteadOfSendingExceptAdvertisementEvents) {
    support::AnalyticsWorld w;
    // Must come before the first event, or the purchase attempt below would be sent.
    w.MakeDeveloperDevice();
    support::LogCapture log;
    services::IAPAnalytics::IAPAttempt("com.dunmere.gempack1");
    services::ResourceAnalytics::ResourceEvent_Source(4, 10, "Core", "Initial");
    services::AdAnalytics::Ad_Impression("Local", "rewarded-1", "Rewarded", 0.02);
    // 2.0 passes all five thresholds of the Rich case further down, so an ordinary device would
    // send five CPM events here.
    services::AdAnalytics::RevenueThresholdEvents(2.0);
    AnalyticsManager::GameAnalytics()->AdTrackEvent(platform::analytics::AdAction::Show,
                                                    platform::analytics::AdType::RewardedVideo, "");
    AnalyticsManager::GameAnalytics()->ProgressionEvent_XpLevelStart(3);

    std::vector<std::string> app;
    for (const auto& line : w.Lines(APP_ANALYTICS)) app.push_back(line.at("event"));
    // The whole list is compared, so the purchase attempt or a threshold event that slipped
    // through would show up as an extra entry.
    EXPECT_EQ(app, std::vector<std::string>{"ad_impression"});
    std::vector<std::string> game;
    for (const auto& line : w.Lines(GAME_ANALYTICS)) game.push_back(line.at("event"));
    // The design, resource and progression calls above would each add an entry if they were sent.
    EXPECT_EQ(game, (std::vector<std::string>{"initialize", "ad"}));
    // The placement arrives as the text NULL, not as a JSON null.
    EXPECT_EQ(w.Events(GAME_ANALYTICS, "ad")[0].at("adPlacement"), "NULL");
    EXPECT_TRUE(log.Has("GA design event: IAP_Attempt:com.dunmere.gempack1")) << log.Text();
    EXPECT_TRUE(log.Has("Firebase event: IAP_Attempt")) << log.Text();
}

// `sent` holds the expected event names in the order they go out, from the highest threshold to
// the lowest.
struct RevenueCase {
    const char* name;
    double revenue;
    std::vector<std::string> sent;
};
class Revenue : public testing::TestWithParam<RevenueCase> {};

// Each threshold is tested on its own, so a rich impression sends several.
TEST_P(Revenue, SendsEveryThresholdTheImpressionPasses) {
    support::AnalyticsWorld w;
    services::AdAnalytics::RevenueThresholdEvents(GetParam().revenue);
    std::vector<std::string> sent;
    // Other app events are left out, so the comparison covers the thresholds alone, including
    // their order.
    for (const auto& line : w.Lines(APP_ANALYTICS))
        if (line.at("event").get<std::string>().starts_with("CPM_")) sent.push_back(line.at("event"));
    EXPECT_EQ(sent, GetParam().sent);
}

// The larger thresholds fit the revenue times 1000: 0.02 gives 20, which is above 10 but below
// 100, and 2.0 gives 2000, above them all. Tiny gives 6, short of 10, and so passes just the
// lowest one.
INSTANTIATE_TEST_SUITE_P(
    Impressions, Revenue,
    testing::Values(RevenueCase{"Tiny", 0.006, {"CPM_greaterthan_0.001"}},
                    RevenueCase{"Cents", 0.02, {"CPM_greaterthan_10", "CPM_greaterthan_0.001"}},
                    RevenueCase{"Rich", 2.0,
                                {"CPM_greaterthan_1000", "CPM_greaterthan_500", "CPM_greaterthan_100",
                                 "CPM_greaterthan_10", "CPM_greaterthan_0.001"}},
                    RevenueCase{"Nothing", 0.0, {}}),
    support::CaseName{});

TEST(Revenue, TheThresholdEventCarriesTheValueAndTheWholeEcpm) {
    support::AnalyticsWorld w;
    services::AdAnalytics::FirebaseAdRevenuEvent("CPM_greaterthan_10", 1000, 2345.6);
    const auto sent = w.Events(APP_ANALYTICS, "CPM_greaterthan_10");
    ASSERT_EQ(sent.size(), 1u);
    const Json& p = sent[0].at("parameters");
    std::vector<std::string> keys;
    for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
    // The order is part of the check, and it is not alphabetical: "value" comes before "revenue".
    EXPECT_EQ(keys, (std::vector<std::string>{"currency", "value", "revenue", "revenue_cumulative"}));
    EXPECT_EQ(p.at("currency"), "USD");
    EXPECT_DOUBLE_EQ(p.at("value").get<double>(), 2345.6 / 100000);
    // The fraction is cut, as rounding 2345.6 would give 2346. The two values around it keep the
    // fraction: 2345.6 / 100000 is 0.023456.
    EXPECT_EQ(p.at("revenue"), 2345);
    EXPECT_DOUBLE_EQ(p.at("revenue_cumulative").get<double>(), 2345.6 / 100000);
}

// Store prices are counted in whole cents, rounded: a float price of 0.29 is 28.999... and must not lose a cent.
TEST(BusinessEvent, ReportsThePriceInRoundedCentsWithTheProductsRow) {
    support::AnalyticsWorld w;
    support::ErrorLines errors;
    // double(1.13f) is about 1.129999995, so a hundred times that falls just short of 113, and
    // cutting instead of rounding would report 112.
    for (const auto& [price, cents] : std::vector<std::pair<double, int>>{
             {1.99, 199}, {0.29, 29}, {4.99, 499}, {19.99, 1999}, {double(1.13f), 113}, {0.0, 0}})
        EXPECT_EQ(services::GameAnalytics::PriceInCents(price), cents) << price;

    platform::store::Product bought;
    bought.definition.id = "com.dunmere.gempack2";
    bought.metadata.isoCurrencyCode = "EUR";
    bought.metadata.localizedPrice = 4.99;
    bought.receipt = R"({"Store":"LocalStore","TransactionID":"secret-token-0123456789"})";
    AnalyticsManager::GameAnalytics()->GooglePlayBusinessEvent(bought);
    // Just the id changes, so price and currency are still valid and the lack of a row is the one
    // reason the second event is not sent.
    bought.definition.id = "com.dunmere.unlisted";
    AnalyticsManager::GameAnalytics()->GooglePlayBusinessEvent(bought);

    const auto sent = w.Events(GAME_ANALYTICS, "business");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("currency"), "EUR");
    EXPECT_EQ(sent[0].at("amount"), 499);
    // The item id comes from the product's row, while the currency and price come from the store's
    // metadata.
    EXPECT_EQ(sent[0].at("itemId"), "Gempack2");
    // The whole line is searched, so the transaction id of the receipt may not turn up in any
    // member.
    EXPECT_EQ(sent[0].dump().find("secret-token"), std::string::npos) << "the receipt is kept masked";
    EXPECT_TRUE(errors.Has("IAPBussinessEvent GABusinessEventData is nullcom.dunmere.unlisted")) << errors.Text();
}

// Every store product has its business event row.
TEST(BusinessEvent, EveryStoreProductHasARow) {
    // Checked from products to rows only; a row without a product passes. A product added without
    // a row fails here, and as the test above shows, its purchases would be logged as errors and
    // not sent.
    const auto rows = services::GameAnalytics::LoadBusinessEvents();
    std::ifstream in(std::filesystem::path(DUNMERE_CONTENT_DIR) / "economy/store-products.json");
    const auto products = nlohmann::json::parse(in).at("productIds");
    for (const auto& id : products) {
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.productId == id.get<std::string>(); });
        EXPECT_TRUE(found) << id;
    }
}

// Worlds without the manager (tests of single features) still see what would be reported, in the log.
TEST(WithoutServices, FacadesWriteTheirEventsToTheLog) {
    support::EconomyTestWorld w;
    // Installed to prove the negative: anything the facade sent rather than logged would land in
    // this sink.
    auto sink = std::make_shared<platform::analytics::MemoryEventSink>();
    platform::analytics::SetSink(sink);
    support::LogCapture log;
    services::IAPAnalytics::IAPFail("com.dunmere.gempack3");
    // Taken out before the checks so that later tests do not write to it; the local pointer keeps
    // its lines readable.
    platform::analytics::SetSink(nullptr);
    EXPECT_TRUE(sink->Lines(APP_ANALYTICS).empty());
    EXPECT_TRUE(log.Has(R"(analytics: IAP_Fail:com.dunmere.gempack3 {"LevelNo":"1","ProductId":"com.dunmere.gempack3"})"))
        << log.Text();
}

// The files of a session: one per service, each line a JSON object, the full file moved aside at the limit.
TEST(EventFiles, OneFilePerServiceRotatedAtItsLimit) {
    support::TempDir dir;
    // The paths are set before the sink writes, so that its files land in the temporary folder.
    platform::Platform::SetPaths(platform::AppPaths(dir.Path(), platform::AppPaths::DefaultContentDir()));
    platform::analytics::FileEventSink sink(300);
    // Without the time stamp each line is already 38 characters and a line break, so ten of them
    // need 390 bytes and must pass the limit of 300 at least once.
    for (int i = 0; i < 10; ++i) sink.Write(GAME_ANALYTICS, Json{{"event", "design"}, {"eventId", "Event_" + std::to_string(i)}});
    sink.Write(APP_ANALYTICS, Json{{"event", "GameStart"}});
    const auto folder = platform::analytics::FileEventSink::Folder();
    // A missing file gives an empty list, while a line cut in two makes Json::parse throw, so a
    // rotation in the middle of a line would fail the test.
    auto read = [](const std::filesystem::path& file) {
        std::vector<Json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    };
    const auto current = read(folder / "game-analytics.jsonl");
    const auto older = read(folder / "game-analytics.1.jsonl");
    // The lines are not counted, since the length of the stamp decides how many fit in a file.
    EXPECT_FALSE(older.empty());
    EXPECT_LE(std::filesystem::file_size(folder / "game-analytics.jsonl"), 300u);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back().at("eventId"), "Event_9");
    // The sink adds this member itself; the events written above do not have it.
    EXPECT_TRUE(current.back().contains("at"));
    // The app event has its own file, untouched by the rotation of the other service.
    EXPECT_EQ(read(folder / "app-analytics.jsonl").size(), 1u);
    platform::Platform::Reset();
}

}  // namespace
}  // namespace dunmere
