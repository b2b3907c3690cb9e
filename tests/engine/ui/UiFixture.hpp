// A tiny UI world for the toolkit's tests: a screen of 1000 x 2000 pixels, one overlay canvas at scale 1
// (so canvas units are screen pixels), helpers to make boxes and to tap and drag.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace dunmere::engine::ui::testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Input::Reset();
        Time::Reset();
        Screen::SetSize(1000, 2000);
        canvasObject = CreateUIObject(world.PersistentScene(), "Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }
    ~UiTest() override { Input::Reset(); }

    // A box anchored at the parent's lower-left corner, with its pivot there too.
    GameObject* Box(GameObject* parent, const std::string& name, Rect r, bool image = true) {
        GameObject* go = CreateUIObject(parent, name);
        auto& rt = *RectTransform::Of(*go);
        rt.SetPivot({0, 0});
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({r.width, r.height});
        rt.SetAnchoredPosition({r.x, r.y});
        if (image) go->AddComponent<Image>();
        return go;
    }
    static RectTransform& RT(GameObject* go) { return *RectTransform::Of(*go); }

    void Step(int n = 1) { world.StepFrames(n); }
    void Down(Vec2 p, int id = 0) { Input::FeedPointerDown(id, p), Step(); }
    void Move(Vec2 p, int id = 0) { Input::FeedPointerMove(id, p), Step(); }
    void Up(Vec2 p, int id = 0) { Input::FeedPointerUp(id, p), Step(); }
    void Tap(Vec2 p, int id = 0) { Down(p, id), Up(p, id); }

    DrawList Draw() {
        DrawList list;
        Renderer::BuildFrame(list);
        return list;
    }

    World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace dunmere::engine::ui::testing
