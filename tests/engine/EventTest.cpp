/*
 * Registers listeners on the engine's event lists, invokes the lists and compares what the
 * listeners wrote into a vector. The cases cover repeated registration, a listener that changes
 * the list while it is being walked, and an owner destroyed before its turn. Listeners are
 * identified by owner and method, by a string key, or by both an owner and a key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"

using namespace dunmere::engine;

namespace {

struct Listener : Component {
    std::vector<int>* seen = nullptr;
    void OnValue(int v) { seen->push_back(v); }
    bool WantsUpdate() const override { return false; }
};

TEST(EventLists, RegisteringTwiceHasNoEffectUnlessTheListKeepsDuplicates) {
    World world;
    auto& l = world.PersistentScene().CreateGameObject("l")->AddComponent<Listener>();
    std::vector<int> seen;
    l.seen = &seen;

    Event<int> once;
    once.Register(&l, &Listener::OnValue);
    once.Register(&l, &Listener::OnValue);
    // The first registration under a key stands: Invoke(1) records 1 * 10, and the later callback
    // that would record 100 is not kept.
    once.Register("key", [&](int v) { seen.push_back(v * 10); });
    once.Register("key", [&](int v) { seen.push_back(v * 100); });
    once.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));

    seen.clear();
    DuplicateEvent<int> dups;
    dups.Register(&l, &Listener::OnValue);
    dups.Register(&l, &Listener::OnValue);
    dups.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    dups.Unregister(&l, &Listener::OnValue);  // removes one registration
    seen.clear();
    dups.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(EventLists, CopyWalkAndInPlaceWalkTreatChangesDuringTheWalkDifferently) {
    std::vector<std::string> order;
    Event<> copy;
    InPlaceEvent<> inPlace;
    // Generic over the list type, so both kinds of list get the same listeners and differ only in
    // how they walk.
    auto wire = [&](auto& ev) {
        ev.Register("a", [&] {
            order.push_back("a");
            ev.Unregister("b");
            ev.Register("c", [&] { order.push_back("c"); });
        });
        ev.Register("b", [&] { order.push_back("b"); });
    };
    wire(copy);
    copy.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));  // the copy is taken when the walk starts
    order.clear();
    // The first walk left a and c. This time a registers c again under the key it already has,
    // which adds nothing, so c is recorded once.
    copy.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));

    order.clear();
    wire(inPlace);
    inPlace.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));  // b removed at once, c added and reached
}

TEST(EventLists, AListenerWhoseOwnerDiesDuringTheWalkIsNotCalled) {
    World world;
    auto& first = world.PersistentScene().CreateGameObject("first")->AddComponent<Listener>();
    auto& second = world.PersistentScene().CreateGameObject("second")->AddComponent<Listener>();
    std::vector<int> seen;
    first.seen = second.seen = &seen;
    Event<int> ev;
    // Owned by first and registered ahead of second's listener, so second is already destroyed
    // when the walk reaches it.
    ev.Register(&first, "kill", [&](int) { second.gameObject().Destroy(); });
    ev.Register(&second, &Listener::OnValue);
    ev.Invoke(7);
    EXPECT_TRUE(seen.empty());
    world.Step(0.016);
    EXPECT_EQ(ev.Count(), 1u);
}

}  // namespace
