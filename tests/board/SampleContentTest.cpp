#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardScene.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "data/ContentFile.hpp"
#include "data/DefaultGridData.hpp"
#include "data/InfoFixedTextDataSO.hpp"
#include "engine/World.hpp"
#include "frame/data/BoardPlayerData.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

// The designers' board data, checked the way a build check would: every name it uses exists.
class SampleContent : public ::testing::Test {
protected:
    void SetUp() override {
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
        return container->TryGetBaseItemDataSO(id, asset) && asset;
    }

    engine::World world;
    std::unique_ptr<data::ItemDataContainerSO> container;
    SpriteManager* sprites = nullptr;
    GridItemCostManager* prices = nullptr;
};

TEST_F(SampleContent, ChainsHaveArtPricesAndKnownProducers) {
    int mergeChains = 0, collectibleChains = 0, sourceChains = 0;
    for (const auto& [id, category] : container->categoryDataDict) {
        const int tiers = int(category->itemDatas.size());
        const ItemType kind = category->itemDatas.front()->Itemtype;
        if ((kind == ItemType::ServableItem || kind == ItemType::SimpleItem) && tiers >= 8 && tiers <= 12) ++mergeChains;
        if (kind == ItemType::Collectible) ++collectibleChains;
        if (kind == ItemType::SimpleSource) ++sourceChains;
        for (int tier = 1; tier <= tiers; ++tier) {
            const std::string sprite = sprites->GetItemSprite({id, tier});
            EXPECT_EQ(sprite.rfind("emoji:", 0), 0u) << category->categoryName << " " << tier;
            const auto* asset = category->GetBaseItemDataSO(tier);
            EXPECT_EQ(asset->isMaxItem, tier == tiers) << category->categoryName << " " << tier;
            EXPECT_FALSE(asset->itemName.empty());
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
    frame::BoardPlayerData board = nlohmann::ordered_json::parse(grid->GridData()).get<frame::BoardPlayerData>();
    std::set<std::pair<int, int>> seen;
    int wrapped = 0, boxes = 0;
    for (const auto& cell : board.gridData) {
        EXPECT_TRUE(seen.emplace(cell.cellId.row, cell.cellId.column).second) << "cell named twice";
        if (cell.data.itemData.empty()) continue;
        auto record = BaseItemPlayerData::ReadBase(cell.data.itemData);
        ASSERT_TRUE(record) << cell.data.itemData;
        EXPECT_TRUE(Exists(record->itemId)) << cell.data.itemData;
        wrapped += record->itemtype == ItemType::Wrapped;
        boxes += record->itemtype == ItemType::BoxItem;
    }
    EXPECT_EQ(seen.size(), 63u);
    EXPECT_EQ(wrapped, 1);
    EXPECT_GT(boxes, 0);
    for (const ItemId& id : grid->DefaultRewardStackData()) EXPECT_TRUE(Exists(id));
}

TEST_F(SampleContent, TheInfoPanelHasEveryFixedText) {
    auto texts = data::InfoFixedTextDataSO::Load();
    ASSERT_TRUE(texts);
    for (auto type : {data::InfoType::Default, data::InfoType::UndoSell, data::InfoType::UndoDelete})
        EXPECT_FALSE(texts->GetDiscriptionByType(type).empty());
}

TEST_F(SampleContent, PoolsCoverTheKindsOfTheCatalogueAndTheLayout) {
    std::set<ItemType> pooled;
    for (const auto& size : ItemFactory::LoadPoolTable(ItemFactory::POOL_TABLE)) pooled.insert(size.itemType);
    for (const auto& [id, category] : container->categoryDataDict)
        for (const auto& asset : category->itemDatas) EXPECT_TRUE(pooled.count(asset->Itemtype)) << asset->itemName;
    for (ItemType kind : {ItemType::Wrapped, ItemType::BoxItem, ItemType::Bubble}) EXPECT_TRUE(pooled.count(kind));
}

}  // namespace
