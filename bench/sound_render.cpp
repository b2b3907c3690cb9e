// What a sound costs the first time it plays: the synthesiser renders its design then (the mixer keeps the
// result). An effect is rendered on the frame of its first play, a tune when its scene's music starts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/SoundSynth.hpp"
#include "frame/SoundManager.hpp"

using namespace dunmere;

namespace {

const std::vector<frame::FmodSoundEvent>& Table() {
    static const auto table = frame::SoundManager::LoadSoundTable(frame::SoundManager::SOUND_TABLE);
    return table;
}

const frame::FmodSoundEvent& EventNamed(const std::string& name) {
    for (const auto& e : Table())
        if (e.eventName == name) return e;
    std::abort();
}

void BM_RenderEffect(benchmark::State& state, const char* name) {
    const auto& design = *EventNamed(name).design;
    for (auto _ : state) benchmark::DoNotOptimize(engine::RenderDesign(design));
}
BENCHMARK_CAPTURE(BM_RenderEffect, ButtonClick, "event:/SFX/ButtonClick")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderEffect, LevelUp, "event:/SFX/LevelUp")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderEffect, MusicGameplay, "event:/Music/Gameplay")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderEffect, MusicMeta, "event:/Music/Meta")->Unit(benchmark::kMillisecond);

// Reading the sound table with every design file, as the boot scene does.
void BM_LoadSoundTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(frame::SoundManager::LoadSoundTable(frame::SoundManager::SOUND_TABLE));
}
BENCHMARK(BM_LoadSoundTable)->Unit(benchmark::kMillisecond);

}  // namespace
