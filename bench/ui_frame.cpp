// Frame cost of a screen of 300 UI widgets, headless: 100 rows of a vertical list (each an image, a
// text and a button) under a scaled canvas. Reports the cost of a frame when nothing changed and of a
// frame in which one row's text changes (so the list is laid out again).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

using namespace dunmere::engine;
using namespace dunmere::engine::ui;

namespace {

// The world owns the whole widget tree and firstLabel points into it, so the pointer is good only
// while this object lives. Each benchmark builds its own screen, which keeps the text changed in
// one run out of the other.
struct Screen300 {
    World world;
    Text* firstLabel = nullptr;
    Screen300() {
        Screen::SetSize(540, 960);
        GameObject* root = CreateUIObject(world.PersistentScene(), "Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        GameObject* view = CreateUIObject(root, "view");
        RectTransform::Of(*view)->Stretch();
        view->AddComponent<RectMask2D>();
        auto& scroll = view->AddComponent<ScrollRect>();
        GameObject* content = CreateUIObject(view, "content");
        RectTransform& c = *RectTransform::Of(*content);
        // The content spans the view's width but hangs from its top edge, with the pivot there
        // too, so a change of height moves the bottom edge and leaves the first row in place. The
        // rows ask for 100 * 160 + 99 * 10 = 16990 units, far more than the window shows.
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
        auto& list = content->AddComponent<VerticalLayoutGroup>();
        list.spacing = 10;
        list.childForceExpandHeight = false;
        content->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &c;
        for (int i = 0; i < 100; ++i) {
            GameObject* row = CreateUIObject(content, "row");
            row->AddComponent<Image>().SetSprite("row_bg");
            row->AddComponent<LayoutElement>().preferredHeight = 160;
            GameObject* label = CreateUIObject(row, "label");
            RectTransform::Of(*label)->Stretch();
            auto& text = label->AddComponent<Text>();
            text.SetText("Order " + std::to_string(i) + " <color=#FFD700>+50</color>");
            if (i == 0) firstLabel = &text;
            GameObject* button = CreateUIObject(row, "claim");
            button->AddComponent<Image>().SetSprite("button");
            button->AddComponent<Button>();
        }
        // The first layout happens in these untimed frames; otherwise the unchanged-screen figure
        // would include building the list.
        world.StepFrames(2);
    }
    // One measured frame. The step runs before the draw list is built, so a text set just before
    // the call is laid out and drawn within the same measurement.
    void Frame(DrawList& list) {
        world.Step(1.0 / 60);
        Renderer::BuildFrame(list);
    }
};

void BM_UiFrameUnchanged(benchmark::State& state) {
    Screen300 s;
    DrawList list;
    for (auto _ : state) {
        s.Frame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = double(list.commands.size());
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWithRelayout(benchmark::State& state) {
    Screen300 s;
    DrawList list;
    int n = 0;
    for (auto _ : state) {
        // The number runs from 0 to 999 and starts again, so two frames in a row never set the
        // same text and each pass brings a real change. Setting the text is part of the measured
        // time.
        s.firstLabel->SetText("Order " + std::to_string(n++ % 1000) + " changed, and longer");
        s.Frame(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_UiFrameWithRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace
