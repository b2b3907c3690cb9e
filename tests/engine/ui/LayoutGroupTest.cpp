/*
 * Checks where horizontal, vertical and grid layout groups put their children, and how a content
 * size fitter sizes an object from what it holds. The fixture builds containers at the canvas
 * corner, gives children preferred sizes through a LayoutElement and reads world rectangles back,
 * so expected numbers are container coordinates with y pointing up. Layout is reached in two ways:
 * a forced rebuild, whose results are read at once, and Draw(), which has to bring changed layout
 * up to date by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine::ui::testing {
namespace {

class LayoutTest : public UiTest {
protected:
    // A container at the canvas's lower-left corner, so world rectangles read as container rectangles.
    GameObject* Container(Vec2 size) { return Box(canvasObject, "container", {0, 0, size.x, size.y}); }
    // A preferred size of -1 states no preference on that axis and leaves it to the group: in a
    // row, {100, -1} becomes 100 wide and as tall as the padded container. The 40 x 30 box is a
    // starting size that layout replaces. The name uses the child count before the new child is
    // added, giving child0, child1 and so on.
    GameObject* Child(GameObject* parent, Vec2 preferred = {-1, -1}) {
        GameObject* c = Box(parent, "child" + std::to_string(parent->childCount()), {0, 0, 40, 30});
        auto& e = c->AddComponent<LayoutElement>();
        e.preferredWidth = preferred.x;
        e.preferredHeight = preferred.y;
        return c;
    }
    // Rectangles come in child order. Inactive children are skipped, so an index here equals the
    // child index as long as no earlier child is inactive.
    std::vector<Rect> ChildRects(GameObject* parent) {
        std::vector<Rect> out;
        for (const auto& c : parent->children())
            if (c->activeInHierarchy()) out.push_back(RT(c.get()).worldRect());
        return out;
    }
};

struct Case {
    const char* what;
    Vec2 container;
    std::function<void(GameObject*)> configure;  // adds the group and the children
    std::vector<Rect> expected;                  // world rectangles of the children
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // Padding leaves 580 x 190 of a 600 x 200 container. From the upper left the children start at
    // x 10, 10 + 100 + 20 = 130 and 130 + 150 + 20 = 300. Centred, children and gaps take 340, so
    // half of the remaining 240 moves the start to 130.
    auto row = [this](TextAnchor align) {
        return [this, align](GameObject* c) {
            auto& g = c->AddComponent<HorizontalLayoutGroup>();
            g.padding = {10, 10, 5, 5};
            g.spacing = 20;
            g.childForceExpandWidth = false;
            g.childAlignment = align;
            Child(c, {100, -1}), Child(c, {150, -1}), Child(c, {50, -1});
        };
    };
    // The first child is the topmost: in a height of 600 it spans 500 to 600, and the second
    // starts at 500 - 10 - 50 = 440. With expansion, the surplus of 600 - 160 = 440 is split
    // evenly, making the heights 320 and 270.
    auto column = [this](bool expandHeight) {
        return [this, expandHeight](GameObject* c) {
            auto& g = c->AddComponent<VerticalLayoutGroup>();
            g.spacing = 10;
            g.childForceExpandHeight = expandHeight;
            Child(c, {-1, 100}), Child(c, {-1, 50});
        };
    };
    // Three columns take 320 of the 400 width, and a fourth would need 430. Centring moves the
    // whole 320 x 110 block, not single rows, so the short second row still starts at the block's
    // left edge, x 40. The two-column case sets no count and relies on the default.
    auto grid = [this](GridLayoutGroup::Constraint constraint, TextAnchor align) {
        return [this, constraint, align](GameObject* c) {
            auto& g = c->AddComponent<GridLayoutGroup>();
            g.cellSize = {100, 50};
            g.spacing = {10, 10};
            g.constraint = constraint;
            g.childAlignment = align;
            for (int i = 0; i < 5; ++i) Child(c);
        };
    };
    const Case cases[] = {
        {"row: preferred widths, heights filled", {600, 200}, row(TextAnchor::UpperLeft),
         {{10, 5, 100, 190}, {130, 5, 150, 190}, {300, 5, 50, 190}}},
        {"row centred", {600, 200}, row(TextAnchor::MiddleCenter),
         {{130, 5, 100, 190}, {250, 5, 150, 190}, {420, 5, 50, 190}}},
        {"column from the top", {300, 600}, column(false), {{0, 500, 300, 100}, {0, 440, 300, 50}}},
        {"column sharing the surplus", {300, 600}, column(true), {{0, 280, 300, 320}, {0, 0, 300, 270}}},
        {"grid, as many columns as fit", {400, 400}, grid(GridLayoutGroup::Constraint::Flexible, TextAnchor::UpperLeft),
         {{0, 350, 100, 50}, {110, 350, 100, 50}, {220, 350, 100, 50}, {0, 290, 100, 50}, {110, 290, 100, 50}}},
        {"grid of two columns", {400, 400}, grid(GridLayoutGroup::Constraint::FixedColumnCount, TextAnchor::UpperLeft),
         {{0, 350, 100, 50}, {110, 350, 100, 50}, {0, 290, 100, 50}, {110, 290, 100, 50}, {0, 230, 100, 50}}},
        {"grid centred", {400, 400}, grid(GridLayoutGroup::Constraint::Flexible, TextAnchor::MiddleCenter),
         {{40, 205, 100, 50}, {150, 205, 100, 50}, {260, 205, 100, 50}, {40, 145, 100, 50}, {150, 145, 100, 50}}},
    };
    for (const Case& c : cases) {
        GameObject* container = Container(c.container);
        c.configure(container);
        // Lays the container out synchronously, so the rectangles can be read without running a
        // frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RT(container));
        const auto rects = ChildRects(container);
        // A fatal check, because the loop below indexes both lists by the same i.
        ASSERT_EQ(rects.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_NEAR(rects[i].x, c.expected[i].x, 0.01f) << c.what << " child " << i;
            EXPECT_NEAR(rects[i].y, c.expected[i].y, 0.01f) << c.what << " child " << i;
            EXPECT_NEAR(rects[i].width, c.expected[i].width, 0.01f) << c.what << " child " << i;
            EXPECT_NEAR(rects[i].height, c.expected[i].height, 0.01f) << c.what << " child " << i;
        }
        // The next container goes to the same corner of the same canvas, so this one is destroyed
        // and a frame runs first.
        container->Destroy();
        Step();
    }
}

TEST_F(LayoutTest, ChangesAreLaidOutBeforeTheNextDrawWithoutBeingAsked) {
    GameObject* list = Container({300, 100});
    auto& g = list->AddComponent<VerticalLayoutGroup>();
    g.childForceExpandHeight = false;
    auto& fit = list->AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(list, {-1, 100});
    Child(list, {-1, 100});
    // Neither a rebuild nor a frame step is requested in this test; building the draw list has to
    // apply pending layout. Two rows of 100 with no default spacing or padding give 200.
    Draw();
    EXPECT_NEAR(RT(list).size().y, 200, 0.01f);

    GameObject* third = Child(list, {-1, 100});
    Draw();
    EXPECT_NEAR(RT(list).size().y, 300, 0.01f);
    EXPECT_NEAR(RT(third).worldRect().y, 0, 0.01f);  // the list grows up from its pivot; the new row is last
    // A deactivated child gives up its space, which brings 300 back to 200.
    list->GetChild(0)->SetActive(false);
    Draw();
    EXPECT_NEAR(RT(list).size().y, 200, 0.01f);
    // Assigning the field is the whole change, with no call to mark the layout as stale. The
    // remaining rows are 100 + 50.
    third->GetComponent<LayoutElement>()->preferredHeight = 50;
    Draw();
    EXPECT_NEAR(RT(list).size().y, 150, 0.01f);
}

// A text supplies its own preferred width to the fitter, with no LayoutElement involved. The label
// starts 10 wide and ends at 44.
TEST_F(LayoutTest, TextsReportTheirMeasuredSize) {
    GameObject* label = Box(canvasObject, "label", {0, 0, 10, 10}, false);
    auto& text = label->AddComponent<Text>();
    text.fontSize = 20;
    text.SetText("<color=#FF0000>1234</color>");
    auto& fit = label->AddComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(label));
    // Four characters measured without the tags (the headless estimate: 0.55 of the size each).
    EXPECT_NEAR(RT(label).size().x, 4 * 20 * 0.55f, 0.01f);
}

}  // namespace
}  // namespace dunmere::engine::ui::testing
