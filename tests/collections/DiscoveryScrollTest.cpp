/*
 * Builds a real canvas, scroll rect and laid-out column of rows, then checks where a discovery tab
 * scrolls its list. A test sets the row to reach or a raw scroll value, starts the scroll, lets
 * frames run until it ends, and only then reads the position. Normalized positions run from 1 at
 * the top of the list to 0 at its bottom, while offsets are in layout units and grow downwards
 * from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/CaseNames.hpp"
#include "town/discovery/ui/DiscoveryCommonTabView.hpp"

using namespace dunmere;
using engine::ui::RectTransform;
using town::discovery::ui::DiscoveryCategoryView;
using town::discovery::ui::DiscoveryCommonTabView;

namespace {

constexpr float VIEW_HEIGHT = 400;
// Used by both the layout and the expected offsets, but the fractions in the case table have it
// worked in by hand, so a change here needs new fractions there.
constexpr float SPACING = 20;

// An item tab whose list shows 400 units of rows of the given heights, 20 apart.
class ScrollWorld {
public:
    explicit ScrollWorld(const std::vector<float>& rowHeights) {
        engine::Time::Reset();
        engine::Screen::SetSize(1000, 2000);
        engine::GameObject* canvas = engine::ui::CreateUIObject(world.PersistentScene(), "Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        page = engine::ui::CreateUIObject(canvas, "Page");
        RectTransform::Of(*page)->SetSizeDelta({600, VIEW_HEIGHT});
        tab = &page->AddComponent<DiscoveryCommonTabView>();
        // The 90 frames of Settle must outlast this duration, or the tests would read a position
        // in mid-scroll.
        tab->scrollTime = 0.5f;
        tab->scrollCurve = engine::motion::AnimationCurve::Linear(0, 0, 1, 1);
        scroll = &page->AddComponent<engine::ui::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
        tab->scrollRect = scroll;

        engine::GameObject* content = engine::ui::CreateUIObject(page, "Content");
        RectTransform& rect = *RectTransform::Of(*content);
        // Anchored and pivoted at the top edge, the content grows downwards as rows are added, and
        // its anchored y is 0 at the top of the list. Offset relies on this.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 0});
        auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
        column.spacing = SPACING;
        column.childForceExpandHeight = false;
        content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        scroll->content = &rect;
        for (size_t i = 0; i < rowHeights.size(); ++i) {
            engine::GameObject* row = engine::ui::CreateUIObject(content, "Row" + std::to_string(i));
            row->AddComponent<engine::ui::LayoutElement>().preferredHeight = rowHeights[i];
            // Views are added in row order, so index i here is row i in the test cases.
            tab->itemContainerViews.emplace_back(&row->AddComponent<DiscoveryCategoryView>());
        }
        // The content starts with height 0. The rebuild gives it its full height before a test
        // asks for a scroll target.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        world.StepFrames(1);
    }

    float Position() { return scroll->verticalNormalizedPosition(); }
    // How far the list has moved up from its top.
    float Offset() { return RectTransform::Of(*page->FindChild("Content"))->anchoredPosition().y; }
    // Lets an automatic scroll run to its end.
    void Settle() { world.StepFrames(90); }

    engine::World world;
    engine::GameObject* page = nullptr;
    DiscoveryCommonTabView* tab = nullptr;
    engine::ui::ScrollRect* scroll = nullptr;
};

struct TargetCase {
    const char* name;
    std::vector<float> rows;
    int firstClaimableRow;
    float target;  // where the list goes to put that row at the top
};

class ScrollTargets : public testing::TestWithParam<TargetCase> {};

// Four rows of 300 make 1260 units of list in a 400 view: 860 to scroll. Row 1 starts 320 down, row 2
// 640 down; the last row means the bottom; a list that fits stays at its top; a row beyond the scroll
// range gives the bottom, not a position past it.
TEST_P(ScrollTargets, TheListGoesToTheFirstClaimableRowWithinItsEnds) {
    const TargetCase& c = GetParam();
    ScrollWorld w(c.rows);
    // The value set here is the zero-based index of the row to reach, not a number of rows.
    w.tab->containerCount = float(c.firstClaimableRow);
    EXPECT_NEAR(w.tab->GetContainerValue(), c.target, 1e-4);
    w.tab->ScrollToUnclaimed();
    w.Settle();
    // Starts one gap below zero because n rows have n - 1 gaps: four rows of 300 give -20 + 4 *
    // 320 = 1260. The max below keeps the range at 0 for a list shorter than the view.
    float list = -SPACING;
    for (float h : c.rows) list += h + SPACING;
    EXPECT_NEAR(w.Offset(), (1 - c.target) * std::max(0.f, list - VIEW_HEIGHT), 0.5);
}

// With rows 900, 100 and 100 the list is 1140 long and scrolls 740, but row 1 starts at 920, so
// the target stops at 0. Three rows of 100 make 340, which fits in 400, so even the last row gives
// 1 there.
INSTANTIATE_TEST_SUITE_P(
    Discovery, ScrollTargets,
    testing::Values(TargetCase{"FirstRowIsTheTop", {300, 300, 300, 300}, 0, 1},
                    TargetCase{"SecondRow", {300, 300, 300, 300}, 1, 1 - 320.f / 860},
                    TargetCase{"ThirdRow", {300, 300, 300, 300}, 2, 1 - 640.f / 860},
                    TargetCase{"LastRowIsTheBottom", {300, 300, 300, 300}, 3, 0},
                    TargetCase{"RowBelowTheScrollRangeIsTheBottom", {900, 100, 100}, 1, 0},
                    TargetCase{"ListThatFitsStaysAtTheTop", {100, 100, 100}, 2, 1}),
    support::CaseName{});

TEST(DiscoveryScroll, ScrollValuesAreClampedToTheListsEnds) {
    ScrollWorld w({300, 300, 300, 300});
    w.tab->SetScrollValue(-2);
    w.Settle();
    EXPECT_NEAR(w.Position(), 0, 1e-4);
    w.tab->SetScrollValue(7);
    w.Settle();
    EXPECT_NEAR(w.Position(), 1, 1e-4);
}

// Two rows of 100 take 220 of the 400 units. Row 1 is the last row, which would mean the bottom in
// a longer list, yet here no scroll routine may be left and the offset stays 0.
TEST(DiscoveryScroll, AListThatFitsDoesNotScrollByItself) {
    ScrollWorld w({100, 100});
    w.tab->containerCount = 1;
    w.tab->ScrollToUnclaimed();
    w.Settle();
    EXPECT_FALSE(w.tab->scrollRoutine);
    EXPECT_NEAR(w.Offset(), 0, 1e-4);
}

}  // namespace
