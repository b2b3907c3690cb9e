/*
 * Gives the board's code plain functions for reaching player data, views, orders, animations,
 * rules and analytics, which live in other modules. Managers obtained through Instance are looked
 * up at the call and checked for null, so a call made without one does nothing or returns a
 * neutral answer. Where silence would leave an item out of place or a payment unanswered, a
 * fallback finishes the job directly.
 */
#include "board/BoardServices.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/Cell.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/hints/ItemMergeHintManager.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/rules/RuleManager.hpp"
#include "board/ui/InfoViews.hpp"
#include "board/ui/RewardStackView.hpp"
#include "economy/RewardKinds.hpp"
#include "economy/currency/XP.hpp"
#include "engine/Transform.hpp"
#include "frame/DataManager.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "orders/OrderManager.hpp"
#include "orders/OrderRewardMultiplierManager.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "services/PruxaGameplayAnalyticsCollector.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::services {

frame::GameplayData& Gameplay() { return frame::DataManager::GameplayData(); }

void SavePlayerData() {
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

void AddRewardsToRewardStack(const std::vector<ItemId>& itemIds) { frame::DataManager::AddRewardsToRewardStack(itemIds); }

void AddRewardToRewardStack(ItemId itemId) { AddRewardsToRewardStack({itemId}); }

int DisplayedPlayerLevel() {
    auto* level = frame::DataManager::Level();
    // Without level data the player counts as level 1, which keeps level-gated features such as
    // the storage tutorial closed.
    return level ? level->DisplayValue() : 1;
}

void AddCurrency(const economy::CurrencyRewardData& price) {
    if (auto* data = frame::DataManager::Instance()) data->AddCurrency(price.currencyId, price.quantity);
}

// Missing player data or an unknown currency counts as a failed payment: onFail runs and onSuccess
// does not, so the caller is not left waiting. Otherwise both callbacks are handed on and
// DataManager decides.
void Subtract(const economy::CurrencyRewardData& price, std::function<void()> onSuccess, std::function<void()> onFail) {
    auto* data = frame::DataManager::Instance();
    if (!data || !data->CurrencyById(price.currencyId)) {
        if (onFail) onFail();
        return;
    }
    data->Subtract(price.currencyId, price.quantity, std::move(onSuccess), std::move(onFail));
}

void PlayPriceAnimation(const economy::CurrencyRewardData& price, const engine::Transform* from) {
    price.PlayAnimation(from, false);
}

void PlayBoardFullSound() {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::BoardFull);
}

void ShowToast(const std::string& message, int styleType, engine::Vec3 position, float duration) {
    auto* views = frame::ui::MainUIManager::Instance();
    // A missing view manager also yields a null toast, so the single check below covers both
    // cases.
    auto* toast = views ? views->GetView<frame::ui::ToastMessageView>() : nullptr;
    if (!toast) return;
    toast->ShowUIToast(message, static_cast<frame::ui::StyleType>(styleType), position, duration);
}

void LightHaptic() {
    if (auto* haptics = frame::HapticFeedbackManager::Instance()) haptics->LightFeedback();
}

void HeavyHaptic() {
    if (auto* haptics = frame::HapticFeedbackManager::Instance()) haptics->HeavyFeedback();
}

void StartStorageTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::UseStorage);
}

