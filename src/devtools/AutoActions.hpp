// The autoplay bot's moves (see BaseAutoAction): tap a chest or source, collect collectibles and finished
// materials, take the reward stack's top item, merge a pair, serve a ready order, conjure what an order
// still wants. Each remembers its target by handle and checks it again before it acts.
#pragma once

#include <map>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/BoardIds.hpp"
#include "board/BoardItemHandler.hpp"
#include "devtools/BaseAutoAction.hpp"
#include "engine/Object.hpp"

namespace dunmere::board::ui {
class RewardStackView;
}
namespace dunmere::orders::ui {
class BaseOrderView;
}

namespace dunmere::devtools {

// An item still lying in a cell of the loaded board.
bool IsOnBoard(const engine::Ref<board::BaseItem>& item);

// Taps the first board item whose id is listed (chests, sources) while the board has an empty cell.
class ChestTapAction : public BaseAutoAction {
public:
    std::vector<board::ItemId> itemIds;
    engine::Ref<board::BaseItem> availableChest;
    bool CanExecute() override;
    bool Execute() override;
};

// Taps every collectible on the board.
class CollectableItemCollectAction : public BaseAutoAction {
public:
    std::vector<int> currenyIds;  // kept for the designers' lists; the action collects every collectible
    std::vector<engine::Ref<board::BaseItem>> itemsToCollect;
    bool CanExecute() override;
    bool Execute() override;
};

// Presses the reward stack while it is shown: its last item goes to the board.
class CollectRewardStackItemAction : public BaseAutoAction {
public:
    engine::Ref<board::ui::RewardStackView> rewardStackView;
    bool CanExecute() override;
    bool Execute() override;
};

// Taps the first material item of its chain's last tier (the material is collected).
class MaterialItemCollectAction : public BaseAutoAction {
public:
    engine::Ref<board::BaseItem> itemToCollect;
    bool CanExecute() override;
    bool Execute() override;
};

// Merges the first pair of equal items of the first find map that has one, keeping what the orders want
// unless the board holds more of it than they ask for; the result goes into the first empty cell.
class MergeItemsAction : public BaseAutoAction {
public:
    std::vector<board::ItemFindMap> itemFindMaps;
    engine::Ref<board::BaseItem> firstItem, secondItem;
    // How many order slots want each item (rebuilt at every search).
    std::map<std::pair<int, int>, int> orderItemStats;
    bool CanExecute() override;
    bool Execute() override;

private:
    bool FindPair(const board::ItemFindMap& map);
};

// Presses the serve button of the first card whose order is ready.
class OrderServeAction : public BaseAutoAction {
public:
    engine::Ref<orders::ui::BaseOrderView> readyOrderView;
    bool CanExecute() override;
    bool Execute() override;
};

// Conjures the items of the first card whose order is not ready (while any order shows).
class SpawnOrderItemsAction : public BaseAutoAction {
public:
    engine::Ref<orders::ui::BaseOrderView> nonReadyOrderView;
    bool CanExecute() override;
    bool Execute() override;
};

}  // namespace dunmere::devtools
