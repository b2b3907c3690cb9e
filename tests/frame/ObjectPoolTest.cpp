/*
 * Checks that the object pool hands out prepared copies, takes them back and makes new ones when
 * it runs dry. A counting component shows how many copies were really woken, which tells reuse
 * apart from fresh construction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "frame/util/ObjectPool.hpp"

using namespace dunmere;

namespace {

struct Counter : engine::Component {
    // Static, so it counts over all copies and has to be set to zero at the start of a test.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
    bool WantsUpdate() const override { return false; }
};

frame::ObjectTemplatePtr CoinTemplate() {
    // The pool calls this builder whenever it needs another copy; the copy is made as a child of
    // the parent it is given.
    return std::make_shared<frame::ObjectTemplate>(frame::ObjectTemplate{"Coin", [](engine::GameObject& parent) {
        engine::GameObject* g = parent.CreateChild("Coin");
        g->AddComponent<Counter>();
        return g;
    }});
}

TEST(ObjectPool, CopiesAreReusedOldestFirstAndWaitSwitchedOff) {
    engine::World world;
    Counter::awakes = 0;
    frame::ObjectPool* pool = frame::ObjectPool::Get();
    ASSERT_NE(pool, nullptr);
    auto coin = CoinTemplate();
    pool->CreatePool(coin, 2);
    pool->CreatePool(coin, 5);  // a second pool of one template changes nothing
    EXPECT_EQ(pool->IdleCount(coin), 2u);
    EXPECT_EQ(Counter::awakes, 0);  // idle copies are made switched off

    engine::GameObject* parent = world.PersistentScene().CreateGameObject("Flights");
    engine::GameObject* a = pool->Spawn(coin, parent, {1, 2, 0}, 90);
    engine::GameObject* b = pool->Spawn(coin, parent, {3, 4, 0});
    engine::GameObject* c = pool->Spawn(coin, parent, {5, 6, 0});  // the pool is dry: a new copy
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->transform().localPosition, engine::Vec3(1, 2, 0));
    EXPECT_EQ(a->transform().localRotation, 90);
    EXPECT_EQ(pool->IdleCount(coin), 0u);

    // Returned in the order b, a, which is the order in which they come out again below.
    pool->Recycle(b);
    pool->Recycle(a);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(pool->IdleCount(coin), 2u);
    EXPECT_EQ(pool->Spawn(coin, parent, {}), b);  // oldest idle first
    EXPECT_EQ(pool->Spawn(coin, parent, {}), a);
    // Two prepared copies and one made when the pool was dry. Spawning a recycled copy does not
    // wake it a second time.
    EXPECT_EQ(Counter::awakes, 3);  // three copies were ever made and woken

    engine::GameObject* stranger = world.PersistentScene().CreateGameObject("Stranger");
    // The reference turns empty when its object is destroyed, so the result can be tested without
    // touching the old pointer.
    engine::Ref<engine::GameObject> strangerRef(stranger);
    pool->Recycle(stranger);  // not a pooled copy: destroyed
    EXPECT_FALSE(strangerRef);
}

}  // namespace
