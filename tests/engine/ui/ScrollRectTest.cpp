#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace dunmere::engine::ui::testing {
namespace {

// A 400 x 400 view at the lower-left corner scrolling a 1200-tall list vertically; the list starts at
// its top (normalized y 1) and can move up by 800.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        view = Box(canvasObject, "view", {0, 0, 400, 400});
        view->AddComponent<RectMask2D>();
        scroll = &view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = CreateUIObject(view, "content");
        content = &RT(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        content->gameObject().AddComponent<Image>();
        scroll->content = content;
    }
    // Presses, moves past the drag threshold, drags by `by` in `steps` frames and lifts there.
    void Flick(Vec2 from, Vec2 by, int steps = 1) {
        Down(from);
        const Vec2 start = from + Vec2{0, by.y > 0 ? 20.f : -20.f};
        Move(start);
        for (int i = 1; i <= steps; ++i) Move(start + by * (float(i) / float(steps)));
        Up(start + by);
    }
    float Y() { return content->anchoredPosition().y; }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    struct Row {
        const char* what;
        float drag;
        float y, normalized;
    };
    const Row rows[] = {
        {"pulled down at the top: stays", -300, 0, 1},
        {"pushed far up: the last row sits at the bottom", 2000, 800, 0},
        {"back down a little", -200, 600, 0.25f},
    };
    for (const Row& r : rows) {
        Flick({200, 200}, {0, r.drag});
        EXPECT_NEAR(Y(), r.y, 0.01f) << r.what;
        EXPECT_NEAR(scroll->normalizedPosition().y, r.normalized, 1e-4f) << r.what;
    }
}

TEST_F(ScrollRectTest, ElasticContentGivesWayLessAndSpringsBack) {
    Down({200, 300});
    Move({200, 280});
    Move({200, 180});
    EXPECT_LT(Y(), -1);
    EXPECT_GT(Y(), -100);  // rubber band: follows the finger less than fully
    Up({200, 180});
    Step(60);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, AFlickKeepsMovingAndComesToRestInside) {
    Flick({200, 100}, {0, 150}, 3);
    const float atRelease = Y();
    Step(5);
    EXPECT_GT(Y(), atRelease + 10);
    Step(600);
    EXPECT_EQ(scroll->velocity, (Vec2{0, 0}));
    EXPECT_GE(Y(), -0.5f);
    EXPECT_LE(Y(), 800.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndItemsStayTappable) {
    int changes = 0;
    scroll->onValueChanged.Register("count", [&](Vec2) { ++changes; });
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 600, 0.01f);
    Step();
    EXPECT_EQ(changes, 1);

    // A row under the finger: a tap clicks it, a drag scrolls instead.
    GameObject* row = Box(&content->gameObject(), "row", {0, 0, 400, 1200});
    int clicks = 0;
    row->AddComponent<Button>().onClick.Register("count", [&] { ++clicks; });
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    Flick({200, 200}, {0, -100});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(Y(), 600);
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
