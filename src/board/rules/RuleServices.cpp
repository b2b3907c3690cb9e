#include "board/rules/RuleServices.hpp"

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::rules::services {

void ItemSwapAnimation(Cell& destinationCell, BaseItem& item) {
    item.transform().SetPosition(destinationCell.transform().position());
}

void PlayBoosterMergeEffect(BaseItem& /*item*/) {}

void CheckForBubbleSpawn(Cell& /*cell*/) {}

}  // namespace dunmere::board::rules::services
