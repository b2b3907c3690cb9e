#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardProbe.hpp"
#include "board/BoardManager.hpp"
#include "board/ui/BoardScreenProbe.hpp"
#include "board/ui/CameraSizeHandler.hpp"
#include "board/ui/GamePlayUIPositionController.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "economy/ui/TopbarView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "economy/store/LogCapture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/GameManager.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/ScreenLayout.hpp"

using namespace dunmere;
using engine::ui::RectTransform;

namespace {

class BoardScreenLayout : public ::testing::TestWithParam<support::WindowShape> {
protected:
    void TearDown() override { engine::Screen::SetSize(540, 960); }
};

engine::Camera& BoardCamera() { return *frame::CameraRefHolder::Instance()->GameCamera(); }

TEST_P(BoardScreenLayout, FitsTheWindow) {
    const support::WindowShape& shape = GetParam();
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

    // Top to bottom, each apart from the next and all inside the window: the top bar, the top part
    // (order strip and reward stack), the board's cells, the bottom part (info panel and buttons).
    const auto& bar = *frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>();
    engine::GameObject& counters = *bar.gameObject().FindChild("Strip");
    engine::GameObject& countdown = *bar.timerObject.Get();
    const float barLow = std::min(support::ScreenRectOf(counters).y, support::ScreenRectOf(countdown).y);
    engine::GameObject& top = *scene.Find("GameplayUIManager/GamePlayView/TopPart");
    engine::GameObject& bottom = *scene.Find("GameplayUIManager/GamePlayView/BottomPart");
    const engine::Rect topRect = support::ScreenRectOf(top), bottomRect = support::ScreenRectOf(bottom);
    float cellsHigh = -1e9f, cellsLow = 1e9f;
    for (const board::Cell* cell : board.Cells()) {
        cellsHigh = std::max(cellsHigh, board::probe::ScreenPointOf(*cell).y + cellPixels / 2);
        cellsLow = std::min(cellsLow, board::probe::ScreenPointOf(*cell).y - cellPixels / 2);
    }
    EXPECT_LE(barLow, h + 0.5f);
    EXPECT_LE(topRect.yMax(), barLow + 0.5f) << "the top bar covers the strip";
    EXPECT_LE(cellsHigh, topRect.y + 0.5f) << "the strip covers the board";
    EXPECT_LE(bottomRect.yMax(), cellsLow + 0.5f) << "the bottom part covers the board";
    EXPECT_GE(bottomRect.y, -0.5f);
    EXPECT_GE(topRect.x, -0.5f);
    EXPECT_LE(topRect.xMax(), w + 0.5f);
    EXPECT_GE(bottomRect.x, -0.5f);
    EXPECT_LE(bottomRect.xMax(), w + 0.5f);
    // Tall screens put their extra height into the parts: no band wider than a few percent of the
    // window is left above the strip or under the bottom part.
    EXPECT_LE(barLow - topRect.yMax(), 0.04f * h) << "a band above the strip";
    EXPECT_LE(bottomRect.y, 0.04f * h) << "a band under the bottom part";
    // Everything the board screen and the top bar draw lies inside the window, the town button's
    // highlight ring at its largest breath included.
    board::ui::GamePlayView& view = *board::ui::GameplayUIManager::Instance()->GetView<board::ui::GamePlayView>();
    view.DoHighlightFX();
    game.Step(40);
    EXPECT_EQ(support::GraphicsOutsideTheWindow(view.gameObject()), std::vector<std::string>{});
    EXPECT_EQ(support::GraphicsOutsideTheWindow(bar.gameObject()), std::vector<std::string>{});
    const engine::Rect ring = support::ScreenRectOf(*scene.Find("GameplayUIManager/GamePlayView/BottomPart/BackButton/Highlight"));
    EXPECT_GE(ring.x, -0.5f);
    EXPECT_GE(ring.y, -0.5f);
    // A card cut by the strip's end is marked: the strip says that it scrolls.
    const auto& orders = *view.gameOrderViews.Get()->GetComponent<orders::ui::GameOrderViews>();
    const engine::Rect viewport = support::ScreenRectOf(orders.scrollRect.Get()->gameObject());
    const engine::Rect row = support::ScreenRectOf(orders.orderViewParentTransform.Get()->gameObject());
    EXPECT_EQ(scene.Find("GameplayUIManager/GamePlayView/TopPart/OrderStrip/ScrollCue")->activeSelf(),
              row.xMax() > viewport.xMax() + 1);

    // The buttons keep their size against the board's cells: 190 canvas units against a 0.74 unit cell
    // laid out for 1080 x 1920 with the camera 10 units high, whatever the shape.
    engine::GameObject& town = *scene.Find("GameplayUIManager/GamePlayView/BottomPart/BackButton/Town");
    const float designed = 190.f / 1920 * 10 / 0.74f;
    EXPECT_NEAR(support::ScreenRectOf(town).height / cellPixels, designed, designed * 0.06f);

    // And the button answers a finger where it is drawn.
    ASSERT_TRUE(game.StepUntil(board::probe::Settled));
    game.Tap(town);
    ASSERT_TRUE(game.StepUntil([] { return frame::GameManager::Instance()->gameState == frame::GameState::Meta; }));
}

INSTANTIATE_TEST_SUITE_P(Board, BoardScreenLayout, ::testing::ValuesIn(support::WINDOW_SHAPES), support::CaseName{});

TEST(BoardScreenLayoutAfterTheTown, TheTownsVignetteStaysInTheTown) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    const auto& bar = *frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>();
    const engine::GameObject& vignette = *bar.vinietRect.Get();
    EXPECT_FALSE(vignette.activeInHierarchy());
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(game.WalkToTown());
        EXPECT_TRUE(vignette.activeInHierarchy()) << visit;
        frame::GameManager::Instance()->LoadGameplay();
        ASSERT_TRUE(game.StepUntil([] { return board::BoardManager::Instance() != nullptr; }));
        ASSERT_TRUE(game.StepUntilSettled());
        EXPECT_TRUE(bar.IsActive()) << visit;
        EXPECT_FALSE(vignette.activeInHierarchy()) << "back on the board, visit " << visit;
    }
}

TEST(BoardScreenOffset, WideScreensRaiseTheTopPartAndTabletsLowerIt) {
    const struct {
        float ratio, offset;
    } rows[] = {{9.f / 19.5f, 0}, {0.6f, 0}, {0.75f, -10}, {1.3f, -10}, {4.f / 3, 10}, {1.5f, 10}, {16.f / 9, 20}, {2.f, 30}};
    for (const auto& row : rows)
        EXPECT_EQ(board::ui::GamePlayUIPositionController::AspectRatioOffset(row.ratio), row.offset) << row.ratio;
}

}  // namespace
