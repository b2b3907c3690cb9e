#include "board/items/ItemKindServices.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "engine/Object.hpp"
#include "town/discovery/DiscoveryManager.hpp"
#include "tutorial/TutorialManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsConstants.hpp"

namespace dunmere::board::items::services {

namespace {
std::vector<engine::Ref<BaseItem>>& ServableList() {
    static std::vector<engine::Ref<BaseItem>> list;
    // Items that died without leaving (the game closing) are dropped here rather than counted.
    std::erase_if(list, [](const engine::Ref<BaseItem>& ref) { return !ref.Get(); });
    return list;
}
}  // namespace

void AddToServableItemList(BaseItem& item) {
    auto& list = ServableList();
    if (std::none_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &item; }))
        list.emplace_back(&item);
}

void RemoveFromServableItemList(BaseItem& item) {
    std::erase_if(ServableList(), [&](const auto& ref) { return ref.Get() == &item; });
}

int ServableItemCount(ItemId itemId) {
    const auto& list = ServableList();
    return int(std::count_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get()->itemId() == itemId; }));
}

bool IsItemInFullyCompletedOrder(ItemId /*itemId*/) { return false; }

void OnMaxItemSpawn(ItemId itemId) {
    spdlog::debug("board: last-tier servable {}_{} for the automatic orders", itemId.categoryId, itemId.tier);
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
    if (!discovery || !discovery->TryToGetLastDiscoveredItemTier(categoryId, tier)) return std::nullopt;
    return tier;
}

bool IsBalloonTutorialDone() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return !tutorials || tutorials->IsTutorialComplete(tutorial::TutorialType::Balloon2);
}

void StartBalloonTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::Balloon1);
}

void OnBalloonTokensCollected(int quantity) { spdlog::debug("board: {} balloon tokens collected", quantity); }

void PlayTokenCollectAnimation(int /*quantity*/, engine::Vec3 /*from*/, std::function<void()> onEnd) {
    if (onEnd) onEnd();
}

void SelectAndArm(BaseItem& item) {
    auto* selection = input::ItemSelectionHandler::Instance();
    if (!selection || !input::ItemSelectionHandler::IsOnBoard(&item)) return;
    selection->SetFrame(item);
    selection->SetLastSelectedItem();
}

void OnCollectibleSpawn(ItemId itemId) { ::dunmere::services::ItemAnalytics::CollectibleSpawn(itemId); }

void OnCollectibleCollected(ItemId itemId, const data::ItemPrice& reward) {
    ::dunmere::services::ItemAnalytics::CollectibleCollected(itemId);
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Source(reward.currencyId, static_cast<float>(reward.quantity),
                                                                 ::dunmere::services::ResourceEventItemType::Core,
                                                                 ::dunmere::services::ResourceSourceItemId::CollectibleItem);
}

}  // namespace dunmere::board::items::services
