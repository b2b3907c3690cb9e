/*
 * Checks that taps reach 2D colliders through the same pointer events as UI elements, and that UI
 * lying over them takes the tap first. Two colliders share the screen centre, a UI strip covers
 * the lower half, and a click recorder on each logs the name of the object that was hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "World2DFixture.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/Physics2DRaycaster.hpp"

namespace dunmere::engine::world2d::testing {
namespace {

// Recorders are created by AddComponent without arguments, so they find the log through this
// pointer. It must be set before the first click, as the handler uses it unchecked.
std::vector<std::string>* gClicks = nullptr;

class ClickRecorder : public Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData&) override { gClicks->push_back(name()); }

protected:
    bool WantsUpdate() const override { return false; }
};

TEST_F(World2DTest, PointerEventsReachCollidersBelowTheUi) {
    std::vector<std::string> clicks;
    gClicks = &clicks;
    Input::Reset();
    cameraObject->AddComponent<Physics2DRaycaster>();
    for (const char* name : {"cell", "item"}) {  // the item lies on the cell, later in the tree: on top
        GameObject* g = Object(name);
        g->AddComponent<BoxCollider2D>();
        g->AddComponent<ClickRecorder>();
    }
    // A button strip over the lower half of the screen.
    GameObject* canvasObject = ui::CreateUIObject(scene(), "Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::GraphicRaycaster>();
    GameObject* strip = ui::CreateUIObject(canvasObject, "strip");
    auto& rt = *ui::RectTransform::Of(*strip);
    rt.SetAnchors({0, 0}, {1, 0.5f});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    strip->AddComponent<ui::Image>();
    strip->AddComponent<ClickRecorder>();

    // Press and release fall in separate frames, so each is handled on its own.
    auto tap = [&](Vec2 p) {
        Input::FeedPointerDown(0, p);
        world.StepFrames(1);
        Input::FeedPointerUp(0, p);
        world.StepFrames(1);
    };
    tap({270, 480 + 20});  // world (0, 0.2): above the strip
    tap({270, 480 - 20});  // covered by the strip
    tap({270 + 200, 480 + 20});  // no collider there
    // One name per tap that hit: the cell under the item gets nothing, and the third tap logs
    // nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"item", "strip"}));
    Input::Reset();
    // The log is a local of this test, so the pointer is cleared before it goes away.
    gClicks = nullptr;
}

}  // namespace
}  // namespace dunmere::engine::world2d::testing
