#include "economy/IAPManager.hpp"

#include <spdlog/spdlog.h>

namespace dunmere::economy {

void IAPManager::PurchaseProduct(const std::string& productId, std::function<void()> /*success*/,
                                 std::function<void()> fail) {
    spdlog::info("Purchase of '{}' refused: the store is not open yet", productId);
    if (fail) fail();
}

}  // namespace dunmere::economy
