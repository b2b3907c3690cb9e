#include "orders/BaseOrderGenerator.hpp"

#include "orders/OrderServices.hpp"

namespace dunmere::orders {

void BaseOrderGenerator::Init(OrderManager& manager) {
    manager_ = &manager;
    isGeneratorLocked_ = IsLocked(services::PlayerLevelValue());
    if (!isGeneratorLocked_) OnInit();
}

}  // namespace dunmere::orders
