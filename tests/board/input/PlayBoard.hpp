// A small test board that can be played: the board tests' world with the board's input (mover,
// selection, input manager) and drop rules built as the game builds them, colliders on the cells, the
// task engine recording merge events, and gestures sent straight to the mover in world points (cell
// (r, c) lies at x = c, y = -r).
#pragma once

#include <vector>

#include "board/BoardWorld.hpp"
#include "board/ItemObject.hpp"
#include "board/input/BoardItemMover.hpp"
#include "board/input/GridInputManager.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/rules/RuleManager.hpp"
#include "engine/Scene.hpp"
#include "orders/TaskEngine.hpp"

namespace dunmere::board::fakes {

// A plain item that counts its tap actions.
class TapItem : public TestItem<ItemType::SimpleItem> {
public:
    void OnPointerSecondClick() override { ++taps; }
    int taps = 0;
};

class PlayBoard {
public:
    explicit PlayBoard(BoardWorld::Options options = {});

    BoardWorld& world() { return world_; }
    Cell& At(int row, int column) { return world_.At(row, column); }
    input::BoardItemMover& mover() { return *input::GridInputManager::Instance()->GetMover<input::BoardItemMover>(); }
    input::ItemSelectionHandler& selection() { return *input::ItemSelectionHandler::Instance(); }
    rules::RuleManager& rules() { return *rules::RuleManager::Instance(); }

    // An item of a test kind built on its own object (no pool), put into the cell and saved.
    template <typename Kind> Kind& Make(ItemId itemId, int row, int column) {
        engine::GameObject* object = boardScene().CreateGameObject("TestItem");
        auto& item = static_cast<Kind&>(BuildItemObject<Kind>(*object));
        item.Init(*ItemDataSOHandler::Instance()->GetBaseItemDataSO(itemId));
        At(row, column).SetItem(item, true);
        return item;
    }
    BaseItem& Place(ItemId itemId, int row, int column) { return world_.Place(itemId, row, column); }

    // Press and release on a cell, through the input manager.
    void Tap(int row, int column);
    // Press and release at a world point.
    void TapAt(engine::Vec2 point);
    // Press on one cell, drag through the cells given, release on the last one.
    void Drag(std::vector<std::pair<int, int>> path);

    // The item ids of every MergeItem event, in order.
    std::vector<ItemId> merges;

private:
    engine::Scene& boardScene();
    BoardWorld world_;
};

}  // namespace dunmere::board::fakes
