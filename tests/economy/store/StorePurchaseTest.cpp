#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ContentFile.hpp"
#include "data/IAPProductIds.hpp"
#include "economy/EconomyTestWorld.hpp"
#include "economy/IAPManager.hpp"
#include "economy/store/LogCapture.hpp"
#include "economy/store/StoreNeighbours.hpp"
#include "frame/FrameTestWorld.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/PendingPurchases.hpp"
#include "services/AdjustAnalytics.hpp"
#include "support/CaseNames.hpp"

using namespace dunmere;
using economy::IAPManager;
using economy::store::StoreNeighbours;
using platform::store::LocalStore;
using platform::store::PendingPurchases;
using platform::store::ProductCatalogue;
using platform::store::PurchaseAnswer;
using services::AttributionEvent;
using support::LogCapture;

namespace {

const std::string kGems = "com.dunmere.gempack2";

ProductCatalogue GameCatalogue() { return ProductCatalogue::FromFile(data::ContentPath("store/products.json")); }

// One launch of the game with its store: the local store over the kept key-value store, answering by
// `answer`, and IAPManager started on it, after the player's data (gems 10) unless `playerData` is false.
struct Launch {
    explicit Launch(std::shared_ptr<platform::KeyValueStore> kv, PurchaseAnswer answer = PurchaseAnswer::Approve,
                    ProductCatalogue catalogue = GameCatalogue(), bool playerData = true)
        : w(std::move(kv)) {
        platform::store::StoreSettings settings;
        settings.answerWithoutScreen = answer;
        platform::store::Store::Set(std::make_shared<LocalStore>(settings, std::move(catalogue)));
        services::AdjustAnalytics::SetRecorder([this](const AttributionEvent& e) { attribution.push_back(e); });
        if (playerData) LoadPlayerData();
        store = &w.AddManager<IAPManager>("IAPManager", frame::LoadingType::Manual);
        w.world->StepFrames(3);
    }
    ~Launch() {
        w.world.reset();
        services::AdjustAnalytics::SetRecorder({});
        platform::store::Store::Reset();
        platform::ads::Ads::Reset();
    }
    void LoadPlayerData() {
        w.AddManager<frame::TimeManager>("TimeManager", frame::LoadingType::Auto);
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        w.AddManager<frame::DataManager>("DataManager", frame::LoadingType::Manual, support::SmallCurrencies());
    }
    int Gems() const { return frame::DataManager::Gems()->Value(); }
    // Buys and steps until the store has answered; records "success" and "failed".
    void Buy(const std::string& productId) {
        store->PurchaseProduct(productId, [this] { answers.push_back("success"); },
                               [this] { answers.push_back("failed"); });
        w.world->StepFrames(3);
    }