void StopMergeHintBlink() {
    if (auto* hints = hints::ItemMergeHintManager::Instance()) hints->StopBlinkItems();
}
void ShowItemInfo(BaseItem& item) {
    if (auto* panel = ui::InfoViews::Instance()) panel->ShowItemInfo(item);
}
// Call it after the stack has changed, as SpawnExtraItemOnMerge does: it adds the reward first and
// then refreshes the view.
void UpdateRewardStackView() {
    auto* view = ui::RewardStackView::Current();
    if (!view) return;
    view->EnableGiftBox();
    view->UpdateRewardStack();
}
void ResetSelectionFrame(bool canShowDefaultInfo) {
    if (auto* selection = input::ItemSelectionHandler::Instance()) selection->ResetFrame(canShowDefaultInfo);
}
void ForgetSelectedItem(BaseItem& item) {
    if (auto* selection = input::ItemSelectionHandler::Instance()) selection->ForgetItem(item);
}
bool IsItemAvailableInOrder(ItemId itemId) {
    auto* orders = orders::OrderManager::Instance();
    return orders && orders->IsItemAvailableInOrder(itemId);
}
// The state comes as an int and is cast to OrderItemState here. An empty string means that there
// is no order manager or that it found no sprite for the state.
std::string OrderStateSprite(int orderItemState) {
    std::string sprite;
    auto* orders = orders::OrderManager::Instance();
    if (!orders || !orders->TryToGetOrderItemStateSprite(OrderItemState(orderItemState), sprite)) return {};
    return sprite;
}
namespace {
orders::AutoMaxItemOrderGenerator* AutomaticOrders() {
    auto* orders = orders::OrderManager::Instance();
    return orders ? orders->GetOrderGenerator<orders::AutoMaxItemOrderGenerator>() : nullptr;
}
}  // namespace
// Counterpart of OnItemBackOnBoardForOrders: both ignore kinds other than ServableItem, and each
// touches the servable list and then the automatic order generator. A new way of removing or
// returning items has to call the matching one, or the list and the generator drift from the
// board.
void OnItemLeavesBoardForOrders(BaseItem& item) {
    if (item.itemType() != ItemType::ServableItem) return;
    items::services::RemoveFromServableItemList(item);
    if (auto* watcher = AutomaticOrders()) watcher->RemoveQuantity(item.itemId());
}
void OnItemBackOnBoardForOrders(BaseItem& item) {
    if (item.itemType() != ItemType::ServableItem) return;
    items::services::AddToServableItemList(item);
    // The list takes every returning servable item, but the generator is told only of one that can
    // merge no further.
    if (auto* watcher = AutomaticOrders(); watcher && !item.CanItemMerge()) watcher->OnMaxItemSpawn(item.itemId());
}
float OrderRewardMultiplier() { return orders::OrderRewardMultiplierManager::CurrentMultiplier(); }

using animation::ItemAnimationHandler;

void PlayItemLerpAnimation(BaseItem& item, engine::Transform& target) {
    // Returning the void call skips the fallback; without animations the item jumps straight to
    // the target, so it ends up there either way.
    if (auto* animations = ItemAnimationHandler::Instance()) return animations->PlayItemLerpAnimation(item, target);
    item.transform().SetPosition(target.position());
}
void PlayMergeAnimation(BaseItem& item) {
    // Needs no fallback, because SpawnItemOnMerge has already created the item at its cell's
    // position.
    if (auto* animations = ItemAnimationHandler::Instance()) animations->OnItemMerge(item);
}
void PlaySpawnFromSourceAnimation(BaseItem& item) {
    if (auto* animations = ItemAnimationHandler::Instance()) return animations->OnItemSpawnFromSource(item);
    // The item was created at its source and not at its own cell, so without an animation it has
    // to be placed here or it would stay there.
    item.SetPosition();
}
void PlayWrongDropAnimation(BaseItem& item) {
    if (auto* animations = ItemAnimationHandler::Instance()) return animations->OnItemWrongDrop(item);
    item.SetPosition();
}
void PlayWobbleAnimation(engine::Transform& target) {
    if (auto* animations = ItemAnimationHandler::Instance()) animations->PlayWobbleAnimation(target);
}

void CheckForRuleForBoard(Cell& cell, BaseItem& item) {
    if (auto* rules = rules::RuleManager::Instance()) return rules->CheckForRuleForBoard(cell, item);
    // With no rules to judge the drop, the item returns to the cell it came from instead of
    // staying where it was let go.
    item.BackToCurrentCell();
}

void OnSoldBoardItem(ItemId itemId) {
    // The full dunmere::services is needed: inside this namespace a bare services would name
    // dunmere::board::services.
    if (auto* counts = dunmere::services::PruxaGameplayAnalyticsCollector::Instance()) counts->OnSoldBoardItem(itemId);
}
void OnUndoSoldBoardItem(ItemId itemId) {
    if (auto* counts = dunmere::services::PruxaGameplayAnalyticsCollector::Instance()) counts->OnUndoSoldBoardItem(itemId);
}
void OnSellEvent(ItemId itemId, const economy::CurrencyRewardData& price, bool undone) {
    // An undone sale gives its coins back: the publisher has no event for it, the visit's count drops.
    if (undone) return;
    if (auto* publisher = dunmere::services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordItemSellCollectEvent(itemId, price.quantity);
}
// Sends one of two events per call, never both: an available upgrade replaces the plain
// return-to-main event.
void OnLeaveBoard(bool upgradeAvailable) {
    auto* publisher = dunmere::services::AnalyticsManager::PruxaEngineAnalytics();
    if (!publisher) return;
    if (upgradeAvailable)
        publisher->RecordUpgradeAvailableEvent();
    else
        publisher->RecordBackToMainEvent();
}

}  // namespace dunmere::board::services
