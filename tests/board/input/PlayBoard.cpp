/*
 * Builds a playable board on top of the board tests' world and turns cell or point gestures into
 * pointer events. The constructor's order matters: the board is loaded first, then its cells get
 * colliders, then input and drop rules are built around them. Gestures go straight to the input
 * manager, so they take effect without a frame being stepped.
 */
#include "PlayBoard.hpp"

#include "board/ItemObject.hpp"
#include "board/input/BoardInput.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/world2d/Collider2D.hpp"

namespace dunmere::board::fakes {

PlayBoard::PlayBoard(BoardWorld::Options options) : world_(options) {
    auto& tasks = world_.world().PersistentScene().CreateGameObject("TaskEngine")->AddComponent<orders::TaskEngine>();
    // The callback holds this, so the board must stay at its address while the task engine lives.
    tasks.RegisterAction(orders::TaskId::MergeItem, nullptr, "merges", [this](const orders::BaseTaskTriggerData& data) {
        if (auto* merge = dynamic_cast<const orders::MergeTaskTriggerData*>(&data)) merges.push_back(merge->itemId);
    });
    // One entry per cell, rows times columns, makes the layout cover the whole board.
    world_.SetStartLayout(std::vector<std::string>(size_t(world_.options.rows * world_.options.columns)));
    world_.LoadBoard();
    engine::GameObject* cells = At(0, 0).gameObject().parent();
    for (Cell* cell : world_.board().Cells()) {
        cell->gameObject().layer = BoardWorldLayer();
        cell->gameObject().AddComponent<engine::world2d::BoxCollider2D>();
    }
    input::BuildBoardInput(*cells, 1.f);
    rules::BuildRuleManager(boardScene());
}

engine::Scene& PlayBoard::boardScene() { return *world_.world().GetScene("TestBoard"); }

namespace {
// Without a game camera the input manager takes the screen point as the world point.
engine::ui::PointerEventData PointerAt(int row, int column) {
    // Rows grow downwards while y grows upwards, so row 2, column 1 becomes (1, -2).
    engine::ui::PointerEventData e;
    e.position = {float(column), float(-row)};
    return e;
}
}  // namespace

void PlayBoard::Tap(int row, int column) { TapAt({float(column), float(-row)}); }

void PlayBoard::TapAt(engine::Vec2 point) {
    auto& input = *input::GridInputManager::Instance();
    engine::ui::PointerEventData e;
    e.position = point;
    input.OnPointerDown(e);
    input.OnPointerUp(e);
}

void PlayBoard::Drag(std::vector<std::pair<int, int>> path) {
    auto& input = *input::GridInputManager::Instance();
    // The path needs at least one cell, as its first is read here. The loop below starts with that
    // same cell, so the first drag event brings no movement.
    auto e = PointerAt(path.front().first, path.front().second);
    input.OnPointerDown(e);
    input.OnBeginDrag(e);
    for (const auto& [r, c] : path) {
        e = PointerAt(r, c);
        input.OnDrag(e);
    }
    // The release comes before the end of the drag and carries the last cell's point, which is
    // where the item is dropped.
    input.OnPointerUp(e);
    input.OnEndDrag(e);
}

}  // namespace dunmere::board::fakes
