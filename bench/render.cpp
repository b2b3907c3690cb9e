// Cost of one full portrait frame (1080 x 1920) drawn by SDL's software renderer: a board's worth of
// tiles with emoji, sliced panels, rotated sprites and a hundred texts. Reported, not asserted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Render.hpp"
#include "engine/sdl/OffscreenRenderer.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::sdl;

namespace {

// Builds one draw list up front, which the benchmark then draws repeatedly, so only drawing is
// timed. Commands are appended back to front: each tile before its emoji, each panel before its
// text, and all the panels over the tiles.
DrawList FullFrame(int sprites, int texts) {
    static const char* Emoji[] = {"🍎", "🍐", "🍋", "🌸", "🪵", "🧱", "💎", "⭐", "🎁", "🔑"};
    DrawList list;
    for (int i = 0; i < sprites; ++i) {
        // Seven columns by twelve rows fill the frame, then wrap: i = 100 gives column 2, row 14 %
        // 12 = 2, so (315, 400). Sprites past the first 84 therefore overdraw earlier ones.
        const float x = float((i % 7) * 150 + 15), y = float((i / 7) % 12 * 150 + 100);
        DrawCommand tile;
        tile.sprite = "tile";
        tile.dst = {x, y, 140, 140};
        tile.color = {0.4f + 0.05f * float(i % 10), 0.6f, 0.9f, 1};
        list.commands.push_back(tile);
        DrawCommand item;
        item.sprite = std::string("emoji:") + Emoji[i % 10];
        item.dst = {x + 20, y + 20, 100, 100};
        // With ten emoji and four angles, 20 different pairs occur before they repeat.
        item.rotation = float(i % 4) * 5;
        list.commands.push_back(item);
    }
    for (int i = 0; i < texts; ++i) {
        DrawCommand panel;
        panel.sprite = "panel";
        panel.imageType = ImageType::Sliced;
        for (float& b : panel.sliceBorder) b = 16;
        // i / 4 is integer division, giving the row. 100 texts end at 24 * 75 + 10 + 60 = 1870; a
        // 26th row would cross the bottom edge at 1920.
        panel.dst = {float(i % 4) * 270 + 10, float(i / 4) * 75 + 10, 250, 60};
        list.commands.push_back(panel);
        DrawCommand text;
        text.kind = DrawKind::Text;
        text.text = "Order <color=#FFD700>" + std::to_string(i) + "</color> ready 🎉";
        text.dst = panel.dst;
        text.fontSize = 28;
        text.color = Color::Black();
        list.commands.push_back(text);
    }
    return list;
}

void SoftwareFrame(benchmark::State& state) {
    // Set before any SDL object exists; the final 0 keeps a driver already chosen in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto assets = std::make_shared<SdlAssetProvider>(DUNMERE_CONTENT_DIR);
    OffscreenRenderer target(1080, 1920, assets);
    const DrawList list = FullFrame(int(state.range(0)), int(state.range(1)));
    target.Draw(list);  // the first frame fills the caches
    for (auto _ : state) {
        target.Draw(list);
        benchmark::DoNotOptimize(target.PixelAt(540, 960));
    }
    // Two commands per sprite and two per text: 800 for {300, 100}, 1400 for {600, 100}.
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(SoftwareFrame)->Args({300, 100})->Args({600, 100})->Unit(benchmark::kMillisecond);

}  // namespace
