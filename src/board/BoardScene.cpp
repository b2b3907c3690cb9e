/*
 * Assembles the board's objects in the scene from the start layout and the content files.
 * BuildBoard reads the grid size and layout values, creates the item registry, then one object per
 * cell, and hands the finished cell list to a manager that is kept inactive until its fields are
 * set. The dimming, input, rules and merge hint are added after that. The order matters: sorting
 * layers exist before sprites look them up by name, and the registry exists before the manager
 * loads items. RegisterBoardManagers is a separate entry that records how boot-scene managers are
 * made.
 */
#include "board/BoardScene.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardKinds.hpp"
#include "board/BoardManager.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemObject.hpp"
#include "board/SpriteManager.hpp"
#include "board/animation/ItemAnimationScene.hpp"
#include "board/bubbles/BubbleHandler.hpp"
#include "board/hints/BoosterApplyHighlighter.hpp"
#include "board/hints/ItemMergeHintManager.hpp"
#include "board/hints/TwoItemMergeIndicatAnimation.hpp"
#include "board/input/BoardInput.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/rules/RuleManager.hpp"
#include "data/ContentReader.hpp"
#include "data/DefaultGridData.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/Collider2D.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/ManagerCatalog.hpp"
#include "frame/ui/StyleType.hpp"

