// A small world for the order generators: an order manager (no strip, no board) whose generators and
// customers a test sets up, and the fresh player data they save into.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderBoard.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::orders::fakes {

inline board::ItemId Item(int category, int tier) { return {category, tier}; }

class OrdersWorld {
public:
    OrdersWorld();

    template <typename G> G& Add(std::unique_ptr<G> generator) {
        G& made = *generator;
        manager->orderGenerators.push_back(std::move(generator));
        return made;
    }
    void Customers(const std::vector<CharacterId>& customers) {
        for (CharacterId c : customers) manager->customerUnlockDatas[c] = 0;
    }
    // The board screen loads: the generators start in their order.
    void Start();
    // The open order that wants these items (the first one).
    OrderPtr Wanting(const std::vector<board::ItemId>& items) const {
        for (const auto& order : manager->Orders())
            if (order->OrderData().orderItems == items) return order;
        return nullptr;
    }
    OrderPtr At(size_t i) const { return manager->Orders().at(i); }
    frame::GameplayData& Gameplay() { return frame::DataManager::GameplayData(); }
    void Step(int frames = 1) { world_.StepFrames(frames); }

    OrderManager* manager = nullptr;

private:
    engine::World world_;
    engine::GameObject* object_ = nullptr;
};

}  // namespace dunmere::orders::fakes
