#include <string>

#include <gtest/gtest.h>

#include "data/ContentFile.hpp"
#include "data/RemoteTuning.hpp"
#include "economy/IAPManager.hpp"
#include "economy/store/LogCapture.hpp"
#include "platform/store/LocalStore.hpp"
#include "services/AdjustAnalytics.hpp"
#include "services/FirebaseManager.hpp"
#include "support/DevServer.hpp"
#include "support/GameHarness.hpp"

namespace dunmere {
namespace {

// A purchase in the running game reaches the development back end as one report, which its log keeps;
// the game's own log never shows the purchase token.
TEST(PurchaseReportBackEnd, ACompletedPurchaseIsReportedToTheBackEnd) {
    platform::store::StoreSettings settings;
    settings.answerWithoutScreen = platform::store::PurchaseAnswer::Approve;
    platform::store::Store::Set(std::make_shared<platform::store::LocalStore>(
        settings, platform::store::ProductCatalogue::FromFile(data::ContentPath("store/products.json"))));
    services::AdjustConfigConstant::AppId = "q7m2x9k4w1bz";
    services::AdjustConfigConstant::iAPTotalS2S = "r5t8vy";
    support::DevServer server;
    support::LogCapture log;
    support::GameHarness game({.backEndUrl = server.baseUrl()});
    game.Boot();
    ASSERT_TRUE(game.StepUntilAnswered([] {
        auto* store = economy::IAPManager::Instance();
        return store && store->IsInitialized();
    }));
    bool bought = false;
    economy::IAPManager::Instance()->PurchaseProduct("com.dunmere.gempack2", [&] { bought = true; }, [] {});
    ASSERT_TRUE(game.StepUntilAnswered([&] { return !server.LogLines("purchase-report").empty(); }));
    EXPECT_TRUE(bought);
    const auto reports = server.LogLines("purchase-report");
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports[0].at("report");
    EXPECT_EQ(report.at("packageName"), "com.dunmere.plotwell");
    EXPECT_EQ(report.at("productId"), "com.dunmere.gempack2");
    EXPECT_EQ(report.at("adjustParameters").at("revenue"), "4.99");
    EXPECT_EQ(report.at("adjustParameters").at("currency"), "USD");
    const std::string token = report.at("token");
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(log.Has(token)) << "the purchase token stays out of the game's log";
    platform::store::Store::Reset();
}

// A build whose remote configuration does not arrive keeps the shipped default: the report stays off, so a
// purchase posts its token nowhere (not even to a local port that something else may listen on).
TEST(PurchaseReportBackEnd, WithoutTheRemoteDocumentNoReportIsSent) {
    data::ResetRemoteAssets();
    platform::store::StoreSettings settings;
    settings.answerWithoutScreen = platform::store::PurchaseAnswer::Approve;
    platform::store::Store::Set(std::make_shared<platform::store::LocalStore>(
        settings, platform::store::ProductCatalogue::FromFile(data::ContentPath("store/products.json"))));
    support::GameHarness game;  // nothing answers the fetch
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] {
        auto* firebase = services::FirebaseManager::Instance();
        auto* store = economy::IAPManager::Instance();
        return firebase && firebase->IsLoaded() && store && store->IsInitialized();
    }));
    EXPECT_FALSE(data::RemoteAsset<data::AdjustEventConfigData>().iss2sOn);
    bool bought = false;
    economy::IAPManager::Instance()->PurchaseProduct("com.dunmere.gempack2", [&] { bought = true; }, [] {});
    game.Step(300);
    EXPECT_TRUE(bought);
    for (const auto& request : game.http().Requests())
        EXPECT_NE(request.method, platform::HttpMethod::Post) << request.url;
    platform::store::Store::Reset();
}

}  // namespace
}  // namespace dunmere
