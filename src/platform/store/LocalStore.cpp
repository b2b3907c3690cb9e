/*
 * Carries a purchase from request to receipt. InitiatePurchase checks the request and gets an
 * answer from the settings or from the presenter's screen; an approved one becomes a saved pending
 * purchase, which is then offered to the game. Start-up, refusals, answers and restore replies
 * wait in calls_, which Update drains, so nothing moves on unless Update keeps being called. The
 * list in pending_ decides what is still unconfirmed, and a purchase leaves it through
 * ConfirmPendingPurchase.
 */
#include "platform/store/LocalStore.hpp"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "platform/Json.hpp"

#include "platform/Platform.hpp"

namespace dunmere::platform::store {

LocalStore::LocalStore(StoreSettings settings, ProductCatalogue catalogue)
    : settings_(std::move(settings)), catalogue_(std::move(catalogue)) {}

// --- Start-up ------------------------------------------------------------------------------------------

void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Until the queue is drained, FindProduct and IsInitialized still answer from the state before
    // this call.
    calls_.Post([this, definitions = std::move(products)] {
        products_.clear();
        bool anyAvailable = false;
        for (const auto& definition : definitions) {
            Product product;
            product.definition = definition;
            // A product the catalogue lacks is listed all the same, with only its definition
            // filled in. If three are requested and one is in the catalogue, the start succeeds
            // with three products, one of them marked available here.
            if (const CatalogueEntry* entry = catalogue_.Find(definition.id)) {
                product.metadata = entry->metadata;
                product.availableToPurchase = true;
                anyAvailable = true;
            }
            products_.push_back(std::move(product));
        }
        // One product with a catalogue entry is enough to start; an empty request ends here too.
        if (!anyAvailable) {
            initialized_ = false;
            if (callbacks_.onInitializeFailed)
                callbacks_.onInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                              "none of the requested products is in the catalogue");
            return;
        }
        // Set before the callback, so that the game's handler already sees IsInitialized as true.
        initialized_ = true;
        if (callbacks_.onInitialized) callbacks_.onInitialized();
        // Loaded after onInitialized, so the game knows the store is ready before old purchases
        // reach it. Another successful Initialize offers again whatever is still unconfirmed.
        pending_.Load();
        // A copy: answering Complete removes the purchase from the list.
        const auto unconfirmed = pending_.All();
        for (const auto& purchase : unconfirmed) Offer(purchase);
    });
}

