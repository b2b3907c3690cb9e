/*
 * Carries a purchase from the request to the store's answer, and lets the store forget it only
 * after the rewards are given. PurchaseProduct parks the caller's two actions with the product id,
 * and the store's later answer is matched against that id. A completed purchase that matches
 * settles the waiting request, while one that does not goes through GrantFromContent. On both
 * paths a claim registered for the product comes first, ahead of the caller's action or the
 * product's content. The Complete or Pending handed back decides whether the store keeps offering
 * the purchase.
 */
#include "economy/IAPManager.hpp"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "economy/store/StoreNeighbours.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/DataManager.hpp"
#include "platform/JsonParse.hpp"
#include "platform/Platform.hpp"
#include "platform/screens/OutsideServiceScreens.hpp"
#include "platform/store/PendingPurchases.hpp"
#include "platform/store/Store.hpp"
#include "services/AdjustAnalytics.hpp"

namespace dunmere::economy {

using platform::store::Product;
using platform::store::Store;
using store::StoreNeighbours;

namespace {

// The numbers are written without padding, so minute 7 appears as 7 and not 07. The leading
// underscores separate the suffix from the transaction id put before it.
std::string ReportSuffix(platform::DateTime local) {
    return fmt::format("___{}_{}_{}_{}_{}_{}_{}", local.Day(), local.Month(), local.Year(), local.Hour(), local.Minute(),
                       local.Second(), local.Millisecond());
}

// The JSON object held as text under `key` of an object; none when either is missing or not JSON.
std::optional<platform::Json> ObjectInText(const platform::Json& outer, const char* key) {
    if (!outer.is_object()) return std::nullopt;
    const auto it = outer.find(key);
    if (it == outer.end() || !it->is_string()) return std::nullopt;
    // The receipt holds JSON as text inside JSON, so each level has to be parsed again before its
    // keys can be read.
    std::optional<platform::Json> inner = platform::ParseJson(it->get_ref<const std::string&>());
    if (!inner || !inner->is_object()) return std::nullopt;
    return inner;
}

}  // namespace

// --- Start-up --------------------------------------------------------------------------------------------

void IAPManager::OnManagerAwake() {
    platform::screens::OutsideServiceScreens::Attach(gameObject().scene()->world());
    spdlog::info("Store services started in the {} environment", k_Environment);
    InitializePurchasing();
}

void IAPManager::Start() {
    // The check may answer after this manager is gone, hence the handle. The store may also have
    // come up in the meantime through the start made in OnManagerAwake, so that is tested again
    // before a second start.
    StoreNeighbours::CheckNetConnection([self = engine::Ref<IAPManager>(this)] {
        if (auto* me = self.Get(); me && !me->IsInitialized()) me->InitializePurchasing();
    });
}

void IAPManager::OnManagerDestroy() {
    storeReady_ = false;
    // Once this manager is gone the store's callbacks find a dead handle, so nothing else here
    // would take down the loading view that PurchaseProduct opened. The waiting actions are not
    // run.
    if (purchaseInProgress_) StoreNeighbours::HideInGameLoading();
}

// Both halves are needed: the store outlives a manager and may be up already, while storeReady_
// turns true only when it has answered this manager's own callbacks.
bool IAPManager::IsInitialized() const { return storeReady_ && Store::Get().IsInitialized(); }

void IAPManager::InitializePurchasing() {
    // A repeated call still reports loaded but does not hand the store a second set of products
    // and callbacks.
    if (IsInitialized()) {
        OnLoadingDone();
        return;
    }
    std::vector<platform::store::ProductDefinition> products;
    for (const auto& id : iAPProductIds.productIds) products.push_back({id, platform::store::ProductType::Consumable});
    // The store keeps these past this manager's life: each call goes through a handle that may have died.
    const engine::Ref<IAPManager> self(this);
    platform::store::StoreCallbacks callbacks;
    callbacks.onInitialized = [self] {
        if (auto* me = self.Get()) me->OnInitialized();
    };
    callbacks.onInitializeFailed = [self](platform::store::InitializationFailureReason reason, const std::string& message) {
        if (auto* me = self.Get()) me->OnInitializeFailed(reason, message);
    };
    callbacks.onPurchaseCompleted = [self](const Product& product) {
        auto* me = self.Get();
        // With no manager left to give the rewards, Pending keeps the purchase with the store
        // rather than spending it.
        return me ? me->ProcessPurchase(product) : platform::store::PurchaseProcessingResult::Pending;
    };
    callbacks.onPurchaseFailed = [self](const platform::store::PurchaseFailure& failure) {
        if (auto* me = self.Get()) me->OnPurchaseFailed(failure);
    };
    Store::Get().Initialize(std::move(products), std::move(callbacks));
}

void IAPManager::OnInitialized() {
    spdlog::info("OnInitialized: PASS");
    storeReady_ = true;
    OnLoadingDone();
}

void IAPManager::OnInitializeFailed(platform::store::InitializationFailureReason reason, const std::string& message) {
    spdlog::warn("OnInitializeFailed InitializationFailureReason: {}, Message: {}",
                 platform::store::InitializationFailureReasonName(reason), message);
    storeReady_ = false;
    OnLoadingDone();
}

// --- Prices ----------------------------------------------------------------------------------------------

std::pair<std::string, std::string> IAPManager::GetLocalPrice(const std::string& productId) const {
    // The store is asked only when ready; a null product then covers both a store that is not up
    // and an unknown id, and leads to the fallback price.
    const Product* product = IsInitialized() ? Store::Get().FindProduct(productId) : nullptr;
    if (!product || !product->availableToPurchase) return {"USD", "0.01"};
    return {product->metadata.isoCurrencyCode, platform::store::PriceText(product->metadata.localizedPrice)};
}

// --- Purchases -------------------------------------------------------------------------------------------

void IAPManager::PurchaseProduct(const std::string& productId, Action onSuccess, Action onFailed) {
    if (purchaseInProgress_) {
        // The store answers one purchase at a time; its answer must reach the request that is waiting for it.
        spdlog::warn("Purchase of '{}' refused: the purchase of '{}' is in progress", productId, *purchaseInProgress_);
        // Only the refused caller's own action runs. The parked actions and id belong to the
        // earlier request and stay untouched, as does its loading view.
        if (onFailed) onFailed();
        StoreNeighbours::ShowToast(CANCELLED_TOAST);
        return;
    }
    StoreNeighbours::ShowInGameLoading(CONNECTING_TEXT);
    successAction = std::move(onSuccess);
    failedAction = std::move(onFailed);
    // Set before any of the checks below, because FailPurchase works on the parked state, and
    // before InitiatePurchase, because the store's answer is recognised by this id.
    purchaseInProgress_ = productId;
    if (!IsInitialized()) {
        // Starts the store for a later attempt. This request fails straight away whatever the
        // start brings, so the player is not left behind the loading view.
        InitializePurchasing();
        FailPurchase();
        return;
    }
    const Product* product = Store::Get().FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        spdlog::warn("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        FailPurchase();
        return;
    }
    spdlog::info("Purchasing product asynchronously: '{}'", productId);
    // The result comes back through ProcessPurchase or OnPurchaseFailed, which release the parked
    // request.
    Store::Get().InitiatePurchase(productId);
}

void IAPManager::FailPurchase() {
    // Cleared first: the failure action may start the next purchase.
    Action failed = std::exchange(failedAction, {});
    // Dropped along with the failure action, so a later completion cannot run the success action
    // of a request that has already failed.
    successAction = {};
    purchaseInProgress_.reset();
    StoreNeighbours::HideInGameLoading();
    // A request made without a failure action ends silently, with no toast either.
    if (!failed) return;
    failed();
    StoreNeighbours::ShowToast(CANCELLED_TOAST);
}

void IAPManager::OnPurchaseFailed(const platform::store::PurchaseFailure& failure) {
    spdlog::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", failure.productId,
                 platform::store::PurchaseFailureReasonName(failure.reason));
    // An empty optional equals no string, so this also catches a failure that arrives while
    // nothing is in progress. Going on would fail a request for another product.
    if (purchaseInProgress_ != failure.productId) {
        spdlog::warn("No purchase of '{}' waits for this failure", failure.productId);
        return;
    }
    FailPurchase();
}

