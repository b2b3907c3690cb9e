#include "economy/IAPManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::economy {

void IAPManager::PurchaseProduct(const std::string& productId, std::function<void()> /*success*/,
                                 std::function<void()> fail) {
    spdlog::info("Purchase of '{}' refused: the store is not open yet", productId);
    if (fail) fail();
}

std::pair<std::string, std::string> IAPManager::GetLocalPrice(const std::string&) const { return {"USD", "0.01"}; }

}  // namespace dunmere::economy
