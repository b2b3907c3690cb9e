/*
 * Opens a view in the middle of a drag on the booted board and checks that the dragged item
 * returns to its cell. The test takes the first movable item, drags it through the input manager's
 * pointer handlers and then lets an Opener show its view. One opener uses a view from the global
 * registry, the other a popup built on the spot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BaseItem.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/input/GridInputManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/NoInternetView.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::ui::BaseView;

namespace {

// A popup with a show-start step of its own, as most of the game's popups will have.
class PopupWithOwnShowStart : public BaseView {
public:
    bool started = false;

protected:
    // Does not call the base version, so the drag has to be ended by something other than this
    // hook.
    void OnShowStart() override { started = true; }
};

struct Opener {
    const char* name;
    std::function<BaseView&(support::GameHarness&)> open;
};

BaseView& OpenNoInternetView(support::GameHarness&) {
    auto* view = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::NoInternetView>();
    view->Show();
    return *view;
}

BaseView& OpenOwnPopup(support::GameHarness& game) {
    auto* g = game.world().PersistentScene().CreateGameObject("Popup");
    g->SetActive(false);
    auto& popup = g->AddComponent<PopupWithOwnShowStart>();
    popup.Init();
    popup.Show();
    EXPECT_TRUE(popup.started);
    return popup;
}

class ViewOverBoard : public ::testing::TestWithParam<Opener> {};

TEST_P(ViewOverBoard, DraggedItemGoesBackToItsCell) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    game.Step(30);  // the loading view has gone
    board::Cell* from = nullptr;
    for (board::Cell* cell : board::BoardManager::Instance()->Cells())
        if (cell->baseItem() && cell->baseItem()->CanMove) {
            from = cell;
            break;
        }
    ASSERT_TRUE(from);
    board::BaseItem& item = *from->baseItem();
    const engine::Vec3 home = from->transform().position();

    auto& input = *board::input::GridInputManager::Instance();
    engine::ui::PointerEventData e;
    e.position = board::probe::ScreenPointOf(*from);
    input.OnPointerDown(e);
    input.OnBeginDrag(e);
    e.position.x += 120;
    e.position.y += 40;
    input.OnDrag(e);
    game.Step();
    // Proves that the drag really moved the item; without it the last check would also pass if the
    // drag had never begun.
    ASSERT_NE(item.transform().position(), home);

    // No pointer-up is ever sent, so opening the view is what has to end the drag. The 30 frames
    // leave the item time to travel back to exactly where it was.
    GetParam().open(game);
    game.Step(30);
    EXPECT_EQ(from->baseItem(), &item);
    EXPECT_EQ(item.transform().position(), home);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewOverBoard,
                         ::testing::Values(Opener{"NoInternet", OpenNoInternetView}, Opener{"OwnShowStart", OpenOwnPopup}),
                         support::CaseName{});

}  // namespace