platform::store::PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    // True as well when nothing is in progress, which is the case for a purchase the store offers
    // again at start-up.
    if (purchaseInProgress_ != product.definition.id) {
        // Answering Complete lets the store forget it, which is the confirmation.
        return GrantFromContent(product) ? platform::store::PurchaseProcessingResult::Complete
                                         : platform::store::PurchaseProcessingResult::Pending;
    }
    // Both actions are moved out and the id cleared before either can run, so an action that buys
    // again is not refused as busy and the actions it parks are not overwritten.
    Action success = std::exchange(successAction, {});
    Action failed = std::exchange(failedAction, {});
    purchaseInProgress_.reset();
    // For a product with a claim, the claim gives the rewards and the success action must only
    // show them; without one, the success action is what grants. Giving rewards in both places
    // would pay twice.
    if (auto claim = Claims().find(product.definition.id); claim != Claims().end() && !claim->second(product)) {
        // The owner cannot give it now: the store keeps it, and the asking view is told it did not go through.
        StoreNeighbours::HideInGameLoading();
        if (failed) failed();
        return platform::store::PurchaseProcessingResult::Pending;
    }
    if (success) success();
    StoreNeighbours::HideInGameLoading();
    // Reached only after the grant, so a purchase left Pending is not counted until it is really
    // given.
    CountAndReport(product);
    return platform::store::PurchaseProcessingResult::Complete;
}

