// A small board with real bubbles on the fake clock's one-second tick: the bubble kind, the bubble
// handler with its tuning and order categories in the test's hands, the task engine, and a "Bread"
// chain whose tiers 2 and 3 may be bubbled (tier 2 leaves a Bolt when it bursts).
#pragma once

#include <vector>

#include "../sources/SourceWorld.hpp"
#include "board/bubbles/BubbleHandler.hpp"
#include "board/bubbles/BubbleItem.hpp"
#include "orders/TaskEngine.hpp"

namespace dunmere::board::bubbles::testing {

inline const char* BUBBLE_CATALOGUE = R"({"categories": [
  {"categoryId": 18, "categoryName": "Bread", "items": [
    {"Itemtype": 1, "itemName": "Wheat"},
    {"Itemtype": 1, "itemName": "Flour", "canBubbleGenerate": true,
     "bubbleData": {"canUnlockByAd": true, "canDropItem": true, "dropItemId": {"categoryId": 16, "tier": 1}}},
    {"Itemtype": 1, "itemName": "Loaf", "canBubbleGenerate": true},
    {"Itemtype": 1, "itemName": "Cake", "isMaxItem": true}]}
]})";
inline const char* BUBBLE_PRICES = R"({"sellingCurrencyId": 4, "buyCurrencyId": 5, "orderCurrencyId": 4,
  "itemCostDatas": [{"categoryId": 16, "sellingCostData": [2, 4, 6, 8, 10], "buyCostData": [3]},
                    {"categoryId": 18, "sellingCostData": [1], "buyCostData": [4, 6, 9]}]})";

inline const ItemId WHEAT{18, 1};
inline const ItemId FLOUR{18, 2};
inline const ItemId LOAF{18, 3};

// Bubbles from level 2; levels 2-3 need 5 energy spent and allow 1 on the board, 2 a session and 3 an
// interval; levels 4-6 need none, allow 2 on the board, any number a session and 1 an interval.
inline BubbleSpawnConfigData TestBubbleConfig() {
    BubbleSpawnConfigData config;
    config.unlockAtLevel = 2;
    config.bubbleBurstTime = 60;
    config.limitResetInterval = 60;
    config.bubbleLimitDatas = {{2, 3, 5, 1, 2, 3}, {4, 6, 0, 2, -1, 1}};
    return config;
}

class BubbleWorld : public sources::testing::SourceWorld {
public:
    explicit BubbleWorld(BubbleSpawnConfigData config = TestBubbleConfig(), Options options = {});

    BubbleHandler& handler() { return *BubbleHandler::Instance(); }
    // The player's level as shown.
    void SetLevel(int level);
    BubbleItem* BubbleAt(int row, int column);
    // The one bubble on the board, or none.
    BubbleItem* OnlyBubble();
    // A plain item of the id put in the cell and the handler asked, as after a merge into it.
    void MergeInto(ItemId itemId, int row, int column);

    std::vector<int32_t> orderCategories = {18};
    int bubbleBursts = 0;
};

}  // namespace dunmere::board::bubbles::testing
