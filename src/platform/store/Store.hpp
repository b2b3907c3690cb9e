// The in-app purchase store as the game uses it: start-up with the game's products, prices, one purchase at a
// time answered by callback, confirmation of pending purchases and restore; Store::Get() finds the one in use.
//
// Callback order (each on the main thread, from Update, in a later frame than the call that caused it):
//   Initialize        -> onInitialized, then onPurchaseCompleted for every purchase an earlier launch left
//                        unconfirmed | onInitializeFailed(NoProductsAvailable) when none of the products sells
//   InitiatePurchase  -> onPurchaseCompleted (the player bought it) | onPurchaseFailed(reason)
//   RestoreTransactions -> its callback (consumables have nothing to restore)
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreTypes.hpp"

namespace dunmere::platform::store {

class Store {
public:
    virtual ~Store() = default;

    // Lists the products and starts the store; a later call starts it again with the new callbacks.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) = 0;
    virtual bool IsInitialized() const = 0;
    // A defined product (available or not), or null for an id the game never defined. Valid until the next
    // Initialize.
    virtual const Product* FindProduct(std::string_view productId) const = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // The game has granted a purchase it answered Pending: the store forgets it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    virtual void RestoreTransactions(std::function<void(bool ok, const std::string& message)> done) = 0;
    // The store's main-thread pump: delivers the callbacks that are due. The engine calls it once a frame.
    virtual void Update() = 0;

    // --- Where the game finds the store --------------------------------------------------------------
    // Made on first use: a LocalStore with the default settings and the catalogue from the content folder.
    // The app installs one with the settings of its configuration file (StoreSettings::FromJson). Main thread.
    static Store& Get();
    // The same store, for holders that must notice when it is replaced (the screens hold it weakly).
    static std::shared_ptr<Store> Shared();
    static void Set(std::shared_ptr<Store> store);
    static void Reset();
};

}  // namespace dunmere::platform::store