void IAPManager::CountAndReport(const Product& product) {
    SetIAPPurchaseCount(IAPPurchaseCount() + 1);
    services::AdjustAnalytics::TrackIAPTotalEvent(static_cast<float>(product.metadata.localizedPrice),
                                                  product.metadata.isoCurrencyCode, product.receipt);
    SendPurchaseReport(product);
}

// Answers true only once the rewards are given, since both callers take that as leave to let the
// store forget the purchase. Each check that can refuse stands before the rewards it guards.
bool IAPManager::GrantFromContent(const Product& product) {
    const std::string& id = product.definition.id;
    const std::string token = platform::store::TokenTail(product.transactionId);
    if (auto claim = Claims().find(id); claim != Claims().end()) {
        const auto* data = frame::DataManager::Instance();
        // The claim is called last, after the player data is known to be loaded, because a
        // purchase offered again at start-up can arrive before it.
        if (!data || !data->IsLoaded() || !claim->second(product)) {
            spdlog::warn("A completed purchase of '{}' (token {}) cannot be claimed now; it stays with the store", id, token);
            return false;
        }
        spdlog::info("Granted the completed purchase of '{}' (token {}) that no purchase was waiting for, by its claim",
                     id, token);
        CountAndReport(product);
        return true;
    }
    const RewardList* rewards = productContents.Find(id);
    if (!rewards) {
        spdlog::warn("A completed purchase of '{}' (token {}) has no purchase waiting for it and no content this game "
                     "can grant; it stays with the store", id, token);
        return false;
    }
    const auto* data = frame::DataManager::Instance();
    if (!data || !data->IsLoaded()) {
        spdlog::warn("A completed purchase of '{}' (token {}) arrived before the player data; it stays with the store",
                     id, token);
        return false;
    }
    // Unknown content and unloaded data have been ruled out by now, so the content is not begun
    // and then refused by those checks.
    for (const auto& reward : *rewards) reward->GiveReward();
    spdlog::info("Granted the completed purchase of '{}' (token {}) that no purchase was waiting for, from its content",
                 id, token);
    CountAndReport(product);
    return true;
}

// Shared by all managers and built on first use, so an owner can register a claim before a manager
// exists and the claim outlasts any one of them.
std::unordered_map<std::string, IAPManager::Claim>& IAPManager::Claims() {
    static std::unordered_map<std::string, Claim> claims;
    return claims;
}

void IAPManager::SetClaim(const std::string& productId, Claim claim) { Claims()[productId] = std::move(claim); }
void IAPManager::ClearClaim(const std::string& productId) { Claims().erase(productId); }

