#include "economy/EconomyNeighbours.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/SpriteManager.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "economy/RewardKinds.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "services/AnalyticsEvents.hpp"

namespace dunmere::economy {

std::string EconomyNeighbours::CurrencySprite(int currencyId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetCurrencySprite(currencyId) : std::string();
}

std::string EconomyNeighbours::ItemSprite(board::ItemId itemId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetItemSprite(itemId) : std::string();
}

std::string EconomyNeighbours::MaterialSprite(int materialId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetMaterialSprite(materialId) : std::string();
}

std::string EconomyNeighbours::ChestSprite(board::ChestId) { return {}; }

void EconomyNeighbours::AddMaterial(const MaterialRewardData& reward) {
    if (auto* balance = board::materials::MaterialBalanceManager::Instance()) return balance->AddMaterial(reward);
    // Until the material inventory has its owner the stock is kept in the inventory's saved shape
    // ({"materialsData": {"<id>": amount}}), so the owner finds it there.
    auto& inventory = frame::DataManager::PlayerData().materialsPlayerData;
    if (!inventory.is_object()) inventory = platform::Json::object();
    auto& stock = inventory["materialsData"];
    if (!stock.is_object()) stock = platform::Json::object();
    stock[std::to_string(reward.materialId)] =
        std::max(frame::DataManager::GetMaterialValue(reward.materialId) + reward.quantity, 0);
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

void EconomyNeighbours::GiveChestReward(board::ChestId chestId, int quantity) {
    // Content cannot name chest rewards yet (they are refused at load); one that still arrives, from a saved
    // record, is a gift lost and must be seen.
    spdlog::error("chest {} tier {} x{} not given: reward chests are not in the game yet", chestId.chestId, chestId.tier,
                  quantity);
}

void EconomyNeighbours::PlayCurrencyAnimation(const CurrencyRewardData& reward, engine::Vec3, bool) {
    spdlog::debug("effects: {} of currency {} fly to the top bar", reward.quantity, reward.currencyId);
}

void EconomyNeighbours::PlayRewardStackAnimation(const ItemRewardData& reward, const engine::Transform*) {
    spdlog::debug("effects: item {}/{} x{} flies to the reward stack", reward.itemID.categoryId, reward.itemID.tier,
                  reward.quantity);
}

void EconomyNeighbours::PlayRewardToastAnimation(const std::string& sprite, int quantity, engine::Vec3) {
    spdlog::debug("effects: reward toast {} x{}", sprite, quantity);
}

bool EconomyNeighbours::IsGameplayRunning() {
    const auto* game = frame::GameManager::Instance();
    return game && game->IsGameplayRunning();
}

void EconomyNeighbours::ShowInGameLoading(const std::string& text) { spdlog::info("in-game loading: {}", text); }

void EconomyNeighbours::HideInGameLoading() { spdlog::debug("in-game loading hidden"); }

void EconomyNeighbours::CheckNetConnection(std::function<void()> followUp) {
    if (auto* internet = frame::InternetManager::Instance()) {
        internet->CheckNetConnection(std::move(followUp));
        return;
    }
    if (followUp) followUp();
}

void EconomyNeighbours::IAPAttempt(const std::string& productId) { services::IAPAnalytics::IAPAttempt(productId); }
void EconomyNeighbours::IAPSuccess(const std::string& productId) { services::IAPAnalytics::IAPSuccess(productId); }
void EconomyNeighbours::IAPFail(const std::string& productId) { services::IAPAnalytics::IAPFail(productId); }

void EconomyNeighbours::ShowToast(const std::string& message, engine::Vec3 position, float duration) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* toasts = registry ? registry->GetView<frame::ui::ToastMessageView>() : nullptr;
    if (!toasts) {
        spdlog::info("toast: {}", message);
        return;
    }
    toasts->ShowUIToast(message, frame::ui::StyleType::Default, position, duration);
}

}  // namespace dunmere::economy
