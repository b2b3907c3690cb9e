/*
 * Checks how taps and drags on a small board become selection, tap actions, hover glow and item
 * movement. Taps go through the board fixture, while the drag tests call the input manager
 * directly in the order press, begin drag, drag, release, end drag. World points stand in for
 * screen points, with cell (r, c) at x = c, y = -r. The results are read from the selection
 * handler, the mover and the cells.
 */
#include <string>

#include <gtest/gtest.h>

#include "PlayBoard.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/Collider2D.hpp"

using namespace dunmere;
using namespace dunmere::board;
using dunmere::board::fakes::BoardWorld;

namespace {

constexpr ItemId TOOLS2{16, 2}, TOOLS3{16, 3};

// A collider on the board's layer that is no cell, off the board at x = 5 (as the storage button).
void AddNonCellCollider(fakes::PlayBoard& play) {
    // The button hangs under the cells' parent, so its local x = 5 is measured in the same space
    // as the cells. It shares their layer, which lets a press find its collider although no cell
    // belongs to it.
    engine::GameObject* button = play.At(0, 0).gameObject().parent()->CreateChild("StorageButton");
    button->layer = BoardWorldLayer();
    button->transform().localPosition = {5, 0, 0};
    button->AddComponent<engine::world2d::BoxCollider2D>();
}

struct TapCase {
    const char* name;
    // Taps in order: A and B movable items, N an item that cannot move, '.' an empty cell, S a collider
    // that is not a cell.
    std::string taps;
    // These count tap actions, not touches: "AAA" is three touches but 2 actions, because the
    // first one selects.
    int tapsOfA, tapsOfB, tapsOfN;
    char selected;
};

// In "ABA" the tap on B takes the selection from A, so the last tap merely selects A again and
// both counts stay 0. In "A.A" the empty cell leaves A selected, so the last tap acts and A ends
// with 1.
const TapCase TAP_CASES[] = {
    {"the first tap selects, each further tap acts", "AAA", 2, 0, 0, 'A'},
    {"a tap on another item selects it first", "ABA", 0, 0, 0, 'A'},
    {"a tap on an empty cell keeps the selection armed", "A.A", 1, 0, 0, 'A'},
    {"a press on something that is no cell picks nothing", "AS", 0, 0, 0, 'A'},
    {"an item that cannot move is selected but never acts", "NN", 0, 0, 0, 'N'},
};

}  // namespace

TEST(ItemInput, TapsSelectArmAndRunTheTapAction) {
    for (const TapCase& c : TAP_CASES) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh board, since a selection left by the row before would turn its
        // first tap into an action.
        fakes::PlayBoard play;
        AddNonCellCollider(play);
        auto& a = play.Make<fakes::TapItem>(TOOLS2, 0, 0);
        auto& b = play.Make<fakes::TapItem>(TOOLS2, 0, 1);
        auto& n = play.Make<fakes::TapItem>(TOOLS3, 0, 2);
        n.CanMove = false;
        for (char tap : c.taps) {
            if (tap == 'A') play.Tap(0, 0);
            if (tap == 'B') play.Tap(0, 1);
            if (tap == 'N') play.Tap(0, 2);
            if (tap == '.') play.Tap(1, 1);
            if (tap == 'S') play.TapAt({5, 0});
        }
        EXPECT_EQ(a.taps, c.tapsOfA);
        EXPECT_EQ(b.taps, c.tapsOfB);
        EXPECT_EQ(n.taps, c.tapsOfN);
        // Any letter other than 'A' is taken as N, so a row that ends with B selected needs a
        // further branch here.
        const BaseItem* selected = c.selected == 'A' ? &a : &n;
        EXPECT_EQ(play.selection().SelectedItem(), selected);
        // The frame sits on the selected item's cell.
        const engine::GameObject* frame = play.selection().itemSelectionFrame.Get();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->activeSelf());
        EXPECT_EQ(frame->transform().position(), selected->MyCell()->transform().position());
    }
}