std::vector<Product> IAPManager::PendingPurchases() const {
    std::vector<Product> pending;
    if (!IsInitialized()) return pending;
    for (auto& product : Store::Get().Products())
        if (product.hasReceipt) pending.push_back(std::move(product));
    return pending;
}

bool IAPManager::GrantPendingPurchase(const std::string& productId) {
    const Product* listed = IsInitialized() ? Store::Get().FindProduct(productId) : nullptr;
    // A receipt marks a purchase that is completed but not yet confirmed; a product that is merely
    // listed for sale has none.
    if (!listed || !listed->hasReceipt) {
        spdlog::warn("No pending purchase of '{}' to grant", productId);
        return false;
    }
    // A copy: confirming clears the store's receipt of it.
    const Product product = *listed;
    if (!GrantFromContent(product)) return false;
    // Confirmed after the grant: in the other order, a stop between the two steps would lose a
    // paid purchase.
    Store::Get().ConfirmPendingPurchase(product);
    return true;
}

// --- Purchase report -------------------------------------------------------------------------------------

IAPManager::PurchaseReceipt IAPManager::ReadReceipt(const Product& product) {
    // Both ids start as the store's transaction id, and only a readable order id replaces the
    // first. With transaction id T9 and order id A1 the result holds A1 and T9; if any level of
    // the receipt cannot be read, it holds T9 twice.
    PurchaseReceipt receipt{product.definition.id, product.transactionId, product.transactionId};
    const platform::Json outer = platform::ParseJson(product.receipt).value_or(platform::Json());
    const auto payload = ObjectInText(outer, "Payload");
    const auto purchase = payload ? ObjectInText(*payload, "json") : std::nullopt;
    if (!purchase) return receipt;
    const auto orderId = purchase->find("orderId");
    // An empty order id is passed over, so it cannot wipe out the transaction id already in place.
    if (orderId != purchase->end() && orderId->is_string() && !orderId->get<std::string>().empty())
        receipt.transactionId = orderId->get<std::string>();
    return receipt;
}

std::string IAPManager::ReportId(const std::string& transactionId, platform::DateTime local) {
    return transactionId + ReportSuffix(local);
}

void IAPManager::SendPurchaseReport(const Product& product) {
    const PurchaseReceipt receipt = ReadReceipt(product);
    spdlog::info("CheckS2s productId:  {}", receipt.productId);
    spdlog::info("CheckS2s purchaseToken:  {}", platform::store::TokenTail(receipt.purchaseToken));
    // Empty only when the receipt gave no order id and the product has no transaction id. The
    // purchase has been counted by then; just the reports below are left out.
    if (receipt.transactionId.empty()) {
        spdlog::warn("CheckS2s transactionId is Null");
        return;
    }
    // Read once, so the report id that is sent and the one written to the log carry the same time.
    const platform::DateTime local = platform::Platform::Clock().LocalNow();
    const std::string reportId = ReportId(receipt.transactionId, local);
    const float price = static_cast<float>(product.metadata.localizedPrice);
    services::AdjustAnalytics::TrackIAPTotalEvent(price, product.metadata.isoCurrencyCode, reportId);
    services::AdjustAnalytics::TrackIAPTotalEventS2S(product, reportId);
    // Without an order id the report id starts with the purchase token, which stays out of the log.
    const bool tokenInId = receipt.transactionId == receipt.purchaseToken;
    spdlog::info("CheckS2s transactionId:  {}",
                 tokenInId ? platform::store::TokenTail(receipt.transactionId) + ReportSuffix(local) : reportId);
}

// --- Counting and restore --------------------------------------------------------------------------------

int IAPManager::IAPPurchaseCount() { return platform::Platform::KeyValues().GetInt(IAP_PURCHASE_COUNT, 0); }

void IAPManager::SetIAPPurchaseCount(int count) { platform::Platform::KeyValues().SetInt(IAP_PURCHASE_COUNT, count); }

// Only writes a log line in either case; no purchase is granted or changed here.
void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        spdlog::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Consumables leave nothing to restore; only the phone stores of another maker restore transactions.
    spdlog::info("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

}  // namespace dunmere::economy
