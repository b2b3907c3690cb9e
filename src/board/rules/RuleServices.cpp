#include "board/rules/RuleServices.hpp"

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/bubbles/BubbleHandler.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::rules::services {

using animation::ItemAnimationHandler;

void ItemSwapAnimation(Cell& destinationCell, BaseItem& item) {
    if (auto* animations = ItemAnimationHandler::Instance()) return animations->ItemSwapAnimation(destinationCell, item);
    item.transform().SetPosition(destinationCell.transform().position());
}

void PlayBoosterMergeEffect(BaseItem& item) {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->PlayBoosterMergeEffect(item);
}

void CheckForBubbleSpawn(Cell& cell) {
    if (auto* bubbles = bubbles::BubbleHandler::Instance()) bubbles->CheckForBubbleSpawn(cell);
}

}  // namespace dunmere::board::rules::services
