#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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
#include "frame/InternetManager.hpp"
#include "frame/ui/BaseView.hpp"
#include "engine/ui/Text.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"
#include "support/OfferPopups.hpp"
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

// Every icon a player can have at once beside the order strip: the gift box with its rewards, the daily
// tasks, a timed offer and both live events (a level 9 player on a day both events run).
class BoardIconsLayout : public ::testing::TestWithParam<support::WindowShape> {
protected:
    void TearDown() override { engine::Screen::SetSize(540, 960); }
};

// The shapes every screen is laid out for, and a 9:21 phone as narrow as the smallest.
std::vector<support::WindowShape> IconWindows() {
    std::vector<support::WindowShape> shapes(std::begin(support::WINDOW_SHAPES), std::end(support::WINDOW_SHAPES));
    shapes.push_back({"NarrowPhone9x21", 540, 1260});
    return shapes;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
}

std::string Describe(const engine::Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + "]";
}

TEST_P(BoardIconsLayout, EveryIconFitsBesideTheBoardAndReads) {
    const support::WindowShape& shape = GetParam();
    engine::Screen::SetSize(shape.width, shape.height);
    const platform::DateTime bothEventsRun(2026, 1, 5, 9, 0, 0);
    support::GameHarness game;
    game.clock().SetUtcNow(bothEventsRun);
    game.http().Respond(frame::InternetManager::defaultNetCheckURL, 200, {{"Date", bothEventsRun.ToHttpDate()}});
    game.store().SetInt("PlayerLevel", 9);
    ASSERT_TRUE(game.BootToBoard());
    // The popups that greet the player (offers, the events' announcements, the daily tasks) are closed.
    for (int i = 0; i < 8 && !frame::ui::BaseView::openView().empty(); ++i) {
        support::CloseOfferPopups();
        const auto open = frame::ui::BaseView::openView();
        for (const auto& view : open)
            if (auto* v = view.Get()) v->Hide();
        game.Step(30);
    }
    game.Step(60);

    const auto& view = *board::ui::GameplayUIManager::Instance()->GetView<board::ui::GamePlayView>();
    const engine::GameObject& panel = *view.rightPanelParent.Get();
    std::vector<const engine::GameObject*> icons;
    std::set<std::string> names;
    for (int i = 0; i < panel.childCount(); ++i)
        if (const engine::GameObject* icon = panel.GetChild(i); icon->activeSelf()) {
            icons.push_back(icon);
            names.insert(icon->name().rfind("Meta ", 0) == 0 ? "offer" : icon->name());
        }
    EXPECT_EQ(names, (std::set<std::string>{"BalloonRiseInGameIcon", "DailyTaskIcon", "RewardRoadInGameIcon", "RewardStack",
                                            "offer"}));

    const float w = float(shape.width), h = float(shape.height);
    const float cellPixels = 0.74f / BoardCamera().UnitsPerPixel();
    const engine::Rect strip = support::ScreenRectOf(*view.gameOrderViews.Get());
    for (size_t i = 0; i < icons.size(); ++i) {
        const engine::GameObject& icon = *icons[i];
        const engine::Rect r = support::ScreenRectOf(icon);
        SCOPED_TRACE(icon.name() + " " + Describe(r));
        EXPECT_GE(r.x, -0.5f);
        EXPECT_GE(r.y, -0.5f);
        EXPECT_LE(r.xMax(), w + 0.5f);
        EXPECT_LE(r.yMax(), h + 0.5f);
        for (const board::Cell* cell : board::BoardManager::Instance()->Cells()) {
            const engine::Vec2 p = board::probe::ScreenPointOf(*cell);
            const engine::Rect drawn{p.x - cellPixels / 2, p.y - cellPixels / 2, cellPixels, cellPixels};
            EXPECT_FALSE(Overlap(r, drawn)) << "covers cell " << cell->cellId.row << "," << cell->cellId.column;
        }
        EXPECT_FALSE(Overlap(r, strip)) << "covers the order strip " << Describe(strip);
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_FALSE(Overlap(r, support::ScreenRectOf(*icons[j]))) << "covers " << icons[j]->name();
        // A finger finds it: at least as large as a board cell's half on both axes.
        EXPECT_GE(std::min(r.width, r.height), cellPixels / 2);
        // Its countdown reads on the phone: drawn 11 pixels high, or a fiftieth of the window's shorter
        // side on the smallest windows.
        for (engine::ui::Text* text : icon.GetComponentsInChildren<engine::ui::Text>()) {
            const std::string& words = text->text();
            if (!text->gameObject().activeInHierarchy() || (words.find(':') == std::string::npos && words.find("h ") == std::string::npos))
                continue;
            const float pixelScale = support::ScreenRectOf(text->gameObject()).height / RectTransform::Of(text->gameObject())->rect().height;
            EXPECT_GE(text->FittedFontSize(pixelScale) * pixelScale, std::min(11.f, std::min(w, h) / 50)) << "the countdown \"" << words << "\"";
        }
    }
    EXPECT_EQ(support::GraphicsOutsideTheWindow(panel), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Board, BoardIconsLayout, ::testing::ValuesIn(IconWindows()), support::CaseName{});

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
