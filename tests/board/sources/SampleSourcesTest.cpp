/*
 * Loads the first catalogue file and walks its categories, holding every tapped source to limits
 * that let it be played. The stacks and the refill interval are checked first, then the bag, whose
 * items are looked up in the same container.
 */
#include <gtest/gtest.h>

#include "board/ItemDataSOHandler.hpp"
#include "board/sources/SourceKind.hpp"
#include "data/SimpleSourceDataSO.hpp"

using namespace dunmere;
using namespace dunmere::board;

// The designers' sources, checked the way a build check would: stacks, intervals and bags that play.
TEST(SampleSources, EverySourceTierHasStacksARefillAndABagOfKnownItems) {
    // The asset classes must be registered before the catalogue is read, or the cast below could
    // not find its type.
    sources::RegisterSourceKind();
    auto container = ItemDataSOHandler::LoadContainer(ItemDataSOHandler::CATALOGUE_FILES.front());
    ASSERT_NE(container, nullptr);
    int sources = 0;
    for (const auto& [id, category] : container->categoryDataDict)
        for (const auto& asset : category->itemDatas) {
            if (asset->Itemtype != ItemType::SimpleSource) continue;
            ++sources;
            const auto* source = dynamic_cast<const data::SimpleSourceDataSO*>(asset.get());
            ASSERT_NE(source, nullptr) << asset->itemName;
            EXPECT_GE(source->StackCount(), 2) << asset->itemName;
            EXPECT_LE(source->StackCount(), 3) << asset->itemName;
            // Reading raises an interval of 0 to 1, so only a value above 1 shows that a real
            // interval was given.
            EXPECT_GT(source->refillInterval, 1) << asset->itemName;
            for (const auto& [index, stack] : source->sourceStackData) {
                EXPECT_GT(stack.spawnCount, 0) << asset->itemName << " stack " << index;
                EXPECT_GT(stack.rechargeCost, 0.f) << asset->itemName << " stack " << index;
            }
            ASSERT_FALSE(source->spawnItemDatas.empty()) << asset->itemName;
            for (const auto& entry : source->spawnItemDatas) {
                const data::BaseItemDataSO* given = nullptr;
                EXPECT_TRUE(container->TryGetBaseItemDataSO(entry.itemId, given) && given) << asset->itemName;
                EXPECT_GT(entry.value, 0) << asset->itemName;
            }
        }
    // Without this count, a catalogue with no tapped sources would pass with nothing checked.
    EXPECT_GE(sources, 2);
}