    support::FrameTestWorld w;
    IAPManager* store = nullptr;
    std::vector<std::string> answers;
    std::vector<AttributionEvent> attribution;
};

TEST(StorePurchases, StoreStartsWithTheProductsOfContentAndGivesLocalPrices) {
    Launch game(std::make_shared<platform::MemoryKeyValueStore>());
    EXPECT_TRUE(game.store->IsLoaded());
    EXPECT_TRUE(game.store->IsInitialized());
    EXPECT_EQ(game.store->GetLocalPrice(kGems), (std::pair<std::string, std::string>{"USD", "4.99"}));
    EXPECT_EQ(game.store->GetLocalPrice("com.dunmere.unknown"), (std::pair<std::string, std::string>{"USD", "0.01"}));
    // Every product of the game's list is on sale in the store's catalogue.
    for (const auto& id : data::IAPProductIds::LoadContent().productIds)
        EXPECT_NE(game.store->GetLocalPrice(id).second, "0.01") << id;
}

struct FailureCase {
    const char* name;
    PurchaseAnswer answer;
    bool storeSellsNothing;  // its start-up fails: the store is not ready
    const char* productId;
};

class StoreFailures : public testing::TestWithParam<FailureCase> {};

// Every purchase that does not complete calls the failure action once, hides the loading view, counts
// nothing and reports nothing; the next purchase can start.
TEST_P(StoreFailures, FailureActionRunsOnceAndNothingIsCounted) {
    const FailureCase& c = GetParam();
    Launch game(std::make_shared<platform::MemoryKeyValueStore>(), c.answer,
                c.storeSellsNothing ? ProductCatalogue::FromJson(nlohmann::json{{"products", nlohmann::json::array()}})
                                    : ProductCatalogue::FromFile(data::ContentPath("store/products.json")));
    EXPECT_TRUE(game.store->IsLoaded()) << "start-up goes on without a store";
    EXPECT_EQ(game.store->IsInitialized(), !c.storeSellsNothing);
    game.Buy(c.productId);
    EXPECT_EQ(game.answers, std::vector<std::string>{"failed"});
    EXPECT_FALSE(StoreNeighbours::IsInGameLoadingShown());
    EXPECT_FALSE(game.store->IsPurchaseInProgress());
    EXPECT_EQ(IAPManager::IAPPurchaseCount(), 0);
    EXPECT_TRUE(game.attribution.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StoreFailures,
    testing::Values(FailureCase{"NotReady", PurchaseAnswer::Approve, true, "com.dunmere.gempack2"},
                    FailureCase{"UnknownProduct", PurchaseAnswer::Approve, false, "com.dunmere.nothing"},
                    FailureCase{"Cancelled", PurchaseAnswer::Cancel, false, "com.dunmere.gempack2"},
                    FailureCase{"Declined", PurchaseAnswer::Decline, false, "com.dunmere.gempack2"}),
    support::CaseName{});

// Completed purchases grant, count across a restart, hand the order's report id to attribution, leave
// nothing pending in the store, and keep the purchase token out of the log.
TEST(StorePurchases, CompletedPurchasesCountAcrossARestartAndReportTheOrder) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    LogCapture log;
    std::string token;
    {
        Launch game(kv);
        game.store->PurchaseProduct(kGems, [&] {
            game.answers.push_back("success");
            EXPECT_EQ(IAPManager::IAPPurchaseCount(), 0) << "the content is granted before the purchase counts";
        }, [&] { game.answers.push_back("failed"); });
        EXPECT_TRUE(StoreNeighbours::IsInGameLoadingShown());
        game.w.world->StepFrames(3);
        EXPECT_EQ(game.answers, std::vector<std::string>{"success"});
        EXPECT_FALSE(StoreNeighbours::IsInGameLoadingShown());
        EXPECT_EQ(IAPManager::IAPPurchaseCount(), 1);
        ASSERT_EQ(game.attribution.size(), 3u);
        EXPECT_EQ(game.attribution[0].name, "IAPTotal");
        const auto receipt = nlohmann::json::parse(game.attribution[0].transaction);
        token = receipt.at("TransactionID").get<std::string>();
        const auto order = nlohmann::json::parse(nlohmann::json::parse(receipt.at("Payload").get<std::string>())
                                                     .at("json").get<std::string>());
        const std::string reportId = order.at("orderId").get<std::string>() + "___1_1_2024_12_0_0_0";
        EXPECT_EQ(game.attribution[1].transaction, reportId);
        EXPECT_EQ(game.attribution[2].name, "IAPTotalS2S");
        EXPECT_EQ(game.attribution[2].transaction, reportId);
        EXPECT_FLOAT_EQ(game.attribution[2].amount, 4.99f);
        EXPECT_EQ(game.attribution[2].currency, "USD");
    }
    PendingPurchases pending;
    pending.Load();
    EXPECT_TRUE(pending.All().empty()) << "the store was told the purchase is complete";
    {
        Launch restarted(kv);
        EXPECT_EQ(IAPManager::IAPPurchaseCount(), 1);
        restarted.Buy(kGems);
        EXPECT_EQ(restarted.answers, std::vector<std::string>{"success"});
    }
    EXPECT_EQ(kv->GetInt(IAPManager::IAP_PURCHASE_COUNT), 2);
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(log.Text().find(token), std::string::npos) << "the purchase token never reaches the log";
    EXPECT_NE(log.Text().find("CheckS2s purchaseToken:  ..." + token.substr(28)), std::string::npos);
}

// While a purchase waits for the store, a second one is refused with its own failure action; the first
// still gets the store's answer.
TEST(StorePurchases, SecondPurchaseWhileOneIsInProgressIsRefused) {
    Launch game(std::make_shared<platform::MemoryKeyValueStore>());
    std::vector<std::string> first, second;
    game.store->PurchaseProduct(kGems, [&] { first.push_back("success"); }, [&] { first.push_back("failed"); });
    game.store->PurchaseProduct("com.dunmere.gempack1", [&] { second.push_back("success"); },
                                [&] { second.push_back("failed"); });
    EXPECT_EQ(second, std::vector<std::string>{"failed"});
    EXPECT_TRUE(StoreNeighbours::IsInGameLoadingShown()) << "the first purchase still waits";
    game.w.world->StepFrames(3);
    EXPECT_EQ(first, std::vector<std::string>{"success"});
    EXPECT_EQ(second, std::vector<std::string>{"failed"});
    EXPECT_EQ(IAPManager::IAPPurchaseCount(), 1);
}

// The launch that was killed: the local store completed the purchase and kept it, but the game never got to
// grant it. Returns the purchase token.
std::string PurchaseLeftUngranted(const std::shared_ptr<platform::KeyValueStore>& kv, const std::string& productId) {
    platform::Platform::SetKeyValues(kv);
    platform::store::StoreSettings settings;
    settings.answerWithoutScreen = PurchaseAnswer::Approve;
    LocalStore store(settings, GameCatalogue());
    std::string token;
    platform::store::StoreCallbacks callbacks;
    callbacks.onPurchaseCompleted = [&](const platform::store::Product& product) {
        token = product.transactionId;
        return platform::store::PurchaseProcessingResult::Pending;
    };
    store.Initialize({{productId}}, callbacks);
    store.Update();
    store.InitiatePurchase(productId);
    store.Update();
    return token;
}

// A purchase the store completed while the game was going down is granted from the product's content at the
// next start-up, counted, reported and confirmed, once: the player gets what was paid for and can buy the
// pack again, and no later launch grants it a second time.
TEST(StorePurchases, PurchaseLeftUngrantedIsGrantedOnceAtTheNextStartUp) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    LogCapture log;
    const std::string token = PurchaseLeftUngranted(kv, kGems);
    ASSERT_EQ(token.size(), 32u);
    {
        Launch game(kv);
        EXPECT_EQ(game.Gems(), 10 + 550);
        EXPECT_EQ(IAPManager::IAPPurchaseCount(), 1);
        EXPECT_TRUE(game.store->PendingPurchases().empty());
        ASSERT_EQ(game.attribution.size(), 3u);
        EXPECT_EQ(game.attribution[2].name, "IAPTotalS2S");
        EXPECT_TRUE(log.Has("Granted the completed purchase of 'com.dunmere.gempack2' (token ..." + token.substr(28) + ")"))
            << log.Text();
        game.Buy(kGems);
        EXPECT_EQ(game.answers, std::vector<std::string>{"success"}) << "the pack can be bought again";
        EXPECT_EQ(IAPManager::IAPPurchaseCount(), 2);
    }
    PendingPurchases pending;
    pending.Load();
    EXPECT_TRUE(pending.All().empty());
    {
        Launch restarted(kv);
        EXPECT_EQ(restarted.Gems(), 10 + 550) << "granted once";
        EXPECT_TRUE(restarted.attribution.empty());
    }
    EXPECT_EQ(log.Text().find(token), std::string::npos) << "the purchase token never reaches the log";
}

