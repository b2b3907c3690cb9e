// ItemSourceFinderManager answers which board item makes a wanted item: a source on the board that its
// chain names among its producers, the energy-spending ones first. It keeps the board's sources in step
// with every item that arrives or leaves while it is enabled. Scene content of the board screen.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Object.hpp"
#include "frame/Manager.hpp"

namespace dunmere::board {
class BaseItem;
}
namespace dunmere::data {
class CategoryDataSO;
}
namespace dunmere::engine {
class Transform;
}

namespace dunmere::orders {

class ItemSourceFinderManager : public frame::Manager<ItemSourceFinderManager> {
public:
    // The transform of the board item that can make the item; none when no producer of its chain is on
    // the board (or the chain has none).
    engine::Transform* TryToFindSourceTransform(board::ItemId itemId);

    // Items in storage or on the reward stack never count as sources.
    bool IsInStorage() const { return false; }
    bool IsInRewardStack() const { return false; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnItemAddOrRemove();
    const data::CategoryDataSO* categoryData = nullptr;
    std::vector<engine::Ref<board::BaseItem>> boarditems;
};

}  // namespace dunmere::orders