TEST(ItemInput, ADragGlowsOnlyOverATwinAndAReleaseOverNothingSendsTheItemBack) {
    fakes::PlayBoard play;
    BaseItem& dragged = play.Place(TOOLS2, 0, 0);
    BaseItem& twin = play.Place(TOOLS2, 0, 1);
    play.Place(TOOLS3, 0, 2);
    // The box has the same item id as the dragged item, so the missing glow over it comes from its
    // kind and not from a differing id.
    play.Make<fakes::BoxItem>(TOOLS2, 1, 1);

    auto& input = *input::GridInputManager::Instance();
    auto at = [](float x, float y) {
        engine::ui::PointerEventData e;
        e.position = {x, y};
        return e;
    };
    auto e = at(0, 0);
    input.OnPointerDown(e);
    input.OnBeginDrag(e);
    EXPECT_FALSE(play.selection().itemSelectionFrame->activeSelf());  // no frame while dragging
    // The path goes over the twin, the other tier at (0, 2), the twin again, the box at (1, 1) and
    // a point off the board. Coming back to the twin shows that the hover is cleared on leaving
    // and set anew on return.
    const struct {
        engine::Vec2 point;
        const BaseItem* hovered;
    } path[] = {{{1, 0}, &twin}, {{2, 0}, nullptr}, {{1, 0}, &twin}, {{1, -1}, nullptr}, {{9, 9}, nullptr}};
    for (const auto& step : path) {
        e = at(step.point.x, step.point.y);
        input.OnDrag(e);
        EXPECT_EQ(play.mover().hoveredItem(), step.hovered) << step.point.x << ", " << step.point.y;
        // The item follows the finger to the exact point, whatever lies below it.
        EXPECT_EQ(dragged.transform().position(), (engine::Vec3{step.point.x, step.point.y, 0}));
    }
    // The event still holds the last path point, (9, 9), so the release happens over nothing.
    input.OnPointerUp(e);
    input.OnEndDrag(e);

    EXPECT_EQ(play.At(0, 0).baseItem(), &dragged);
    // No frame is stepped after the release, so the item has to be back within the calls
    // themselves.
    EXPECT_EQ(dragged.transform().position(), play.At(0, 0).transform().position());
    EXPECT_EQ(play.selection().SelectedItem(), &dragged);
    EXPECT_EQ(play.selection().LastSelectedItem(), &dragged);
    EXPECT_EQ(input.currentMover(), nullptr);
}

TEST(ItemInput, AViewOpeningMidDragBringsTheItemBackUnlessItLeftTheBoard) {
    for (bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the item left the board" : "the item is still on the board");
        fakes::PlayBoard play;
        BaseItem& dragged = play.Place(TOOLS2, 0, 0);
        auto& input = *input::GridInputManager::Instance();
        // The event is left at its default position, which the test uses as the origin, where cell
        // (0, 0) and the dragged item lie.
        engine::ui::PointerEventData e;
        input.OnPointerDown(e);
        input.OnBeginDrag(e);
        e.position = {2, -2};
        input.OnDrag(e);

        // The return is delayed rather than immediate, which leaves a gap in which the item can
        // still be destroyed. The checks bracket that delay: not yet done after 6 frames (0.1 s),
        // done by 18 frames (0.3 s).
        input.ForceFullyDropToOldPosition();
        play.world().world().StepFrames(6);  // 0.1 s: still waiting
        EXPECT_EQ(dragged.transform().position(), (engine::Vec3{2, -2, 0}));
        if (leaves) dragged.SelfDestroy();
        play.world().world().StepFrames(12);

        if (leaves) {
            EXPECT_EQ(play.selection().SelectedItem(), nullptr);
            // The pending return must notice that the item has left and leave it alone, so it
            // stays where the drag put it.
            EXPECT_EQ(dragged.transform().position(), (engine::Vec3{2, -2, 0}));
        } else {
            EXPECT_EQ(dragged.transform().position(), play.At(0, 0).transform().position());
            EXPECT_EQ(play.selection().SelectedItem(), &dragged);
        }
    }
}

TEST(ItemInput, WrappedItemsAndBoxesCannotBePickedUp) {
    // The kinds are registered before the loop below looks up their templates. Those templates go
    // into the options so that the factory of each board can build wrapped items and boxes.
    items::RegisterPlainItemKinds();
    BoardWorld::Options options;
    for (ItemType type : {ItemType::Wrapped, ItemType::BoxItem}) options.templates[type] = *ItemFactory::FindTemplate(type);
    for (ItemType kind : {ItemType::Wrapped, ItemType::BoxItem}) {
        SCOPED_TRACE(static_cast<int>(kind));
        fakes::PlayBoard play(options);
        BaseItem* item = play.world().factory().GenerateItem(TOOLS2, kind);
        ASSERT_NE(item, nullptr);
        play.At(0, 0).SetItem(*item, true);
        // An item with the same id waits where the drag will end, (1, -1), so a glow would be
        // possible if the item had been picked up.
        play.Place(TOOLS2, 1, 1);

        auto& input = *input::GridInputManager::Instance();
        engine::ui::PointerEventData e;
        input.OnPointerDown(e);
        input.OnBeginDrag(e);
        e.position = {1, -1};
        input.OnDrag(e);
        // Nothing follows the finger and nothing glows; the press still selects it.
        EXPECT_EQ(play.mover().pickedItem(), nullptr);
        EXPECT_EQ(play.mover().hoveredItem(), nullptr);
        EXPECT_EQ(item->transform().position(), play.At(0, 0).transform().position());
        EXPECT_EQ(play.selection().SelectedItem(), item);
        input.OnPointerUp(e);
        input.OnEndDrag(e);
        EXPECT_EQ(play.At(0, 0).baseItem(), item);
    }
}
