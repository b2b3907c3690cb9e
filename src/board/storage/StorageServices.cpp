/*
 * Connects the storage code to the game's managers, views, material data and analytics, looking
 * each manager up at the time of the call. Where a lookup finds nothing, display and tutorial
 * calls do nothing, sprite queries give an empty string, and a text message falls back to a toast.
 * Callers can therefore use these functions over the town as well as on the board.
 */
#include "board/storage/StorageServices.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <spdlog/spdlog.h>

#include "board/BaseItem.hpp"
#include "board/BoardServices.hpp"
#include "board/SpriteManager.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/materials/MaterialItem.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/Storage.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/StyleType.hpp"
#include "tutorial/TutorialManager.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::board::storage::services {

namespace {
// Used for the toast only; the board's animation handler is given no duration.
constexpr float TEXT_SECONDS = 0.5f;

// Follows the chain from UI manager to gameplay view, button object and component, stopping with
// null at the first missing link, so callers need a single check.
ui::Storage* StorageButton() {
    auto* registry = ui::GameplayUIManager::Instance();
    auto* screen = registry ? registry->GetView<ui::GamePlayView>() : nullptr;
    engine::GameObject* button = screen ? screen->storage.Get() : nullptr;
    return button ? button->GetComponent<ui::Storage>() : nullptr;
}
}  // namespace

bool IsGameplayRunning() {
    auto* game = frame::GameManager::Instance();
    // Without a game manager (a board on its own) the board is what runs.
    return !game || game->IsGameplayRunning();
}

void ShowStoredCountOnButton(int storedCount) {
    if (auto* button = StorageButton()) button->SetItemCount(storedCount);
}

void PunchStorageButton() {
    if (auto* button = StorageButton()) button->PlayPunchAnimation();
}

void RefreshStorageView() {
    auto* views = frame::ui::MainUIManager::Instance();
    // With no storage view to be found the call is a no-op, so the storage manager can ask for a
    // redraw after a change without asking whether the screen exists.
    if (auto* view = views ? views->GetView<ui::StorageView>() : nullptr) view->RefreshView();
}

economy::MaterialRewardData MaterialRewardOf(const BaseItem& item) {
    // The cast tells a material item, which states its own reward, from any other item. Others
    // give their category id with an amount of 1 whatever their tier: category 7 at tier 3 gives
    // {7, 1}.
    if (const auto* material = dynamic_cast<const materials::MaterialItem*>(&item)) return material->MaterialReward();
    return {item.itemId().categoryId, 1};
}

void AddMaterial(const economy::MaterialRewardData& reward) { reward.GiveReward(); }

bool HasMaterialEntry(int materialId) { return frame::DataManager::HasMaterialEntry(materialId); }

int MaterialAmount(int materialId) { return frame::DataManager::GetMaterialValue(materialId); }

void MarkStorageTutorialComplete() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->MaskTutorialComplete(tutorial::TutorialType::UseStorage);
}

void PlayTextAnimation(const std::string& message, engine::Vec3 position) {
    // The return ends the call here, so the message is shown either by the board's handler or as a
    // toast, not both.
    if (auto* animations = animation::ItemAnimationHandler::Instance()) return animations->PlayTextAnimation(message, position);
    // Away from the board (the storage screen over the town) the same toast floats up from the point.
    board::services::ShowToast(message, static_cast<int>(frame::ui::StyleType::BrownBorder), position, TEXT_SECONDS);
}

engine::Vec3 AcrossStorageScreen(engine::Vec3 at) {
    auto* views = frame::ui::MainUIManager::Instance();
    const auto* screen = views ? views->GetView<ui::StorageView>() : nullptr;
    if (!screen) return at;
    // Only x comes from the screen; height and depth stay with the slot. A slot at (3, 5, 0) with
    // the screen at x = 1 gives (1, 5, 0).
    return {screen->transform().position().x, at.y, at.z};
}

std::string ItemSprite(ItemId itemId) {
    auto* sprites = SpriteManager::Instance();
    return sprites ? sprites->GetItemSprite(itemId) : std::string();
}

std::string MaterialSprite(int materialId) {
    auto* sprites = SpriteManager::Instance();
    return sprites ? sprites->GetMaterialSprite(materialId) : std::string();
}

void RecordStorageGemsPromotionViewEvent(int slotNo, int price) {
    // Without a publisher the event is dropped silently, so a purchase does not depend on
    // analytics being there.
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordStorageGemsPromotionViewEvent(slotNo, price);
}

void RecordStorageGemsPurchaseEvent(int slotNo, int price) {
    if (auto* publisher = ::dunmere::services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordStorageGemsPurchaseEvent(slotNo, price);
}

void ResourceEventSink(const economy::CurrencyRewardData& price, const std::string& itemType, const std::string& itemId) {
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Sink(price, itemType, itemId);
}

}  // namespace dunmere::board::storage::services