namespace dunmere::board {


namespace {

const engine::Color CELL_LIGHT = engine::Color::FromHex("#F7EEDB");
const engine::Color CELL_DARK = engine::Color::FromHex("#EBDDBF");
const engine::Color CELL_LOCKED = engine::Color::FromHex("#B9A27C");

// The start layout, read once: the board manager keeps a pointer to it.
const data::DefaultGridData& StartLayout() {
    // A function-local static is set up on the first call and lives until the program ends, so the
    // pointer the manager keeps stays valid across board scene loads. It also means the layout
    // file is not read again during a run.
    static const data::DefaultGridData layout = [] {
        auto loaded = data::DefaultGridData::Load(data::DEFAULT_GRID_DATA_FILE);
        if (loaded) return *loaded;
        // Only the size is set here: 9 rows and 7 columns, which gives BuildBoard 63 cells to
        // create.
        data::DefaultGridData fallback;
        fallback.row = 9;
        fallback.column = 7;
        return fallback;
    }();
    return layout;
}

// The initial values are the built-in layout that stays in force when the content file supplies
// nothing else.
struct BoardLayout {
    float cellSize = 0.74f;
    engine::Vec2 centre{0, -0.3f};
    std::vector<ItemType> extraItemSpawnTypes;
    struct Lock {
        CellId cellId;
        int32_t unlockAt = 0;
    };
    std::vector<Lock> lockedCells;
};

BoardLayout ReadLayout() {
    BoardLayout layout;
    const auto file = data::ContentReader::Open(BOARD_SCENE_FILE, "the built-in layout is used");
    const data::ContentValue j = file.Root();
    j.ReadMember("cellSize", layout.cellSize);
    if (const data::ContentValue c = j["centre"]; c.Exists()) {
        // Both coordinates are taken or neither: an array of one or three numbers leaves the
        // default centre whole instead of moving it along one axis.
        if (c.IsArray() && c.Elements().size() == 2) {
            c[0].Read(layout.centre.x);
            c[1].Read(layout.centre.y);
        } else {
            c.Error("expected [x, y]; the default is kept");
        }
    }
    j.ReadMember("extraItemSpawnTypes", layout.extraItemSpawnTypes);
    for (const data::ContentValue& lock : j["lockedCells"].Elements()) {
        BoardLayout::Lock l;
        lock.ReadMember("row", l.cellId.row);
        lock.ReadMember("column", l.cellId.column);
        lock.ReadMember("unlockAt", l.unlockAt);
        layout.lockedCells.push_back(l);
    }
    return layout;
}

std::map<int32_t, BoardManager::GridToastMessage> ReadTierToasts() {
    std::map<int32_t, BoardManager::GridToastMessage> toasts;
    const auto file = data::ContentReader::Open(TIER_TOAST_FILE, "no tier toasts are shown");
    for (const data::ContentValue& entry : file.Root()["toasts"].Elements()) {
        int32_t tier = 0;
        std::string style, message;
        entry.ReadMember("tier", tier);
        entry.ReadMember("styleType", style);
        entry.ReadMember("message", message);
        if (!toasts.emplace(tier, BoardManager::GridToastMessage{frame::ui::StyleTypeFromName(style), message}).second)
            spdlog::error("tier toasts: tier {} is listed twice; the first entry counts", tier);
    }
    return toasts;
}

Cell& BuildCell(engine::GameObject& board, CellId id, const BoardLayout& layout, int rows, int columns) {
    using engine::world2d::SpriteRenderer;
    engine::GameObject* object = board.CreateChild("Cell_" + std::to_string(id.row) + "_" + std::to_string(id.column));
    object->layer = BoardWorldLayer();
    // Row 0 is the top of the board.
    const float x = layout.centre.x + (float(id.column) - float(columns - 1) / 2.f) * layout.cellSize;
    // Rows count downwards while y grows upwards, hence the opposite sign to x. With 9 rows, 7
    // columns, a cell size of 0.74 and the centre at (0, -0.3), cell (0, 0) lies at x = 0 - 3 *
    // 0.74 = -2.22 and y = -0.3 + 4 * 0.74 = 2.66, and row 8 at y = -3.26.
    const float y = layout.centre.y + (float(rows - 1) / 2.f - float(id.row)) * layout.cellSize;
    object->transform().localPosition = {x, y, 0};
    Cell& cell = object->AddComponent<Cell>();
    cell.cellId = id;
    // The loop does not stop at a match, so of two locks for one cell the later sets unlockAt. A
    // lock whose id lies outside the grid matches no cell and has no effect.
    for (const auto& lock : layout.lockedCells)
        if (lock.cellId == id) {
            cell.canUnlockByLevel = true;
            cell.unlockAt = lock.unlockAt;
        }

    auto& tile = object->AddComponent<SpriteRenderer>();
    // Slightly smaller than the cell so that a gap shows between tiles: at 0.74 the tile is 0.7104
    // wide and the gap 0.0296.
    tile.size = {layout.cellSize * 0.96f, layout.cellSize * 0.96f};
    // An odd sum of row and column is dark, so (0, 0) is light and (0, 1) dark. A level-locked
    // cell takes the locked colour in place of the pattern.
    tile.color = cell.canUnlockByLevel ? CELL_LOCKED : ((id.row + id.column) % 2 ? CELL_DARK : CELL_LIGHT);
    tile.sortingLayerID = engine::world2d::SortingLayers::NameToId(BOARD_SORTING_LAYER);
    auto& collider = object->AddComponent<engine::world2d::BoxCollider2D>();
    // Covers the full cell, unlike the tile, so that neighbouring colliders meet and a touch in
    // the visible gap still lands on a cell.
    collider.size = {layout.cellSize, layout.cellSize};

    engine::GameObject* marker = object->CreateChild("OrderMarker");
    marker->layer = BoardWorldLayer();
    marker->transform().localPosition = {0, 0, 0};
    auto& markerSprite = marker->AddComponent<SpriteRenderer>();
    markerSprite.size = {layout.cellSize, layout.cellSize};
    markerSprite.sortingLayerID = tile.sortingLayerID;
    // The marker shares the tile's sorting layer and position, so this order is what ranks it
    // against the tile.
    markerSprite.sortingOrder = 1;
    marker->SetActive(false);
    cell.orderStateRenderer = &markerSprite;
    return cell;
}

// The dimming over the board while a booster is dragged: on the items' layer, above the resting items.
void BuildBoosterHighlighter(engine::GameObject& board, engine::Vec2 centre, engine::Vec2 size) {
    engine::GameObject* object = board.CreateChild("BoosterApplyHighlighter");
    // The component sits on the parent, which stays active; only the child that carries the
    // dimming sprite is switched off below.
    auto& highlighter = object->AddComponent<hints::BoosterApplyHighlighter>();
    engine::GameObject* dimObject = object->CreateChild("Dim");
    dimObject->layer = BoardWorldLayer();
    dimObject->transform().localPosition = {centre.x, centre.y, 0};
    auto& dim = dimObject->AddComponent<engine::world2d::SpriteRenderer>();
    dim.size = size;
    dim.color = engine::Color::FromHex("#1E140A00");
    dim.sortingLayerID = engine::world2d::SortingLayers::NameToId(ITEM_SORTING_LAYER);
    dim.sortingOrder = hints::BoosterApplyHighlighter::DIM_ORDER;
    dimObject->SetActive(false);
    highlighter.spriteRenderer = &dim;
}

// The idle merge hint: its delay and the kind pairs it looks for, from the scene values.
void BuildMergeHint(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateGameObject("ItemMergeHintManager");
    auto& hints = object->AddComponent<hints::ItemMergeHintManager>();
    auto finder = std::make_unique<hints::TwoMergableItemFinder>();
    // The finder holds a plain pointer to this component, which the hint's own object owns.
    finder->_twoItemMergeIndicatAnimation = &object->AddComponent<hints::TwoItemMergeIndicatAnimation>();
    const auto file = data::ContentReader::Open(BOARD_SCENE_FILE, "the merge hint shows no pairs");
    const data::ContentValue hint = file.Root()["mergeHint"];
    hint.ReadMember("delayHint", hints._delayHint);
    for (const data::ContentValue& pair : hint["itemFindMaps"].Elements()) {
        ItemFindMap map;
        pair.ReadMember("firstItemType", map.firstItemType);
        pair.ReadMember("secondItemType", map.secondItemType);
        finder->itemFindMaps.push_back(map);
    }
    // Ownership passes to the hint manager here, so the finder has to be filled before this line;
    // the local pointer is null afterwards.
    hints._baseItemFinders.push_back(std::move(finder));
}

}  // namespace

void BuildBoard(engine::Scene& scene) {
    // Comes first because BuildCell and BuildBoosterHighlighter turn layer names into ids while
    // they create their sprites.
    EnsureBoardSortingLayers();
    const data::DefaultGridData& grid = StartLayout();
    const BoardLayout layout = ReadLayout();

    animation::BuildItemAnimations(scene);
    // The registry goes first: the manager's first frame loads items, which register there.
    engine::GameObject* registryObject = scene.CreateGameObject("BoardItemHandler");
    registryObject->AddComponent<BoardItemHandler>();

    engine::GameObject* board = scene.CreateGameObject("Board");
    board->layer = BoardWorldLayer();
    std::vector<Cell*> cells;
    // Goes row by row from the top left, and this becomes the manager's cells order: with 7
    // columns, cell (1, 0) is at index 7. The plain empty-cell search therefore fills the board
    // from the top.
    for (int r = 0; r < grid.Row(); ++r)
        for (int c = 0; c < grid.Column(); ++c) cells.push_back(&BuildCell(*board, CellId(r, c), layout, grid.Row(), grid.Column()));

    engine::GameObject* top = board->CreateChild("BoardTop");
    // The markers sit on the outer edges, half a cell beyond the centres of the first and last
    // rows. With 9 rows of 0.74 around y = -0.3 they are at 3.03 and -3.63.
    top->transform().localPosition = {layout.centre.x, layout.centre.y + float(grid.Row()) * layout.cellSize / 2.f, 0};
    engine::GameObject* bottom = board->CreateChild("BoardBottom");
    bottom->transform().localPosition = {layout.centre.x, layout.centre.y - float(grid.Row()) * layout.cellSize / 2.f, 0};

    // Built inactive so that its scene data is in place before its creation runs.
    engine::GameObject* managerObject = scene.CreateGameObject("BoardManager");
    managerObject->SetActive(false);
    auto& manager = managerObject->AddComponent<BoardManager>();
    manager.defaultGridData = &grid;
    manager.cells = std::move(cells);
    manager.extraItemSpawnTypes = layout.extraItemSpawnTypes;
    manager.toastMessage = ReadTierToasts();
    manager.boardTopTransform = &top->transform();
    manager.boardBottomTransform = &bottom->transform();
    // Creation runs from here: InitCellDict reads cells and InitAlgo reads defaultGridData, so a
    // value set after this line would come too late for them.
    managerObject->SetActive(true);

    BuildBoosterHighlighter(*board, layout.centre, {float(grid.Column()) * layout.cellSize, float(grid.Row()) * layout.cellSize});
    input::BuildBoardInput(*board, layout.cellSize);
    rules::BuildRuleManager(scene);
    BuildMergeHint(scene);
}

// Nothing is created here; each entry stores a function that adds one component to the object it
// is given. The strings are lookup keys and must match the names in the boot list.
void RegisterBoardManagers() {
    frame::ManagerCatalog::Register("ItemDataSOHandler", [](engine::GameObject& g) { g.AddComponent<ItemDataSOHandler>(); });
    frame::ManagerCatalog::Register("SpriteManager", [](engine::GameObject& g) { g.AddComponent<SpriteManager>(); });
    frame::ManagerCatalog::Register("GridItemCostManager", [](engine::GameObject& g) { g.AddComponent<GridItemCostManager>(); });
    frame::ManagerCatalog::Register("MaterialBalanceManager",
                                     [](engine::GameObject& g) { g.AddComponent<materials::MaterialBalanceManager>(); });
    frame::ManagerCatalog::Register("BubbleHandler", [](engine::GameObject& g) { g.AddComponent<bubbles::BubbleHandler>(); });
    RegisterItemKinds();
}

}  // namespace dunmere::board