// A purchase left ungranted that this launch cannot grant (no content for the product, or no player data to
// grant into yet) is neither counted nor reported: it stays pending with the store, listed by the purchase
// manager, rather than being spent without its content.
TEST(StorePurchases, PurchaseLeftUngrantedThatCannotBeGrantedStaysPending) {
    struct Row {
        const char* what;
        std::string productId;
        bool playerData;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {"a treasure card has no content to grant", "com.dunmere.treasure.299", true, "no content this game can grant"},
        {"before the player data", kGems, false, "arrived before the player data"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        auto kv = std::make_shared<platform::MemoryKeyValueStore>();
        LogCapture log;
        const std::string token = PurchaseLeftUngranted(kv, r.productId);
        Launch game(kv, PurchaseAnswer::Approve, GameCatalogue(), r.playerData);
        EXPECT_EQ(IAPManager::IAPPurchaseCount(), 0);
        EXPECT_TRUE(game.attribution.empty());
        const auto listed = game.store->PendingPurchases();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].definition.id, r.productId);
        EXPECT_EQ(listed[0].transactionId, token);
        EXPECT_FALSE(game.store->GrantPendingPurchase(r.productId));
        PendingPurchases pending;
        pending.Load();
        ASSERT_EQ(pending.All().size(), 1u);
        EXPECT_EQ(pending.All()[0].transactionId, token);
        EXPECT_TRUE(log.Has(r.logged)) << log.Text();
        EXPECT_EQ(log.Text().find(token), std::string::npos);
    }
}

