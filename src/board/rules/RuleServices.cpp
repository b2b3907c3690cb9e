/*
 * Passes each request of the rules to the singleton that serves it. The instance is looked up at
 * each call, and without one the call does nothing. ItemSwapAnimation alone has a fallback,
 * because the swapped item must reach its cell even when nothing animates it.
 */
#include "board/rules/RuleServices.hpp"

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/bubbles/BubbleHandler.hpp"
#include "engine/Transform.hpp"
#include "liveops/RewardRoadEventManager.hpp"
#include "orders/TaskEngine.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"

namespace dunmere::board::rules::services {

using animation::ItemAnimationHandler;

void ItemSwapAnimation(Cell& destinationCell, BaseItem& item) {
    // The return leaves the position to the animation; setting it here as well would put the item
    // at its goal before the slide.
    if (auto* animations = ItemAnimationHandler::Instance()) return animations->ItemSwapAnimation(destinationCell, item);
    item.transform().SetPosition(destinationCell.transform().position());
}

void PlayBoosterMergeEffect(BaseItem& item) {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->PlayBoosterMergeEffect(item);
}

void CheckForBubbleSpawn(Cell& cell) {
    if (auto* bubbles = bubbles::BubbleHandler::Instance()) bubbles->CheckForBubbleSpawn(cell);
}

void OnItemMergeForAnalytics(ItemId merged) {
    if (auto* collector = dunmere::services::PruxaGameplayAnalyticsCollector::Instance()) collector->OnItemMerge(merged);
}

void PublishMergeTask(ItemId made) {
    if (auto* tasks = orders::TaskEngine::Instance()) tasks->InvokeAction(orders::TaskId::MergeItem, orders::MergeTaskTriggerData(made));
}

void PlayEventTokenCollect(ItemId made, engine::Vec3 position) {
    // The call takes a list of ids, so the one made item goes in as a list of one.
    if (auto* road = liveops::RewardRoadEventManager::Instance()) road->PlayTokenCollectAnimation({made}, false, position);
}

}  // namespace dunmere::board::rules::services
