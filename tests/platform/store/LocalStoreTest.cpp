/*
 * Follows purchases through LocalStore: requested, answered on a screen or by a setting, delivered
 * to the game, and kept until the game has finished with them. Game supplies the callbacks and
 * logs them, FakeScreen logs the confirmation screen, and Launch builds a new store over the
 * fixture's key-value store, so several launches in one test share saved state. Callbacks arrive
 * during Update, which is why requests are followed by one before their answers are checked. The
 * catalogue tests at the end check that unusable documents yield the built-in products.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Json.hpp"

#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "platform/store/LocalStore.hpp"

using namespace dunmere::platform;
using namespace dunmere::platform::store;

namespace {

const char* GEMS = "com.dunmere.gempack2";

class FakeScreen : public StorePresenter {
public:
    void OpenConfirmation(const Product& product) override { log.push_back("open:" + product.metadata.localizedTitle); }
    void CloseConfirmation() override { log.push_back("close"); }
    std::vector<std::string> log;
};

// Plays the game's side: records every callback and answers completed purchases with `answer`.
struct Game {
    std::vector<std::string> events;
    std::vector<Product> completed;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    // The lambdas hold this, so the Game has to stay in place while a store uses them. Resetting
    // it by assignment is fine because its address does not change. The four entries are matched
    // to StoreCallbacks by position.
    StoreCallbacks Callbacks() {
        return {[this] { events.push_back("initialized"); },
                [this](InitializationFailureReason r, const std::string&) {
                    events.push_back("initFailed:" + std::string(InitializationFailureReasonName(r)));
                },
                [this](const Product& p) {
                    events.push_back("completed:" + p.definition.id);
                    completed.push_back(p);
                    return answer;
                },
                [this](const PurchaseFailure& f) {
                    events.push_back("failed:" + f.productId + ":" + std::string(PurchaseFailureReasonName(f.reason)));
                }};
    }
};

// The game defines com.dunmere.retired but the built-in catalogue lacks it, which gives the tests
// a known product that is not on sale.
std::vector<ProductDefinition> GameProducts() {
    return {{"com.dunmere.gempack1"}, {GEMS}, {"com.dunmere.retired"}};
}

class StoreTest : public testing::Test {
protected:
    void SetUp() override { Platform::SetKeyValues(keyValues); }
    void TearDown() override { Platform::Reset(); }

    // A launch of the game: a fresh store over the same saved state, started (or only asked to start).
    std::unique_ptr<LocalStore> Launch(PurchaseAnswer answer = PurchaseAnswer::None, bool withScreen = true, bool started = true) {
        StoreSettings settings;
        settings.answerWithoutScreen = answer;
        auto store = std::make_unique<LocalStore>(settings, ProductCatalogue::Defaults());
        if (withScreen) store->SetPresenter(&screen);
        // Initialize just requests the start; the first Update reports it and offers saved
        // unconfirmed purchases again. Leaving out that Update reproduces a purchase made too
        // early.
        store->Initialize(GameProducts(), game.Callbacks());
        if (started) store->Update();
        return store;
    }

    std::shared_ptr<MemoryKeyValueStore> keyValues = std::make_shared<MemoryKeyValueStore>();
    FakeScreen screen;
    Game game;
};

struct PurchaseCase {
    const char* name;
    PurchaseAnswer answer;
    bool withScreen;
    bool started;
    const char* productId;
    int screenAnswer;  // -1 no answer on screen, 0 Cancel, 1 Buy
    std::vector<std::string> expected;
    std::vector<std::string> screenLog;
};

TEST_F(StoreTest, PurchaseIsAnsweredOnceWithCompletedOrItsFailure) {
    const std::string gems = GEMS;
    // Each row lists the complete event log, so an extra or repeated answer fails too. The cancel
    // and decline rows attach a screen yet expect an empty screen log: an answer from the settings
    // takes precedence over asking.
    const std::vector<PurchaseCase> cases = {
        {"not started yet", PurchaseAnswer::None, true, false, GEMS, -1,
         {"initialized", "failed:" + gems + ":PurchasingUnavailable"}, {}},
        {"unknown product", PurchaseAnswer::None, true, true, "com.dunmere.nothing", -1,
         {"initialized", "failed:com.dunmere.nothing:ProductUnavailable"}, {}},
        {"defined but not sold", PurchaseAnswer::None, true, true, "com.dunmere.retired", -1,
         {"initialized", "failed:com.dunmere.retired:ProductUnavailable"}, {}},
        {"cancelled on the screen", PurchaseAnswer::None, true, true, GEMS, 0,
         {"initialized", "failed:" + gems + ":UserCancelled"}, {"open:Sack of Gems", "close"}},
        {"bought on the screen", PurchaseAnswer::None, true, true, GEMS, 1, {"initialized", "completed:" + gems},
         {"open:Sack of Gems", "close"}},
        {"no screen to ask", PurchaseAnswer::None, false, true, GEMS, -1, {"initialized", "failed:" + gems + ":PurchasingUnavailable"}, {}},
        {"always approve", PurchaseAnswer::Approve, false, true, GEMS, -1, {"initialized", "completed:" + gems}, {}},
        {"always cancel", PurchaseAnswer::Cancel, true, true, GEMS, -1, {"initialized", "failed:" + gems + ":UserCancelled"}, {}},
        {"always decline", PurchaseAnswer::Decline, true, true, GEMS, -1, {"initialized", "failed:" + gems + ":PaymentDeclined"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so saved purchases and logs are cleared before each; a
        // leftover unconfirmed record would be offered again at the next Launch.
        keyValues->DeleteAll();
        screen.log.clear();
        game = Game{};
        auto store = Launch(c.answer, c.withScreen, c.started);
        store->InitiatePurchase(c.productId);
        if (c.screenAnswer >= 0) {
            ASSERT_NE(store->Confirming(), nullptr);
            store->AnswerConfirmation(c.screenAnswer == 1);
        }
        // Counted after the screen's answer and before Update. A started row has 1 event here,
        // initialized, and must reach 2; the row not yet started goes from 0 to 2.
        const auto answeredBefore = game.events.size();
        store->Update();
        store->Update();
        EXPECT_GT(game.events.size(), answeredBefore) << "answers come from Update, not from the call";
        EXPECT_EQ(game.events, c.expected);
        EXPECT_EQ(screen.log, c.screenLog);
        EXPECT_EQ(store->Confirming(), nullptr);
    }
}

TEST_F(StoreTest, CompletedPurchaseCarriesAReceiptWithPayload) {
    auto store = Launch(PurchaseAnswer::Approve);
    store->InitiatePurchase(GEMS);
    store->Update();
    ASSERT_EQ(game.completed.size(), 1u);
    // A copy, because the second purchase appends to game.completed and may move its elements,
    // which would leave a reference dangling.
    const Product product = game.completed[0];
    EXPECT_EQ(product.metadata.isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(product.metadata.localizedPrice, 4.99);
    ASSERT_FALSE(product.transactionId.empty());

    const auto receipt = nlohmann::json::parse(product.receipt);
    EXPECT_EQ(receipt.at("TransactionID"), product.transactionId);
    // The receipt is nested: Payload is a string holding JSON, whose json field is another such
    // string, so each level needs its own parse. The purchase token equals the transaction id,
    // while the order id is a separate value.
    const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
    const auto purchase = nlohmann::json::parse(payload.at("json").get<std::string>());
    EXPECT_FALSE(purchase.at("orderId").get<std::string>().empty());
    EXPECT_NE(purchase.at("orderId"), product.transactionId);
    EXPECT_EQ(purchase.at("productId"), GEMS);
    EXPECT_EQ(purchase.at("purchaseToken"), product.transactionId);

    store->InitiatePurchase(GEMS);
    store->Update();
    ASSERT_EQ(game.completed.size(), 2u) << "a completed consumable can be bought again";
    EXPECT_NE(game.completed[1].transactionId, product.transactionId);
}

TEST_F(StoreTest, UnconfirmedPurchaseIsOfferedAgainAtEveryLaunchUntilConfirmed) {
    // Pending leaves the purchase unfinished, so buying the same product again is refused until it
    // is confirmed.
    game.answer = PurchaseProcessingResult::Pending;
    auto first = Launch(PurchaseAnswer::Approve);
    first->InitiatePurchase(GEMS);
    first->Update();
    first->InitiatePurchase(GEMS);
    first->Update();
    const std::string gems = GEMS;
    EXPECT_EQ(game.events, (std::vector<std::string>{"initialized", "completed:" + gems, "failed:" + gems + ":ExistingPurchasePending"}));
    const std::string token = game.completed.at(0).transactionId;
    first.reset();

    // Two rounds, because being offered once must not clear the record: the game still answers
    // Pending and the same transaction id has to return.
    for (int launch = 0; launch < 2; ++launch) {
        game.events.clear();
        auto again = Launch(PurchaseAnswer::Approve);
        EXPECT_EQ(game.events, (std::vector<std::string>{"initialized", "completed:" + gems}));
        EXPECT_EQ(game.completed.back().transactionId, token) << "the same purchase, not a new one";
    }

    auto granting = Launch(PurchaseAnswer::Approve);
    // This launch offered the purchase once more; confirming it clears the product's receipt at
    // once, without an Update.
    granting->ConfirmPendingPurchase(game.completed.back());
    EXPECT_FALSE(granting->FindProduct(GEMS)->hasReceipt);
    game.events.clear();
    game.answer = PurchaseProcessingResult::Complete;
    // Had the confirmed record survived, this launch would add a completed event of its own,
    // giving two with the new purchase. A single one means the record was gone.
    auto after = Launch(PurchaseAnswer::Approve);
    after->InitiatePurchase(GEMS);
    after->Update();
    EXPECT_EQ(game.events, (std::vector<std::string>{"initialized", "completed:" + gems}));
    after.reset();
    game.events.clear();
    Launch(PurchaseAnswer::Approve);
    EXPECT_EQ(game.events, (std::vector<std::string>{"initialized"})) << "answered Complete: never offered again";
}

TEST_F(StoreTest, SecondPurchaseWhileTheScreenIsOpenIsRefused) {
    auto store = Launch();
    store->InitiatePurchase(GEMS);
    // A different product is refused too: one open confirmation blocks the next purchase and stays
    // with the first product.
    store->InitiatePurchase("com.dunmere.gempack1");
    store->Update();
    EXPECT_EQ(game.events.back(), "failed:com.dunmere.gempack1:ExistingPurchasePending");
    EXPECT_EQ(store->Confirming()->definition.id, GEMS);
}

TEST_F(StoreTest, StartUpWithoutAnyProductOnSaleFails) {
    auto store = std::make_unique<LocalStore>(StoreSettings{}, ProductCatalogue::Defaults());
    store->Initialize({{"com.dunmere.retired"}}, game.Callbacks());
    // Starts true so that the false below proves the callback ran and reported failure.
    bool restored = true;
    store->RestoreTransactions([&](bool ok, const std::string&) { restored = ok; });
    store->Update();
    EXPECT_EQ(game.events, (std::vector<std::string>{"initFailed:NoProductsAvailable"}));
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_FALSE(restored);
}

TEST_F(StoreTest, UnreadablePendingRecordIsKeptAsBackup) {
    // Set before the launch that reads it. The text is copied to the backup key and the store
    // starts with nothing pending, so the new purchase goes through.
    keyValues->SetString(PendingPurchases::KEY, "{not json");
    auto store = Launch(PurchaseAnswer::Approve);
    EXPECT_EQ(keyValues->GetString(PendingPurchases::BACKUP_KEY), "{not json");
    store->InitiatePurchase(GEMS);
    store->Update();
    EXPECT_EQ(game.completed.size(), 1u);
}

// These are valid JSON that cannot serve as a catalogue: a wrong root, no products key, a repeated
// id, and a price that is negative, not a number or missing. One bad entry rejects the document,
// leaving the four built-in packs.
TEST(ProductCatalogue, MalformedDocumentFallsBackToTheGemPacks) {
    const char* documents[] = {
        R"([])",
        R"({"items": []})",
        R"({"products": [{"id": "a", "price": 1, "isoCurrencyCode": "USD"}, {"id": "a", "price": 2, "isoCurrencyCode": "USD"}]})",
        R"({"products": [{"id": "a", "price": -1, "isoCurrencyCode": "USD"}]})",
        R"({"products": [{"id": "a", "price": "cheap", "isoCurrencyCode": "USD"}]})",
        R"({"products": [{"id": "a", "isoCurrencyCode": "USD"}]})",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        const auto catalogue = ProductCatalogue::FromJson(nlohmann::json::parse(text));
        ASSERT_EQ(catalogue.Entries().size(), 4u);
        EXPECT_NE(catalogue.Find("com.dunmere.gempack4"), nullptr);
    }
    EXPECT_EQ(ProductCatalogue::FromFile("/nonexistent/products.json").Entries().size(), 4u);
    const auto priced = ProductCatalogue::FromJson(
        nlohmann::json::parse(R"({"products": [{"id": "a", "price": 4.99, "isoCurrencyCode": "EUR"}]})"));
    EXPECT_EQ(priced.Find("a")->metadata.localizedPriceString, "EUR 4.99");
}

TEST(ProductCatalogue, ShippedCatalogueAndSettingsRead) {
    const std::filesystem::path content = DUNMERE_CONTENT_DIR;
    std::ifstream configFile(content / "config.json");
    const auto config = nlohmann::json::parse(configFile);
    const auto settings = StoreSettings::FromJson(config.at("store"));
    // The catalogue path in the settings is relative to the content folder. The built-in set has
    // exactly four entries, so a count above four tells the shipped file from the fallback.
    const auto catalogue = ProductCatalogue::FromFile(content / settings.catalogue);
    EXPECT_GT(catalogue.Entries().size(), 4u) << "the shipped file fell back to the built-in packs";
    for (const auto& entry : catalogue.Entries()) {
        EXPECT_EQ(entry.metadata.isoCurrencyCode.size(), 3u) << entry.id;
        EXPECT_GT(entry.metadata.localizedPrice, 0) << entry.id;
    }
    EXPECT_EQ(StoreSettings::FromJson(nlohmann::json::parse(R"({"answerWithoutScreen": "sometimes"})")).answerWithoutScreen,
              PurchaseAnswer::None);
    EXPECT_EQ(StoreSettings::FromJson(nlohmann::json::parse(R"({"answerWithoutScreen": "decline"})")).answerWithoutScreen,
              PurchaseAnswer::Decline);
}

}  // namespace
