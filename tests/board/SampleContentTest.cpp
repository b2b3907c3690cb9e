/*
 * Cross-checks the board's content files against each other and against the id ranges written down
 * here. The fixture loads the catalogue, the sprite table and the price table anew for each test,
 * and most tests walk the catalogue and look up what its entries name. The id rules go the other
 * way: they search every JSON file of the content folder for members that hold ids and judge each
 * id found. The last part reads the designers' Markdown guide and compares its tables with the
 * catalogue in both directions. One test stands apart and boots the game from a save to see what
 * becomes of ids that are no longer used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "platform/Json.hpp"

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardScene.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "board/items/ChestDataSOs.hpp"
#include "data/ContentFile.hpp"
#include "data/DefaultGridData.hpp"
#include "data/InfoFixedTextDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "frame/PlayerData.hpp"
#include "frame/data/BoardPlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;
using Json = nlohmann::ordered_json;

namespace {

// The designers' board data, checked the way a build check would: every name it uses exists.
class SampleContent : public ::testing::Test {
public:
    void SetUp() override {
        // Only the first catalogue file is loaded, so an id defined in another one counts as
        // unknown in these tests. A failed ASSERT in SetUp also keeps the test body from running,
        // so the bodies use the container without checking it.
        container = ItemDataSOHandler::LoadContainer(ItemDataSOHandler::CATALOGUE_FILES.front());
        ASSERT_NE(container, nullptr);
        engine::GameObject* g = world.PersistentScene().CreateGameObject("tables");
        g->SetActive(false);
        sprites = &g->AddComponent<SpriteManager>();
        prices = &g->AddComponent<GridItemCostManager>();
        ASSERT_TRUE(sprites->LoadTables(*data::ReadContentFile(SpriteManager::SPRITE_TABLE, "test")));
        ASSERT_TRUE(prices->LoadTables(*data::ReadContentFile(GridItemCostManager::PRICE_TABLE, "test")));
    }
    bool Exists(ItemId id) const {
        const data::BaseItemDataSO* asset = nullptr;
        // An entry that is found but holds no asset counts as missing too.
        return container->TryGetBaseItemDataSO(id, asset) && asset;
    }

    engine::World world;
    std::unique_ptr<data::ItemDataContainerSO> container;
    // Both point to components of the object made in SetUp and are not owned by the fixture.
    SpriteManager* sprites = nullptr;
    GridItemCostManager* prices = nullptr;
};

// Checks each tier of each chain, and counts the chains by kind so that the content cannot shrink
// below a playable minimum unnoticed.
TEST_F(SampleContent, ChainsHaveArtPricesAndKnownProducers) {
    int mergeChains = 0, collectibleChains = 0, sourceChains = 0;
    for (const auto& [id, category] : container->categoryDataDict) {
        const int tiers = int(category->itemDatas.size());
        // The first item stands for the whole chain when the chains are counted.
        const ItemType kind = category->itemDatas.front()->Itemtype;
        // A shorter or longer chain is no failure in itself. It just does not count towards the
        // five that are asked for below.
        if ((kind == ItemType::ServableItem || kind == ItemType::SimpleItem) && tiers >= 8 && tiers <= 12) ++mergeChains;
        if (kind == ItemType::Collectible) ++collectibleChains;
        if (kind == ItemType::SimpleSource) ++sourceChains;
        // Tiers count from 1, so a chain of 8 items is asked for tiers 1 to 8.
        for (int tier = 1; tier <= tiers; ++tier) {
            const std::string sprite = sprites->GetItemSprite({id, tier});
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix.
            EXPECT_EQ(sprite.rfind("emoji:", 0), 0u) << category->categoryName << " " << tier;
            const auto* asset = category->GetBaseItemDataSO(tier);
            // The flag must be set on the last tier and on no other: in a chain of 8, tiers 1 to 7
            // must be false and tier 8 true.
            EXPECT_EQ(asset->isMaxItem, tier == tiers) << category->categoryName << " " << tier;
            EXPECT_FALSE(asset->itemName.empty());
            // A price is needed only where the item can be sold, and likewise an extra item's id
            // counts only where one can spawn.
            if (asset->canSell) {
                EXPECT_TRUE(prices->GetSellingCostData(asset->itemId)) << category->categoryName;
            }
            if (asset->canSpawnExtraItem) {
                EXPECT_TRUE(Exists(asset->extraItemId)) << asset->itemName;
            }
        }
        for (const ItemId& producer : category->generateByIds) EXPECT_TRUE(Exists(producer)) << category->categoryName;
    }
    EXPECT_GE(mergeChains, 5);
    EXPECT_GE(collectibleChains, 1);
    EXPECT_GE(sourceChains, 2);
}

TEST_F(SampleContent, TheStartLayoutFillsTheBoardWithKnownItems) {
    auto grid = data::DefaultGridData::Load(data::DEFAULT_GRID_DATA_FILE);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->Column(), 7);
    // The grid is stored as JSON text inside the grid data, so it takes a second parse. Malformed
    // text throws here and fails the test.
    frame::BoardPlayerData board = nlohmann::ordered_json::parse(grid->GridData()).get<frame::BoardPlayerData>();
    std::set<std::pair<int, int>> seen;
    int wrapped = 0, boxes = 0;
    for (const auto& cell : board.gridData) {
        // Empty cells are recorded as well, since this runs before they are skipped. The total of
        // 63 below is 9 rows times 7 columns, with each position named once.
        EXPECT_TRUE(seen.emplace(cell.cellId.row, cell.cellId.column).second) << "cell named twice";
        if (cell.data.itemData.empty()) continue;
        auto record = BaseItemPlayerData::ReadBase(cell.data.itemData);
        ASSERT_TRUE(record) << cell.data.itemData;
        EXPECT_TRUE(Exists(record->itemId)) << cell.data.itemData;
        // The comparison adds 1 or 0, so this counts the records of the kind.
        wrapped += record->itemtype == ItemType::Wrapped;
        boxes += record->itemtype == ItemType::BoxItem;
    }
    EXPECT_EQ(seen.size(), 63u);
    EXPECT_EQ(wrapped, 1);
    EXPECT_GT(boxes, 0);
    for (const ItemId& id : grid->DefaultRewardStackData()) EXPECT_TRUE(Exists(id));
}

// The game's id ranges, inclusive: each kind of id keeps to its own numbers, so an id met anywhere (a
// reward, a saved record, a picture table) names one thing only.
struct IdRange {
    int first = 0, last = 0;
    bool Holds(int id) const { return id >= first && id <= last; }
};
// CURRENCIES is not a range of any item kind: currencies are no categories of the catalogue, so
// RangeOfKind never returns it and the currency rules use it directly.
constexpr IdRange CURRENCIES{1, 5}, ITEM_CHAINS{16, 28}, SOURCES{51, 59}, CHESTS{106, 110}, MATERIALS{201, 204};

// The range a category of the kind must lie in; none for a kind that has no range yet.
std::optional<IdRange> RangeOfKind(ItemType kind) {
    // A new kind needs a case here before the catalogue may use it. Until then it gets no range,
    // and the CategoryRanges rule reports it.
    switch (kind) {
        case ItemType::SimpleItem:
        case ItemType::ServableItem:
        case ItemType::Collectible: return ITEM_CHAINS;
        case ItemType::SimpleSource:
        case ItemType::AutomaticSource:
        case ItemType::BreakableSource:
        case ItemType::FixBreakableSource: return SOURCES;
        case ItemType::StaticChestItem:
        case ItemType::DynamicChestItem:
        case ItemType::ItemChestItem:
        case ItemType::MaterialChest: return CHESTS;
        // A range of one id allows a single category of this kind, as the catalogue holds one
        // category per id. A second would fail the range check.
        case ItemType::TimerSkipBooster: return IdRange{141, 141};
        case ItemType::TapPlusBooster: return IdRange{142, 142};
        case ItemType::Balloon: return IdRange{176, 176};
        case ItemType::MaterialItem: return MATERIALS;
        case ItemType::HeroChestItem:
        case ItemType::BuildingHeroChest: return IdRange{211, 215};
        case ItemType::RewardSelection: return IdRange{501, 599};
        default: return std::nullopt;
    }
}

// A JSON text carried inside a string (a saved cell's record, a remote document) is parsed in place, so
// the ids it names are seen as well.
void ParseEmbedded(Json& j) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // The first character is checked because plain text can be valid JSON too: the string "12"
        // would otherwise turn into the number 12. Only text that starts an object or array and
        // parses as a whole is replaced.
        if (!text.empty() && (text.front() == '{' || text.front() == '[') && Json::accept(text)) j = Json::parse(text);
        return;
    }
    if (j.is_structured())
        for (auto& child : j) ParseEmbedded(child);
}

// Every JSON file of the content folder by its name inside it.
std::vector<std::pair<std::string, Json>> ContentFolder() {
    std::vector<std::pair<std::string, Json>> files;
    const std::filesystem::path root = data::ContentPath("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions switched off, a broken file gives a discarded value. The failure below
        // then names the file and the remaining files are still read.
        Json j = Json::parse(in, nullptr, false);
        // The generic form uses forward slashes on every platform, so messages name a file the
        // same way everywhere.
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        EXPECT_FALSE(j.is_discarded()) << name << " is not JSON";
        ParseEmbedded(j);
        files.emplace_back(name, std::move(j));
    }
    return files;
}

// Calls visit(owner, value) for the value of every member named `key` anywhere in the tree.
void VisitMember(const Json& j, const std::string& key, const std::function<void(const Json&, const Json&)>& visit) {
    // Numbers, strings and other plain values end the recursion.
    if (!j.is_structured()) return;
    // The search does not stop at a match. The loop below also descends into the matched value, so
    // a member of the same name nested inside it is visited in its turn.
    if (j.is_object() && j.contains(key)) visit(j, j.at(key));
    for (const auto& child : j) VisitMember(child, key, visit);
}

// One kind of id the content names: the members that hold it and what makes one sound.
struct IdRule {
    const char* name;
    // Several names can share one rule, as with the currency members, which differ only in what
    // the currency is used for.
    std::vector<std::string> members;
    // The member is a table keyed by the ids (a picture table) rather than holding one id.
    bool idsAreKeys;
    // What is wrong with the id named in `owner`; empty when nothing.
    std::function<std::string(const SampleContent&, const Json& owner, int id)> problem;
};

// SampleContent is already a gtest fixture, so only the parameter interface is added. Deriving
// from TestWithParam would bring in a second Test base.
class ContentIds : public SampleContent, public ::testing::WithParamInterface<IdRule> {};

TEST_P(ContentIds, EveryIdTheContentNamesIsKnownAndInItsRange) {
    const IdRule& rule = GetParam();
    // Counts the ids judged over all files. Without it, a renamed member would make its rule pass
    // by never finding anything.
    int named = 0;
    for (const auto& [file, json] : ContentFolder())
        for (const std::string& member : rule.members)
            VisitMember(json, member, [&](const Json& owner, const Json& value) {
                std::vector<int> ids;
                // For a rule about keys, a member of the same name that is not an object yields no
                // ids and is passed over.
                if (rule.idsAreKeys && value.is_object()) {
                    // The keys are decimal text: "3" gives 3. A key that does not start with a
                    // number makes stoi throw, which fails the case.
                    for (const auto& [key, picture] : value.items()) ids.push_back(std::stoi(key));
                } else if (!rule.idsAreKeys) {
                    // A failed ASSERT leaves only this lambda, so the search goes on with the next
                    // member.
                    ASSERT_TRUE(value.is_number_integer()) << file << ": " << member << " " << value.dump();
                    ids.push_back(value.get<int>());
                }
                for (int id : ids) {
                    ++named;
                    EXPECT_EQ(rule.problem(*this, owner, id), "") << file << ": " << member << " " << id;
                }
            });
    EXPECT_GT(named, 0) << "no content file names any";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContentIds,
    ::testing::Values(
        IdRule{"ItemIds", {"categoryId"}, false,
               [](const SampleContent& c, const Json& owner, int id) -> std::string {
                   const data::CategoryDataSO* category = nullptr;
                   if (!c.container->TryGetCategoryDataSO(id, category) || !category) return "not in the catalogue";
                   // The tier is checked only if the object that names the category also names a
                   // tier. A category id on its own passes once the category exists.
                   if (owner.contains("tier") && !category->GetBaseItemDataSO(owner["tier"].get<int>()))
                       return "no such tier in its chain";
                   return "";
               }},
        IdRule{"CategoryRanges", {"categoryId"}, false,
               [](const SampleContent& c, const Json&, int id) -> std::string {
                   const data::CategoryDataSO* category = nullptr;
                   if (!c.container->TryGetCategoryDataSO(id, category) || !category) return "";  // ItemIds says so
                   // Every item is checked, not just the first, so a chain of mixed kinds must fit
                   // the range of each of them. The first misfit is the one reported: a SimpleItem
                   // in category 51 fails, since its kind keeps to 16-28.
                   for (const auto& asset : category->itemDatas) {
                       const auto range = RangeOfKind(asset->Itemtype);
                       if (!range) return "kind " + std::to_string(int(asset->Itemtype)) + " has no id range";
                       if (!range->Holds(id)) return asset->itemName + " lies outside its kind's range";
                   }
                   return "";
               }},
        IdRule{"Currencies", {"currencyId", "sellingCurrencyId", "buyCurrencyId", "orderCurrencyId"}, false,
               [](const SampleContent&, const Json&, int id) -> std::string {
                   return CURRENCIES.Holds(id) ? "" : "not a currency";
               }},
        IdRule{"CurrencyPictures", {"currencies"}, true,
               [](const SampleContent&, const Json&, int id) -> std::string {
                   return CURRENCIES.Holds(id) ? "" : "not a currency";
               }},
        IdRule{"Materials", {"materialId"}, false,
               [](const SampleContent& c, const Json&, int id) -> std::string {
                   // The range comes first, so an id outside 201-204 is reported as no material
                   // and not as a missing picture. MaterialPictures below covers the reverse: a
                   // picture keyed by an id that is no material.
                   if (!MATERIALS.Holds(id)) return "not a material";
                   return c.sprites->GetMaterialSprite(id).empty() ? "a material without a picture" : "";
               }},
        IdRule{"MaterialPictures", {"materials"}, true,
               [](const SampleContent&, const Json&, int id) -> std::string {
                   return MATERIALS.Holds(id) ? "" : "not a material";
               }}),
    support::CaseName{});

// Boards saved while the chains had their earlier numbers (chains 1-6, the coin purse 20, sources
// 30-32) name nothing the catalogue knows now: every such cell loads empty, none as another item.
TEST(SampleContentSaves, ABoardSavedWithTheEarlierNumbersLoadsEmpty) {
    // Keyed by row and column. The number 20 lies inside today's chain range of 16-28, so its cell
    // stays empty only as long as the catalogue has no category 20. Giving that number to a new
    // chain could let such an old record load as one of its items.
    const std::map<std::pair<int, int>, std::string> earlier = {
        {{0, 0}, R"({"itemId":{"categoryId":5,"tier":3},"itemtype":8,"spriteIndex":0,"spawnItemType":14})"},
        {{2, 3}, R"({"itemId":{"categoryId":1,"tier":3},"itemtype":4})"},
        {{4, 2}, R"({"itemId":{"categoryId":30,"tier":1},"itemtype":12,"canSpawn":true,"stackIndex":1,"itemSpawnRemain":10})"},
        {{5, 1}, R"({"itemId":{"categoryId":1,"tier":1},"itemtype":14})"},
        {{7, 5}, R"({"itemId":{"categoryId":3,"tier":1},"itemtype":14})"},
        {{8, 3}, R"({"itemId":{"categoryId":20,"tier":1},"itemtype":5})"},
    };
    frame::BoardPlayerData board;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 7; ++column) {
            auto old = earlier.find({row, column});
            // All 63 cells are written, those without an old record as empty text, so the save
            // describes a whole board.
            board.gridData.push_back({CellId(row, column), {old == earlier.end() ? "" : old->second}});
        }
    frame::PlayerData saved;
    saved.gameplayData.boardPlayerData = board;
    support::GameHarness game;
    // The save must be in the store before the boot, which is when the game is to pick it up.
    game.store().SetString(frame::PrefsConstant::PlayerData, saved.ToJson());

    ASSERT_TRUE(game.BootToBoard());
    // The board manager is waited for because the loop below uses its instance without checking
    // it.
    ASSERT_TRUE(game.StepUntil([] { return BoardManager::Instance() != nullptr; }));
    game.Step(2);
    for (const auto& [cell, record] : earlier)
        EXPECT_TRUE(BoardManager::Instance()->GetCell(CellId(cell.first, cell.second))->IsEmpty()) << record;
}

TEST_F(SampleContent, TheInfoPanelHasEveryFixedText) {
    auto texts = data::InfoFixedTextDataSO::Load();
    ASSERT_TRUE(texts);
    // Each type is asked for by name, so a new type is covered only once it is added to this list.
    for (auto type : {data::InfoType::Default, data::InfoType::UndoSell, data::InfoType::UndoDelete})
        EXPECT_FALSE(texts->GetDiscriptionByType(type).empty());
}

TEST_F(SampleContent, PoolsCoverTheKindsOfTheCatalogueAndTheLayout) {
    std::set<ItemType> pooled;
    // Only the set of pooled kinds matters here; the pool sizes are not checked.
    for (const auto& size : ItemFactory::LoadPoolTable(ItemFactory::POOL_TABLE)) pooled.insert(size.itemType);
    for (const auto& [id, category] : container->categoryDataDict)
        for (const auto& asset : category->itemDatas) EXPECT_TRUE(pooled.count(asset->Itemtype)) << asset->itemName;
    // These are named outright because the loop above sees only kinds that some asset of the
    // catalogue has.
    for (ItemType kind : {ItemType::Wrapped, ItemType::BoxItem, ItemType::Bubble}) EXPECT_TRUE(pooled.count(kind));
}

// --- The designers' guide to the board's data ---------------------------------------------------------------

// The cells of each row of the Markdown table under the heading, header and rule rows left out.
std::vector<std::vector<std::string>> TableUnder(const std::string& guide, const std::string& heading) {
    std::vector<std::vector<std::string>> rows;
    // The line breaks on both sides make the heading match as a whole line: "## Categories" is
    // found neither inside "### Categories" nor in a longer heading. A heading that is not there
    // leaves the stream empty, so no rows are returned.
    const size_t at = guide.find("\n" + heading + "\n");
    std::istringstream lines(at == std::string::npos ? std::string() : guide.substr(at + 1));
    std::string line;
    std::getline(lines, line);  // the heading
    bool inTable = false;
    while (std::getline(lines, line)) {
        // Another heading of the same level ends the section, so a section without a table does
        // not pick up the next one's. Deeper headings do not end it.
        if (line.rfind("## ", 0) == 0) break;
        if (line.empty() || line.front() != '|') {
            // Lines before the table are skipped as prose; the first line after it that is no
            // table row ends the reading.
            if (inTable) break;
            continue;
        }
        if (!inTable) {  // the header row, then its rule
            inTable = true;
            // Reads the rule row and drops it, so that it is not taken for data.
            std::getline(lines, line);
            continue;
        }
        std::vector<std::string> cells;
        // Dropping the leading bar avoids an empty first cell, and the closing bar adds none, as
        // nothing follows it. The row "| 16 | Bolt | |" gives "16", "Bolt" and an empty cell.
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            // A cell of spaces only has no first character to find and becomes empty text, which
            // keeps the later columns in place.
            const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The ids a cell of the id table names: "16-19, 21-23", "141, 142", "501 and up" (up to 999), "all".
std::vector<IdRange> IdsIn(const std::string& cell) {
    std::vector<IdRange> ranges;
    // The second group holds the end of a range and the third the words " and up"; at most one of
    // them matches. The pattern is static so that it is built once.
    static const std::regex PART(R"((\d+)(?:-(\d+)|( and up))?)");
    for (std::sregex_iterator it(cell.begin(), cell.end(), PART), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]);
        // "16-19, 21-23" gives 16 to 19 and 21 to 23, "141, 142" gives two ranges of one id each,
        // and "501 and up" gives 501 to 999. Text without digits, such as "all", gives no ranges,
        // so the caller has to handle that word itself.
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : (*it)[3].matched ? 999 : first;
        ranges.push_back({first, last});
    }
    return ranges;
}

bool AnyHolds(const std::vector<IdRange>& ranges, int id) {
    return std::any_of(ranges.begin(), ranges.end(), [id](const IdRange& r) { return r.Holds(id); });
}

// How the guide names the kind of a category's items.
std::string KindName(ItemType kind) {
    // These words must match the start of the guide's kind column, so rewording one means changing
    // the guide too. A kind without a case is expected there as "kind" and its number.
    switch (kind) {
        case ItemType::SimpleItem: return "plain";
        case ItemType::ServableItem: return "servable";
        case ItemType::Collectible: return "collectible";
        case ItemType::MaterialItem: return "material";
        case ItemType::SimpleSource: return "tapped source";
        case ItemType::AutomaticSource: return "automatic source";
        case ItemType::BreakableSource:
        case ItemType::FixBreakableSource: return "breakable source";
        case ItemType::StaticChestItem: return "static chest";
        case ItemType::DynamicChestItem: return "dynamic chest";
        case ItemType::ItemChestItem: return "item chest";
        case ItemType::HeroChestItem: return "hero chest";
        case ItemType::MaterialChest: return "material chest";
        case ItemType::TimerSkipBooster: return "timer booster";
        case ItemType::TapPlusBooster: return "tap-plus booster";
        case ItemType::RewardSelection: return "reward selection";
        case ItemType::Balloon: return "balloon";
        default: return "kind " + std::to_string(int(kind));
    }
}

// The guide lists every category of the catalogue with its kind, tiers and (for a hero chest) its hero,
// and its id table marks exactly the catalogue's ids as taken, each in its row's ids.
TEST_F(SampleContent, TheBoardsGuideListsEveryCategoryAndTheIdsTaken) {
    std::ifstream in(data::ContentPath("board/README.md"));
    ASSERT_TRUE(in) << "content/board/README.md";
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of reading the file.
    const std::string guide((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::map<int, std::vector<std::string>> listed;
    for (const auto& row : TableUnder(guide, "## Categories")) {
        // The first four columns are id, name, kind and tier count, and they are read by position
        // below, so a shorter row must stop the test here.
        ASSERT_GE(row.size(), 4u) << row.front();
        EXPECT_TRUE(listed.emplace(std::stoi(row[0]), row).second) << "listed twice: " << row[0];
    }
    for (const auto& [id, category] : container->categoryDataDict) {
        SCOPED_TRACE(category->categoryName);
        const auto it = listed.find(id);
        ASSERT_NE(it, listed.end()) << id << " is not in the guide's categories";
        const std::vector<std::string>& row = it->second;
        EXPECT_EQ(row[1], category->categoryName);
        const data::BaseItemDataSO& first = *category->itemDatas.front();
        // Only the start is compared, which leaves room for details after the kind, such as a
        // chest's hero.
        EXPECT_EQ(row[2].rfind(KindName(first.Itemtype), 0), 0u) << row[2];
        EXPECT_EQ(std::stoi(row[3]), int(category->itemDatas.size())) << row[3];
        if (const auto* chest = dynamic_cast<const items::HeroChestDataSO*>(&first)) {
            // The comma is part of the search so that hero 2 is not found in "(hero 21,".
            EXPECT_NE(row[2].find("(hero " + std::to_string(chest->characterId) + ","), std::string::npos) << row[2];
        }
    }
    // The other direction: the loop above finds categories the guide leaves out, this one finds
    // rows the catalogue does not have.
    for (const auto& [id, row] : listed) EXPECT_TRUE(container->categoryDataDict.count(id)) << id << " is listed but not in the catalogue";

    const auto ranges = TableUnder(guide, "## Id ranges");
    ASSERT_FALSE(ranges.empty());
    std::vector<IdRange> taken;
    for (const auto& row : ranges) {
        ASSERT_EQ(row.size(), 3u);
        const std::vector<IdRange> ids = IdsIn(row[0]);
        // "all" stands for the ids of the same row. An empty cell gives no ranges, so the row
        // marks nothing as taken.
        const std::vector<IdRange> marked = row[2] == "all" ? ids : IdsIn(row[2]);
        for (const IdRange& r : marked)
            for (int id = r.first; id <= r.last; ++id) {
                EXPECT_TRUE(AnyHolds(ids, id)) << id << " is marked taken outside its row's ids " << row[0];
                // Currencies have ids but no category, so they may be marked taken without being
                // in the catalogue.
                if (!CURRENCIES.Holds(id)) {
                    EXPECT_TRUE(container->categoryDataDict.count(id)) << id << " is marked taken but not in the catalogue";
                }
            }
        taken.insert(taken.end(), marked.begin(), marked.end());
    }
    // With the check above this makes the two sets equal, currencies aside: what is marked exists,
    // and what exists is marked.
    for (const auto& [id, category] : container->categoryDataDict) {
        EXPECT_TRUE(AnyHolds(taken, id)) << id << " (" << category->categoryName << ") is not marked taken";
    }
}

}  // namespace
