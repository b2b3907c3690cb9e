/*
 * Forwards calls from the item kinds to the managers for orders, discovery, tutorials, live
 * events, effects and selection. Each manager is looked up again on every call and may be absent:
 * actions then do nothing and questions get a neutral answer, so callers need no checks of their
 * own. The analytics calls at the end go straight to static functions.
 */
#include "board/items/ItemKindServices.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ServableItemHandler.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "tutorial/TutorialManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsConstants.hpp"

namespace dunmere::board::items::services {

void AddToServableItemList(BaseItem& item) {
    if (auto* registry = orders::ServableItemHandler::Instance()) registry->AddToServableItemList(item);
}

void RemoveFromServableItemList(BaseItem& item) {
    if (auto* registry = orders::ServableItemHandler::Instance()) registry->RemoveFromServableItemList(item);
}

// Without a registry the answer is 0, the same as for an id that is not listed.
int ServableItemCount(ItemId itemId) {
    auto* registry = orders::ServableItemHandler::Instance();
    return registry ? registry->GetItemQuantityById(itemId) : 0;
}

bool IsItemInFullyCompletedOrder(ItemId itemId) {
    // The variable shares its name with the orders namespace; this compiles because the lookup
    // before :: ignores variables.
    auto* orders = orders::OrderManager::Instance();
    return orders && orders->IsItemInFullyCompletedOrder(itemId);
}

bool IsCategoryInOrders(int32_t categoryId) {
    const auto* orders = orders::OrderManager::Instance();
    // The order manager is asked with an item id, so tier 1 stands in for the whole category.
    return orders && orders->IsItemContainInOrder(ItemId{categoryId, 1});
}

void OnMaxItemSpawn(ItemId itemId) {
    auto* orders = orders::OrderManager::Instance();
    // Null when either the manager or this generator is absent, so one test covers both.
    if (auto* watcher = orders ? orders->GetOrderGenerator<orders::AutoMaxItemOrderGenerator>() : nullptr)
        watcher->OnMaxItemSpawn(itemId);
}

void AddToDiscovery(ItemId itemId) {
    if (auto* discovery = town::discovery::DiscoveryManager::Instance()) discovery->AddToDiscovery(itemId);
}

bool IsItemDiscovered(ItemId itemId) {
    const auto* discovery = town::discovery::DiscoveryManager::Instance();
    return discovery && discovery->IsItemDiscovered(itemId);
}

std::optional<int> TryToGetLastDiscoveredItemTier(int32_t categoryId) {
    const auto* discovery = town::discovery::DiscoveryManager::Instance();
    int tier = 0;
    // The out parameter is used only when the call succeeds; otherwise its starting 0 would look
    // like a real tier.
    if (!discovery || !discovery->TryToGetLastDiscoveredItemTier(categoryId, tier)) return std::nullopt;
    return tier;
}

bool IsBalloonTutorialDone() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    // Without a tutorial manager the tutorial counts as done, so no caller waits for one that
    // cannot run.
    return !tutorials || tutorials->IsTutorialComplete(tutorial::TutorialType::Balloon2);
}

void StartBalloonTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::Balloon1);
}

void OnBalloonTokensCollected(int quantity) {
    if (auto* event = liveops::BalloonRiseEventManager::Instance()) event->OnCollectItem(quantity);
}

// onEnd must run even when there is nothing to show, since the caller may have work waiting on it.
// It is therefore called here at once when the event, the effects view or the icon is absent, and
// an empty burst is returned.
economy::ui::EventTokenBurst PlayTokenCollectAnimation(int quantity, engine::Vec3 from, std::function<void()> onEnd) {
    auto* event = liveops::BalloonRiseEventManager::Instance();
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* vfx = registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr;
    if (!event || !vfx || !liveops::BalloonRiseEventManager::EndAnimationTransform()) {
        if (onEnd) onEnd();
        return {};
    }
    // Passed as a function that looks the icon up on each call, so the flight does not keep a
    // pointer to an icon that may go away. If it is gone, the zero position is used.
    auto end = [] {
        const engine::Transform* target = liveops::BalloonRiseEventManager::EndAnimationTransform();
        return target ? target->position() : engine::Vec3{};
    };
    return vfx->PlayTokenCollectAnimation(event->EventData().tokenSprite, quantity, from, end, false, std::move(onEnd));
}

void SelectAndArm(BaseItem& item) {
    auto* selection = input::ItemSelectionHandler::Instance();
    // The selection handler may be absent, and the item may have left the board by the time this
    // is called.
    if (!selection || !input::ItemSelectionHandler::IsOnBoard(&item)) return;
    // The frame is set first, so that the item is the selected one when the second tap is armed.
    selection->SetFrame(item);
    selection->SetLastSelectedItem();
}

// The leading :: is needed: inside this namespace a plain services:: would find
// board::items::services instead.
void OnCollectibleSpawn(ItemId itemId) { ::dunmere::services::ItemAnalytics::CollectibleSpawn(itemId); }

void OnCollectibleCollected(ItemId itemId, const data::ItemPrice& reward) {
    ::dunmere::services::ItemAnalytics::CollectibleCollected(itemId);
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Source(reward.currencyId, static_cast<float>(reward.quantity),
                                                                 ::dunmere::services::ResourceEventItemType::Core,
                                                                 ::dunmere::services::ResourceSourceItemId::CollectibleItem);
}

}  // namespace dunmere::board::items::services
