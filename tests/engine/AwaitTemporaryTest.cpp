// Waits that own state are awaited without anything being freed twice, whatever the compiler does with
// the temporaries of a co_await expression.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"

using namespace dunmere::engine;

namespace {

struct Host : Component {
    bool WantsUpdate() const override { return false; }
};

WaitUntil WaitForCount(int& n, int target) {
    auto label = std::make_shared<std::string>(200, 'x');  // owned state, as a tween's awaitable holds
    return WaitUntil::Owning([&n, target, label] { return ++n >= target && label->size() == 200; });
}

TEST(RoutineWaits, WaitsThatOwnStateAreFreedOnce) {
    World world;
    auto& host = world.PersistentScene().CreateGameObject("host")->AddComponent<Host>();
    int n = 0;
    bool done = false;
    auto run = [&]() -> Routine {
        co_await WaitUntil{[&n] { return ++n > 2; }};
        co_await WaitForCount(n, 5);
        co_await WaitWhile([&n] { return ++n < 8; });
        auto named = WaitUntil::Owning([&n, text = std::string(100, 'y')] { return ++n >= 10 && !text.empty(); });
        co_await named;
        done = true;
    };
    host.StartRoutine(run());
    world.StepFrames(20);
    EXPECT_TRUE(done);
    EXPECT_EQ(n, 10);
}

}  // namespace
