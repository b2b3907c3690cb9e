// IAPManager buys store products. Until the store is built its package counts as initialised at once,
// and every purchase is refused.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "frame/Manager.hpp"

namespace dunmere::economy {

class IAPManager : public frame::Manager<IAPManager> {
public:
    // Virtual so that tests can stand in a store.
    virtual void PurchaseProduct(const std::string& productId, std::function<void()> success, std::function<void()> fail);
    // The product's ISO currency code and price text; ("USD", "0.01") while the store does not list it.
    virtual std::pair<std::string, std::string> GetLocalPrice(const std::string& productId) const;

protected:
    void OnManagerAwake() override { OnLoadingDone(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::economy
