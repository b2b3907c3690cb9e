// Frame cost of the engine, headless: World::Step plus building the frame's DrawList, with 2,000
// active objects with sprites seen by one camera and, in the full case, 300 UI widgets on a scaled
// overlay canvas (the game's busiest scenes stay below this).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace {

using namespace dunmere::engine;
using namespace dunmere::engine::world2d;

constexpr int Sprites = 2000;
constexpr int PerRow = 50;
constexpr int Widgets = 300;
constexpr int PerPanel = 10;  // a panel image with six icons and three labels

struct Scene2D {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<SpriteRenderer*> sprites;

    // Rows of sprites under row parents, as a board keeps its items; every tenth row is a sorting
    // group when asked, and every sprite can carry a collider.
    explicit Scene2D(bool groups, bool ui) {
        Screen::SetSize(1080, 1920);
        SortingLayers::SetOrder({"Background", "Default", "Board", "Items", "Effects"});
        Scene& scene = world->PersistentScene();
        GameObject* cam = scene.CreateGameObject("Main Camera");
        cam->transform().localPosition = {0, 0, -10};
        cam->AddComponent<Camera>().orthographicSize = 25;
        for (int row = 0; row < Sprites / PerRow; ++row) {
            GameObject* parent = scene.CreateGameObject("row " + std::to_string(row));
            parent->transform().localPosition = {-12, -20 + float(row), 0};
            if (groups && row % 10 == 0) parent->AddComponent<SortingGroup>().SetSortingLayerName("Effects");
            for (int i = 0; i < PerRow; ++i) {
                GameObject* g = parent->CreateChild("item");
                g->transform().localPosition = {float(i) * 0.5f, 0, 0};
                g->transform().localRotation = float((i * 7) % 30);
                auto& s = g->AddComponent<SpriteRenderer>();
                s.SetSprite(i % 2 ? "emoji:🍎" : "emoji:🍐");
                s.SetSortingLayerName(i % 3 ? "Items" : "Board");
                s.sortingOrder = i % 4;
                g->AddComponent<BoxCollider2D>();
                sprites.push_back(&s);
            }
        }
        if (ui) AddWidgets(scene);
        world->StepFrames(2);
    }

    void AddWidgets(Scene& scene) {
        GameObject* root = ui::CreateUIObject(scene, "Canvas");
        root->AddComponent<ui::Canvas>();
        root->AddComponent<ui::CanvasScaler>();
        root->AddComponent<ui::GraphicRaycaster>();
        for (int p = 0; p < Widgets / PerPanel; ++p) {
            GameObject* panel = ui::CreateUIObject(root, "panel");
            auto& rt = *ui::RectTransform::Of(*panel);
            rt.SetAnchors({0, 0}, {0, 0});
            rt.SetSizeDelta({300, 150});
            rt.SetAnchoredPosition({float(p % 3) * 350 + 200, float(p / 3) * 180 + 100});
            panel->AddComponent<ui::Image>().SetSprite("panel");
            for (int i = 1; i < PerPanel; ++i) {
                GameObject* w = ui::CreateUIObject(panel, "widget");
                auto& wrt = *ui::RectTransform::Of(*w);
                wrt.SetSizeDelta({40, 40});
                wrt.SetAnchoredPosition({float(i) * 30 - 150, 0});
                if (i <= 6)
                    w->AddComponent<ui::Image>().SetSprite("emoji:⭐");
                else
                    w->AddComponent<ui::Text>().SetText(std::to_string(i * 10));
            }
        }
    }
};

void Frame(benchmark::State& state, bool groups, bool moving, bool ui = false) {
    Scene2D s(groups, ui);
    DrawList list;
    float t = 0;
    for (auto _ : state) {
        if (moving) {
            // A tenth of the items move, as flights and wobbles do.
            t += 1.f / 60;
            for (size_t i = 0; i < s.sprites.size(); i += 10)
                s.sprites[i]->transform().localPosition.y = 0.2f * std::sin(t + float(i));
        }
        s.world->Step(1.0 / 60);
        Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(list.commands.size());
}

void BM_Frame_2000Sprites(benchmark::State& state) { Frame(state, false, false); }
void BM_Frame_2000Sprites_TenthMoving(benchmark::State& state) { Frame(state, false, true); }
void BM_Frame_2000Sprites_SortingGroups(benchmark::State& state) { Frame(state, true, true); }
// The goal of the engine: under 0.5 ms per frame.
void BM_Frame_2000Sprites_300Widgets(benchmark::State& state) { Frame(state, false, true, true); }

}  // namespace

BENCHMARK(BM_Frame_2000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_2000Sprites_TenthMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_2000Sprites_SortingGroups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_2000Sprites_300Widgets)->Unit(benchmark::kMicrosecond);
