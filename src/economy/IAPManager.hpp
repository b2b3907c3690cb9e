// IAPManager buys store products. Until the store is built its package counts as initialised at once,
// and every purchase is refused.
#pragma once

#include <functional>
#include <string>

#include "frame/Manager.hpp"

namespace dunmere::economy {

class IAPManager : public frame::Manager<IAPManager> {
public:
    void PurchaseProduct(const std::string& productId, std::function<void()> success, std::function<void()> fail);

protected:
    void OnManagerAwake() override { OnLoadingDone(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::economy
