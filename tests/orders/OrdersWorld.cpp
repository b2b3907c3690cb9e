/*
 * Builds an inactive order manager over reset player data, so that a test can add generators and
 * customers before Start activates it and runs StartUp.
 */
#include "orders/OrdersWorld.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"

namespace dunmere::orders::fakes {

OrdersWorld::OrdersWorld() {
    frame::DataManager::PlayerData() = frame::PlayerData{};
    object_ = world_.PersistentScene().CreateGameObject("OrderManager");
    object_->SetActive(false);
    manager = &object_->AddComponent<OrderManager>();
}

void OrdersWorld::Start() {
    object_->SetActive(true);
    manager->StartUp();
}

}  // namespace dunmere::orders::fakes
