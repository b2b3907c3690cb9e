/*
 * Assembles the input objects under the board and wires them by reference. The drag layer comes
 * first because the mover points at its sorting group, and the mover exists before the input
 * manager lists it. The mover and the selection handler are built on inactive objects and switched
 * on once their fields are set. One board layer number feeds the drag masks, the frame objects and
 * the raycaster, so they agree on what belongs to the board.
 */
#include "board/input/BoardInput.hpp"

#include "board/ItemObject.hpp"
#include "board/input/BoardItemMover.hpp"
#include "board/input/GridInputManager.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/Physics2DRaycaster.hpp"
#include "engine/world2d/SortingGroup.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::board::input {

namespace {
const engine::Color FRAME_COLOUR = engine::Color::FromHex("#FFC83D");
constexpr float FRAME_THICKNESS = 0.07f;

// Four bars around a cell, drawn just under the items.
engine::GameObject& BuildSelectionFrame(engine::GameObject& board, float cellSize) {
    engine::GameObject* frame = board.CreateChild("SelectionFrame");
    frame->layer = BoardWorldLayer();
    const int layer = engine::world2d::SortingLayers::Add(ITEM_SORTING_LAYER);
    // For a cell of side 1 the bars sit 0.48 from the centre and, being 0.07 thick, cover 0.445 to
    // 0.515, just across the cell's border at 0.5.
    const float edge = cellSize * 0.48f;
    const struct {
        engine::Vec2 position, size;
    } bars[] = {{{0, edge}, {cellSize, FRAME_THICKNESS}},
                {{0, -edge}, {cellSize, FRAME_THICKNESS}},
                {{-edge, 0}, {FRAME_THICKNESS, cellSize}},
                {{edge, 0}, {FRAME_THICKNESS, cellSize}}};
    for (const auto& bar : bars) {
        engine::GameObject* g = frame->CreateChild("Bar");
        g->layer = BoardWorldLayer();
        g->transform().localPosition = {bar.position.x, bar.position.y, 0};
        auto& sprite = g->AddComponent<engine::world2d::SpriteRenderer>();
        sprite.size = bar.size;
        sprite.color = FRAME_COLOUR;
        sprite.sortingLayerID = layer;
        // The bars share the items' sorting layer, so it is the negative order that puts them
        // behind sprites drawn at 0 or above.
        sprite.sortingOrder = -1;
    }
    frame->SetActive(false);
    return *frame;
}

// The game camera's raycaster lets the event system find the cells; one is enough for every visit.
void EnsureBoardRaycaster() {
    auto* holder = frame::CameraRefHolder::Instance();
    engine::Camera* camera = holder ? holder->GameCamera() : nullptr;
    // An existing raycaster is left as it is, mask included, so repeated builds do not add a
    // second one to the camera.
    if (!camera || camera->GetComponent<engine::world2d::Physics2DRaycaster>()) return;
    camera->gameObject().AddComponent<engine::world2d::Physics2DRaycaster>().eventMask = 1u << BoardWorldLayer();
}
}  // namespace

void BuildBoardInput(engine::GameObject& board, float cellSize) {
    // A mask holds one bit per layer: layer 3, say, gives 1 shifted left by 3, which is 8.
    const uint32_t boardMask = 1u << BoardWorldLayer();

    engine::GameObject* dragLayer = board.CreateChild("DragLayer");
    auto& dragGroup = dragLayer->AddComponent<engine::world2d::SortingGroup>();
    dragGroup.sortingLayerID = engine::world2d::SortingLayers::Add(DRAGGED_ITEM_SORTING_LAYER);

    // Built switched off so that the masks are in place when the mover remembers them.
    engine::GameObject* moverObject = board.CreateChild("BoardItemMover");
    moverObject->SetActive(false);
    auto& mover = moverObject->AddComponent<BoardItemMover>();
    mover.startDragMask = boardMask;
    mover.endDragMask = boardMask;
    mover._dragItemSortingGroup = &dragGroup;
    mover.defaultGridItemSortingLayer = engine::world2d::SortingLayers::Add(ITEM_SORTING_LAYER);
    moverObject->SetActive(true);

    auto& input = board.AddComponent<GridInputManager>();
    input.movers.emplace_back(&mover);

    engine::GameObject* selectionObject = board.CreateChild("ItemSelectionHandler");
    // Off while the frame is assigned, so the handler does not become active without it.
    selectionObject->SetActive(false);
    selectionObject->AddComponent<ItemSelectionHandler>().itemSelectionFrame = &BuildSelectionFrame(board, cellSize);
    selectionObject->SetActive(true);

    EnsureBoardRaycaster();
}

}  // namespace dunmere::board::input
