#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardProbe.hpp"
#include "board/BoardManager.hpp"
#include "board/ui/BoardScreenProbe.hpp"
#include "board/ui/CameraSizeHandler.hpp"
#include "board/ui/GamePlayUIPositionController.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/GameManager.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using engine::ui::RectTransform;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

class BoardScreenLayout : public ::testing::TestWithParam<Shape> {
protected:
    void TearDown() override { engine::Screen::SetSize(540, 960); }
};

engine::Camera& BoardCamera() { return *frame::CameraRefHolder::Instance()->GameCamera(); }

// Screen pixels of a UI object's rectangle: lower-left and upper-right.
std::pair<engine::Vec2, engine::Vec2> ScreenRect(engine::GameObject& g) {
    const auto corners = RectTransform::Of(g)->GetWorldCorners();
    return {BoardCamera().WorldToScreenPoint(corners[0]).XY(), BoardCamera().WorldToScreenPoint(corners[2]).XY()};
}

float ScreenY(const engine::Transform& t) { return BoardCamera().WorldToScreenPoint(t.position()).y; }

TEST_P(BoardScreenLayout, FitsTheWindow) {
    const Shape& shape = GetParam();
    engine::Screen::SetSize(shape.width, shape.height);
    support::LogCapture log;
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    ASSERT_TRUE(game.StepUntil([] { return board::BoardManager::Instance() != nullptr; }));
    game.Step(3);
    engine::Scene& scene = *game.world().GetScene("Gameplay");
    const board::BoardManager& board = *board::BoardManager::Instance();
    const float w = float(shape.width), h = float(shape.height);

    // Every cell is whole on screen.
    const float cellPixels = 0.74f / BoardCamera().UnitsPerPixel();
    for (const board::Cell* cell : board.Cells()) {
        const engine::Vec2 p = board::probe::ScreenPointOf(*cell);
        EXPECT_GE(p.x - cellPixels / 2, -0.5f) << "cell " << cell->cellId.row << "," << cell->cellId.column;
        EXPECT_LE(p.x + cellPixels / 2, w + 0.5f) << "cell " << cell->cellId.row << "," << cell->cellId.column;
        EXPECT_GE(p.y - cellPixels / 2, -0.5f);
        EXPECT_LE(p.y + cellPixels / 2, h + 0.5f);
    }
    // The view stays inside the maximum area, and the sample areas need no report.
    const engine::Transform& maximum = scene.Find("CameraSizeHandler/MaximumGameplayBounds")->transform();
    const engine::Vec3 low = BoardCamera().ScreenToWorldPoint({0, 0, 0}), high = BoardCamera().ScreenToWorldPoint({w, h, 0});
    EXPECT_GE(low.x, maximum.position().x - maximum.localScale.x / 2 - 1e-3f);
    EXPECT_LE(high.x, maximum.position().x + maximum.localScale.x / 2 + 1e-3f);
    EXPECT_GE(low.y, maximum.position().y - maximum.localScale.y / 2 - 1e-3f);
    EXPECT_LE(high.y, maximum.position().y + maximum.localScale.y / 2 + 1e-3f);
    EXPECT_FALSE(log.Has("Camera Position Cannot be Set"));

    // The top part stands on the board's top edge (moved by the shape's offset), the bottom part sits
    // between the board and the bottom of the screen, and both are whole on screen.
    engine::GameObject& top = *scene.Find("GameplayUIManager/GamePlayView/TopPart");
    engine::GameObject& bottom = *scene.Find("GameplayUIManager/GamePlayView/BottomPart");
    const float canvasUnitPixels = top.transform().lossyScale().y / BoardCamera().UnitsPerPixel();
    const float offset = board::ui::GamePlayUIPositionController::AspectRatioOffset(w / h);
    const auto [topLow, topHigh] = ScreenRect(top);
    EXPECT_NEAR(topLow.y, ScreenY(*board.boardTopTransform) + offset * canvasUnitPixels, 0.5f);
    EXPECT_LE(topHigh.y, h);
    EXPECT_GE(topLow.x, 0);
    EXPECT_LE(topHigh.x, w + 0.5f);
    const auto [bottomLow, bottomHigh] = ScreenRect(bottom);
    EXPECT_LE(bottomHigh.y, ScreenY(*board.boardBottomTransform));
    EXPECT_GE(bottomLow.y, 0);
    EXPECT_GE(bottomLow.x, 0);
    EXPECT_LE(bottomHigh.x, w + 0.5f);

    // The buttons keep their size against the board's cells: 190 canvas units against a 0.74 unit cell
    // laid out for 1080 x 1920 with the camera 10 units high, whatever the shape.
    engine::GameObject& town = *scene.Find("GameplayUIManager/GamePlayView/BottomPart/BackButton/Town");
    const auto [townLow, townHigh] = ScreenRect(town);
    const float designed = 190.f / 1920 * 10 / 0.74f;
    EXPECT_NEAR((townHigh.y - townLow.y) / cellPixels, designed, designed * 0.06f);

    // And the button answers a finger where it is drawn.
    ASSERT_TRUE(game.StepUntil(board::probe::Settled));
    game.Tap(town);
    ASSERT_TRUE(game.StepUntil([] { return frame::GameManager::Instance()->gameState == frame::GameState::Meta; }));
}

INSTANTIATE_TEST_SUITE_P(Board, BoardScreenLayout,
                         ::testing::Values(Shape{"Phone9x16", 540, 960}, Shape{"Phone9x20", 432, 960},
                                           Shape{"Phone4x9", 400, 900}, Shape{"TallPhone", 1080, 2400},
                                           Shape{"Phone9x21", 1080, 2520}, Shape{"Tablet3x4", 768, 1024},
                                           Shape{"Desktop16x9", 1280, 720}),
                         support::CaseName{});

TEST(BoardScreenOffset, WideScreensRaiseTheTopPartAndTabletsLowerIt) {
    const struct {
        float ratio, offset;
    } rows[] = {{9.f / 19.5f, 0}, {0.6f, 0}, {0.75f, -10}, {1.3f, -10}, {4.f / 3, 10}, {1.5f, 10}, {16.f / 9, 20}, {2.f, 30}};
    for (const auto& row : rows)
        EXPECT_EQ(board::ui::GamePlayUIPositionController::AspectRatioOffset(row.ratio), row.offset) << row.ratio;
}

}  // namespace