// The pointer leads into products_ and dangles once a later Initialize has rebuilt the list, so it
// should not be kept across an Update.
const Product* LocalStore::FindProduct(std::string_view productId) const {
    for (const auto& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

Product* LocalStore::FindMutable(std::string_view productId) {
    // The cast only takes back the const that FindProduct adds; products_ itself is not const
    // here.
    return const_cast<Product*>(FindProduct(productId));
}

// --- Purchases -----------------------------------------------------------------------------------------

void LocalStore::Fail(std::string productId, PurchaseFailureReason reason, std::string message) {
    // Queued, so the game does not get the refusal in the middle of its own InitiatePurchase call.
    // Answer already runs from the queue and therefore reports its failures directly.
    calls_.Post([this, failure = PurchaseFailure{std::move(productId), reason, std::move(message)}] {
        if (callbacks_.onPurchaseFailed) callbacks_.onPurchaseFailed(failure);
    });
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    // An owned copy, because the queued calls run later, when the caller's text may be gone.
    std::string id(productId);
    if (!initialized_) return Fail(id, PurchaseFailureReason::PurchasingUnavailable, "the store has not started");
    const Product* product = FindProduct(id);
    if (!product || !product->availableToPurchase)
        return Fail(id, PurchaseFailureReason::ProductUnavailable, "the store does not sell this product");
    // One purchase at a time for the whole store: while one gem pack is on the screen, a request
    // for a different pack fails here as well.
    if (inProgress_) return Fail(id, PurchaseFailureReason::ExistingPurchasePending, "another purchase is in progress");
    // This check concerns the one product: an unconfirmed first pack blocks buying that pack
    // again, but not the second.
    if (pending_.ForProduct(id))
        return Fail(id, PurchaseFailureReason::ExistingPurchasePending, "an earlier purchase of it awaits confirmation");
    // A configured answer goes before the screen, even when a presenter is registered. inProgress_
    // is set at once, so a second request made before the queue runs is refused.
    if (settings_.answerWithoutScreen != PurchaseAnswer::None) {
        inProgress_ = id;
        calls_.Post([this, id, answer = settings_.answerWithoutScreen] { Answer(id, answer); });
        return;
    }
    if (!presenter_) return Fail(id, PurchaseFailureReason::PurchasingUnavailable, "no screen can confirm the purchase");
    // Both fields are set before the presenter is called, so that Confirming and
    // AnswerConfirmation already work from inside OpenConfirmation.
    inProgress_ = id;
    confirming_ = true;
    presenter_->OpenConfirmation(*product);
}

const Product* LocalStore::Confirming() const { return confirming_ && inProgress_ ? FindProduct(*inProgress_) : nullptr; }

void LocalStore::AnswerConfirmation(bool buy) {
    // Ignores an answer nobody waits for, such as a second click on Buy. The first click clears
    // confirming_, while inProgress_ stays set until the queued Answer runs and keeps new
    // purchases out.
    if (!confirming_ || !inProgress_) return;
    confirming_ = false;
    if (presenter_) presenter_->CloseConfirmation();
    calls_.Post([this, id = *inProgress_, buy] { Answer(id, buy ? PurchaseAnswer::Approve : PurchaseAnswer::Cancel); });
}

void LocalStore::Answer(const std::string& productId, PurchaseAnswer answer) {
    // Cleared before any callback, so the game can start another purchase from within
    // onPurchaseFailed.
    inProgress_.reset();
    auto failNow = [&](PurchaseFailureReason reason, const char* message) {
        if (callbacks_.onPurchaseFailed) callbacks_.onPurchaseFailed({productId, reason, message});
    };
    switch (answer) {
        case PurchaseAnswer::Approve: return Complete(productId);
        case PurchaseAnswer::Cancel: return failNow(PurchaseFailureReason::UserCancelled, "the player cancelled");
        case PurchaseAnswer::Decline: return failNow(PurchaseFailureReason::PaymentDeclined, "the payment was declined");
        case PurchaseAnswer::None: return failNow(PurchaseFailureReason::Unknown, "no answer");
    }
}

std::string LocalStore::MakeToken() {
    static constexpr char ALPHABET[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof also counts the literal's closing zero: 36 characters give 37, and 37 - 2 = 35 is the
    // last index, which the distribution includes.
    std::uniform_int_distribution<int> pick(0, sizeof(ALPHABET) - 2);
    std::string token(32, 'a');
    for (char& c : token) c = ALPHABET[pick(random_)];
    return token;
}

std::string LocalStore::MakeOrderId() {
    std::uniform_int_distribution<int> four(0, 9999);
    std::uniform_int_distribution<int> five(0, 99999);
    // Zero padding keeps the width fixed: 42, 7, 1234 and 567 give LOCAL.0042-0007-1234-00567.
    return fmt::format("LOCAL.{:04}-{:04}-{:04}-{:05}", four(random_), four(random_), four(random_), five(random_));
}

void LocalStore::Complete(const std::string& productId) {
    const Product* product = FindProduct(productId);
    if (!product) return;  // the game started the store again without this product meanwhile
    const std::string token = MakeToken();
    const int64_t purchaseTimeMs =
        (Platform::Clock().UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    const nlohmann::json purchase = {{"orderId", MakeOrderId()},
                                     {"packageName", PACKAGE_NAME},
                                     {"productId", productId},
                                     {"purchaseTime", purchaseTimeMs},
                                     {"purchaseState", 0},
                                     {"purchaseToken", token},
                                     {"quantity", 1}};
    // Each level is dumped to text inside the next, so a reader has to parse three times: the
    // receipt, its Payload, and the "json" text within that. The token appears both as
    // TransactionID and as purchaseToken.
    const nlohmann::json payload = {{"json", purchase.dump()}, {"signature", ""}};
    const nlohmann::json receipt = {{"Store", settings_.storeName}, {"TransactionID", token}, {"Payload", payload.dump()}};
    PendingPurchase pending{productId, token, receipt.dump()};
    // Kept before the game hears of it: a crash while granting must not lose what the player paid for.
    pending_.Add(pending);
    spdlog::info("Store purchase of {} completed (token {})", productId, TokenTail(token));
    Offer(pending);
}

void LocalStore::Offer(const PendingPurchase& purchase) {
    Product* product = FindMutable(purchase.productId);
    if (!product || !product->availableToPurchase) return;  // kept for a launch that sells it again
    product->hasReceipt = true;
    product->transactionId = purchase.transactionId;
    product->receipt = purchase.receipt;
    // The game gets a copy because its handler may confirm the purchase itself, which empties the
    // receipt fields of the listed product while the handler still reads them.
    const Product offered = *product;
    // Without a handler the purchase counts as Pending and stays saved for a later start.
    const auto result = callbacks_.onPurchaseCompleted ? callbacks_.onPurchaseCompleted(offered) : PurchaseProcessingResult::Pending;
    if (result == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(offered);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // The transaction id decides, not the product. A second confirmation of the same purchase
    // finds nothing, logs the warning and changes nothing.
    if (!pending_.Remove(product.transactionId)) {
        spdlog::warn("Store has no unconfirmed purchase of {} with token {}", product.definition.id, TokenTail(product.transactionId));
        return;
    }
    // The fields are cleared only while they belong to this transaction, so a product that carries
    // another purchase by now keeps its receipt.
    if (Product* mine = FindMutable(product.definition.id); mine && mine->transactionId == product.transactionId) {
        mine->hasReceipt = false;
        mine->transactionId.clear();
        mine->receipt.clear();
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool ok, const std::string& message)> done) {
    // Consumables are spent when granted: there is nothing to restore, but the caller still gets its answer.
    calls_.Post([this, done = std::move(done)] {
        if (!done) return;
        // Reads the state at the time the queue is drained, not when the restore was requested.
        if (initialized_) done(true, "");
        else done(false, "the store has not started");
    });
}

}  // namespace dunmere::platform::store
