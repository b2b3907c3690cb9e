/*
 * Keeps the one store behind a function-local shared pointer that the four static methods go
 * through. Shared() fills it whenever it is empty, so the first Get() after Reset() or
 * Set(nullptr) makes a fresh LocalStore.
 */
#include "platform/store/Store.hpp"

#include "platform/Platform.hpp"
#include "platform/store/LocalStore.hpp"

namespace dunmere::platform::store {

namespace {
std::shared_ptr<Store>& Installed() {
    static std::shared_ptr<Store> store;
    return store;
}
}  // namespace

Store& Store::Get() { return *Shared(); }

std::shared_ptr<Store> Store::Shared() {
    // A reference, not a copy: the assignment below has to fill the holder itself, or each call
    // would make another store.
    auto& store = Installed();
    if (!store) {
        StoreSettings settings;
        store = std::make_shared<LocalStore>(settings, ProductCatalogue::FromFile(Platform::Paths().ContentFile(settings.catalogue)));
    }
    return store;
}

void Store::Set(std::shared_ptr<Store> store) { Installed() = std::move(store); }

void Store::Reset() { Installed().reset(); }

}  // namespace dunmere::platform::store
