/*
 * Builds the small world the board tests run in. The constructor sets up the managers in the
 * persistent scene and registers a builder for "TestBoard", which makes the cells and the board
 * manager when that scene is loaded. A test sets the start layout, loads the board, then places
 * items and reads back what was saved. The builder reads grid and options when it runs, so changes
 * made before a load take effect.
 */
#include "BoardWorld.hpp"

#include "board/ItemObject.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"

namespace dunmere::board::fakes {

namespace {
// Uses the caller's store when there is one, so saved data can outlive a single BoardWorld;
// otherwise the world starts with a new store in memory.
std::shared_ptr<platform::KeyValueStore> StoreOf(const BoardWorld::Options& o) {
    return o.store ? o.store : std::make_shared<platform::MemoryKeyValueStore>();
}

// Adds the component while its object is still inactive, so the caller can fill its fields or
// tables before switching the object on. The object comes back through the reference because the
// caller has to activate it.
template <typename T> T& Inactive(engine::Scene& scene, const std::string& name, engine::GameObject*& object) {
    object = scene.CreateGameObject(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}
}  // namespace

BoardWorld::BoardWorld() : BoardWorld(Options{}) {}

BoardWorld::BoardWorld(Options o) : options(o), frame_(StoreOf(o)) {
    grid.row = options.rows;
    grid.column = options.columns;
    frame_.AddManager<frame::DataManager>("DataManager", frame::LoadingType::Manual);

    engine::Scene& boot = world().PersistentScene();
    engine::GameObject* object = nullptr;
    auto& catalogue = Inactive<ItemDataSOHandler>(boot, "ItemDataSOHandler", object);
    // The first container that holds a category answers for it. The caller's texts therefore go in
    // first and can replace a test chain, while the late catalogue goes in last so that its second
    // "Tools" is never reached.
    for (const std::string& text : options.catalogues) catalogue.itemDataContainerSOs.push_back(ItemDataSOHandler::ParseContainer(text));
    catalogue.itemDataContainerSOs.push_back(ItemDataSOHandler::ParseContainer(TEST_CATALOGUE));
    catalogue.itemDataContainerSOs.push_back(ItemDataSOHandler::ParseContainer(LATE_CATALOGUE));
    object->SetActive(true);
    Inactive<SpriteManager>(boot, "SpriteManager", object).LoadTables(TEST_SPRITES);
    object->SetActive(true);
    Inactive<GridItemCostManager>(boot, "GridItemCostManager", object).LoadTables(TEST_PRICES);
    object->SetActive(true);

    auto& factory = Inactive<ItemFactory>(boot, "ItemFactory", object);
    factory.itemTemplates = {
        {ItemType::SimpleItem, BuildItemObject<PlainItem>},
        {ItemType::SimpleSource, BuildItemObject<SourceItem>},
        {ItemType::AutomaticSource, BuildItemObject<AutoSourceItem>},
        {ItemType::BoxItem, BuildItemObject<BoxItem>},
        {ItemType::Bubble, BuildItemObject<BubbleItem>},
    };
    // Assigning by key replaces a test kind or adds a further one. This must come before the next
    // loop, which gives a pool size to each template present by then.
    for (auto& [type, itemTemplate] : options.templates) factory.itemTemplates[type] = itemTemplate;
    for (auto& [type, itemTemplate] : factory.itemTemplates)
        factory.poolSizes.push_back({type, options.initialPoolSize, options.regeneratePoolSize});
    object->SetActive(true);
    // The factory fills its pools in a frame and not on activation, so this step makes it usable
    // even in tests that never load the board.
    world().StepFrames(1);

    // A builder already registered under the name is kept. The lambda captures this, so the
    // BoardWorld must stay at its address for as long as the scene can be loaded.
    if (!world().HasSceneBuilder("TestBoard"))
        world().RegisterScene("TestBoard", [this](engine::Scene& scene) {
            // Runs before the registry, the cells and the board manager are created, so the
            // callback cannot look any of them up in the scene.
            if (options.buildScene) options.buildScene(scene);
            engine::GameObject* registryObject = nullptr;
            Inactive<BoardItemHandler>(scene, "BoardItemHandler", registryObject);
            registryObject->SetActive(true);
            engine::GameObject* cellsObject = scene.CreateGameObject("Cells");
            std::vector<Cell*> cells;
            for (int r = 0; r < grid.row; ++r)
                for (int c = 0; c < grid.column; ++c) {
                    engine::GameObject* g = cellsObject->CreateChild("Cell");
                    // Rows run downwards: cell (2, 1) stands at x 1, y -2.
                    g->transform().localPosition = {float(c), float(-r), 0};
                    auto& cell = g->AddComponent<Cell>();
                    cell.cellId = CellId(r, c);
                    // Cells not listed keep their defaults, and a cell listed twice takes the last
                    // level given.
                    for (const auto& [id, level] : options.lockedCells)
                        if (id == cell.cellId) {
                            cell.canUnlockByLevel = true;
                            cell.unlockAt = level;
                        }
                    cells.push_back(&cell);
                }
            engine::GameObject* managerObject = nullptr;
            auto& manager = Inactive<BoardManager>(scene, "BoardManager", managerObject);
            manager.defaultGridData = &grid;
            manager.cells = cells;
            manager.extraItemSpawnTypes = {ItemType::SimpleItem};
            managerObject->SetActive(true);
        });
}

BoardWorld::~BoardWorld() = default;

void BoardWorld::SetStartLayout(const std::vector<std::string>& records, std::vector<ItemId> rewardStack) {
    // Made an array from the start, so that an empty list of records is written as [] and not as
    // null.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    // The list index gives the cell: with 3 columns, record 5 becomes row 1, column 2. Records are
    // not checked against the number of rows.
    for (size_t i = 0; i < records.size(); ++i)
        cells.push_back({{"cellId", {{"row", int(i) / grid.column}, {"column", int(i) % grid.column}}},
                         {"data", {{"itemData", records[i]}}}});
    grid.liveGridData = nlohmann::ordered_json{{"gridData", cells}}.dump();
    grid.defaultRewardStackData = std::move(rewardStack);
}

void BoardWorld::LoadBoard() {
    world().LoadSceneAsync("TestBoard");
    // The load completes in the next frame; the board manager's first frame follows.
    world().StepFrames(2);
}

void BoardWorld::UnloadBoard() {
    world().UnloadSceneAsync("TestBoard");
    world().StepFrames(2);
}

frame::PlayerData BoardWorld::SavedPlayerData() const {
    platform::FrameCommit::Run();  // saves of this frame are written at its end
    const std::string text = frame_.store->GetString(frame::PrefsConstant::PlayerData);
    // Text that does not read as player data gives a default PlayerData instead of an error.
    return frame::PlayerData::FromJson(text).value_or(frame::PlayerData{});
}

std::vector<std::string> BoardWorld::SavedCells() const {
    // Starts with "-" everywhere and overwrites the cells the save holds, so a cell that was never
    // saved can be told from one saved empty. With 3 columns, cell (1, 2) goes to index 5. Cells
    // past the last row or column are skipped, as a save from a larger board would otherwise write
    // beyond the vector.
    std::vector<std::string> out(size_t(grid.row * grid.column), "-");
    const auto saved = SavedPlayerData();
    if (!saved.gameplayData.boardPlayerData) return out;
    for (const auto& cell : saved.gameplayData.boardPlayerData->gridData)
        if (cell.cellId.row < grid.row && cell.cellId.column < grid.column)
            out[size_t(cell.cellId.row * grid.column + cell.cellId.column)] = cell.data.itemData;
    return out;
}

int BoardWorld::Coins() const { return frame::DataManager::Coin()->Value(); }
void BoardWorld::SetCoins(int coins) { frame::DataManager::Coin()->SetValue(coins); }

// Needs a loaded board, since At goes through the BoardManager, and an id in the catalogue whose
// kind has a pool, since the factory answers null for others.
BaseItem& BoardWorld::Place(ItemId itemId, int row, int column) {
    BaseItem* item = factory().GenerateItem(itemId);
    At(row, column).SetItem(*item, true);
    return *item;
}

}  // namespace dunmere::board::fakes