// The purchase manager grants a pending purchase by its product id once it can, and confirms it.
TEST(StorePurchases, PendingPurchaseIsGrantedByProductIdAndConfirmed) {
    auto kv = std::make_shared<platform::MemoryKeyValueStore>();
    PurchaseLeftUngranted(kv, kGems);
    Launch game(kv, PurchaseAnswer::Approve, GameCatalogue(), false);
    ASSERT_EQ(game.store->PendingPurchases().size(), 1u);
    game.LoadPlayerData();
    EXPECT_TRUE(game.store->GrantPendingPurchase(kGems));
    EXPECT_EQ(game.Gems(), 10 + 550);
    EXPECT_EQ(IAPManager::IAPPurchaseCount(), 1);
    EXPECT_TRUE(game.store->PendingPurchases().empty());
    EXPECT_FALSE(game.store->GrantPendingPurchase(kGems)) << "granted once";
    EXPECT_EQ(game.Gems(), 10 + 550);
    game.Buy(kGems);
    EXPECT_EQ(game.answers, std::vector<std::string>{"success"});
}

// The designers' table gives every product of the game that is a reward (gem packs and offers); a product
// whose rewards do not all read is left out, so it is never granted short.
TEST(StoreProductContents, GameTableCoversThePacksAndBrokenEntriesAreLeftOut) {
    std::vector<std::string> errors;
    const auto table = economy::store::ProductContents::LoadContent(&errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const auto& id : data::IAPProductIds::LoadContent().productIds) {
        const bool treasureCard = id.find(".treasure.") != std::string::npos;
        EXPECT_EQ(table.Find(id) != nullptr, !treasureCard) << id;
    }
    ASSERT_TRUE(table.Find(kGems));
    EXPECT_EQ((*table.Find(kGems))[0]->Quantity(), 550);

    errors.clear();
    const auto broken = economy::store::ProductContents::Parse(R"({"products": [
        {"productId": "a", "rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 5}]},
        {"productId": "b", "rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 5}, {"type": "Nonsense"}]},
        {"productId": "a", "rewards": [{"type": "CurrencyRewardData", "currencyId": 5, "quantity": 9}]},
        {"productId": "c", "rewards": []},
        {"rewards": []}]})", "test", &errors);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ((*broken.Find("a"))[0]->Quantity(), 5);
    EXPECT_FALSE(broken.Find("b"));
    EXPECT_FALSE(broken.Find("c"));
    for (const char* text : {"", "[]", R"({"products": {}})"}) {
        errors.clear();
        economy::store::ProductContents::Parse(text, "test", &errors);
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

struct ReceiptCase {
    const char* name;
    const char* receipt;
    const char* transactionId;
};

class Receipts : public testing::TestWithParam<ReceiptCase> {};

// The report's transaction id is the order id inside the receipt's payload, or the purchase token whenever
// any layer of it is missing or does not parse.
TEST_P(Receipts, TransactionIdComesFromTheOrderOrTheToken) {
    platform::store::Product product;
    product.definition.id = kGems;
    product.transactionId = "token";
    product.receipt = GetParam().receipt;
    const auto receipt = IAPManager::ReadReceipt(product);
    EXPECT_EQ(receipt.productId, kGems);
    EXPECT_EQ(receipt.purchaseToken, "token");
    EXPECT_EQ(receipt.transactionId, GetParam().transactionId);
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, Receipts,
    testing::Values(
        ReceiptCase{"Order", R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1\\\"}\"}"})", "GPA.1"},
        ReceiptCase{"NoPayload", R"({"Store": "LocalStore", "TransactionID": "token"})", "token"},
        ReceiptCase{"PayloadNotJson", R"({"Payload": "{json"})", "token"},
        ReceiptCase{"NoOrderId", R"({"Payload": "{\"json\": \"{\\\"productId\\\": \\\"x\\\"}\"}"})", "token"},
        ReceiptCase{"ReceiptNotJson", "not a receipt", "token"}),
    support::CaseName{});

TEST(StorePurchases, ReportIdCarriesTheLocalTimeAsPlainNumbers) {
    EXPECT_EQ(IAPManager::ReportId("GPA.1", platform::DateTime(2026, 12, 20, 5, 7, 9, 45)), "GPA.1___20_12_2026_5_7_9_45");
}

TEST(StoreProductDocument, MalformedListsKeepTheBaseAndTheRemoteArrayIsRead) {
    const data::IAPProductIds base = data::IAPProductIds::Defaults();
    for (const char* text : {"", "[", "{\"productIds\": [1, 2]}", "{\"productIds\": []}", "[]", "\"gems\""})
        EXPECT_EQ(data::IAPProductIds::FromJsonText(text, base, "test products").productIds, base.productIds) << text;
    EXPECT_EQ(data::IAPProductIds::FromJsonText(R"(["a", "b"])", base, "test products").productIds,
              (std::vector<std::string>{"a", "b"}));
}

}  // namespace
