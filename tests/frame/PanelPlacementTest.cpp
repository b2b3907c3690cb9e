/*
 * Checks that a panel placed at a screen point is pushed back inside the canvas, with its padding
 * kept, when the point lies too close to an edge.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/util/Extension.hpp"

using namespace dunmere;
using namespace dunmere::engine;

namespace {

TEST(PanelPlacement, PanelsStayInsideTheSafeAreaWithTheirPadding) {
    World world;
    Screen::SetSize(540, 960);
    GameObject* root = world.PersistentScene().CreateGameObject("Canvas");
    root->UseTransform<ui::RectTransform>();
    auto& canvas = root->AddComponent<ui::Canvas>();
    auto& parent = *ui::RectTransform::Of(*root);
    parent.SetSizeDelta({540, 960});
    GameObject* panelObject = ui::CreateUIObject(root, "Panel");
    auto& panel = *ui::RectTransform::Of(*panelObject);
    panel.SetSizeDelta({200, 100});
    world.Step(0.016);

    struct Row {
        Vec2 screen;
        Vec2 expected;  // local to the canvas centre
    };
    // Screen points count from the bottom-left corner, results from the centre. For x = 530 the
    // plain result is 530 - 270 = 260, but the panel may go no further than 270 - 100 - 10 = 160.
    // Vertically the limit is 480 - 50 - 10 = 420.
    for (const Row& row : {Row{{270, 480}, {0, 0}}, Row{{530, 480}, {160, 0}}, Row{{0, 0}, {-160, -420}},
                           Row{{540, 960}, {160, 420}}}) {
        frame::Extension::SetPosition(panel, row.screen, parent, canvas, 10);
        EXPECT_NEAR(panel.localPosition.x, row.expected.x, 0.5f) << row.screen.x << "," << row.screen.y;
        EXPECT_NEAR(panel.localPosition.y, row.expected.y, 0.5f) << row.screen.x << "," << row.screen.y;
    }
    EXPECT_EQ(frame::Extension::GetGameViewSize(), Vec2(540, 960));
}

}  // namespace
