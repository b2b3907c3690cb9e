// Cost of the tween step with many running tweens, and of a pooled object dropping its tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/motion/DelayedCall.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/motion/TweenSystem.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::motion;

namespace {

// One frame with n objects, each scaling forever and moving back and forth.
void BM_TweenFrame(benchmark::State& state) {
    World world;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform& t = world.PersistentScene().CreateGameObject("o")->transform();
        Tween::Scale(t, 2.f, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        Tween::LocalMoveX(t, 5, 0.7f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["tweens"] = double(TweenSystem::Current().activeCount());
}
BENCHMARK(BM_TweenFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// An item leaving for the pool with a few tweens and a delayed call on it, among many others.
void BM_KillByTarget(benchmark::State& state) {
    World world;
    std::vector<Transform*> items;
    for (int i = 0; i < 2000; ++i) {
        items.push_back(&world.PersistentScene().CreateGameObject("item")->transform());
        Tween::Scale(*items.back(), 2.f, 100).SetLoops(-1);
    }
    size_t next = 0;
    for (auto _ : state) {
        Transform& t = *items[next++ % items.size()];
        Tween::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.3f);
        Tween::LocalMove(t, {1, 1, 0}, 0.4f);
        DelayedCall(t, 1, [] {});
        benchmark::DoNotOptimize(Tween::Kill(&t));
    }
}
BENCHMARK(BM_KillByTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
