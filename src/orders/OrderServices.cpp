/*
 * Forwards the orders' calls to the managers and views of other systems. A function that needs an
 * instance looks it up on each call and keeps no pointer; when the instance is missing, an action
 * is skipped and a query gives 0 or false, except that IsMaterialChest compares with a constant.
 * Gameplay, TotalEarnedXP and Now go straight to static functions. Callers therefore need no null
 * checks, but they also cannot tell a missing service from an empty answer.
 */
#include "orders/OrderServices.hpp"

#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "board/materials/MaterialBalanceManager.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "board/ui/InfoHandler.hpp"
#include "board/ui/RewardStackView.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/HapticFeedbackManager.hpp"
#include "frame/SoundManager.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/AreaManager.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::orders::services {

namespace {
// The view is fetched anew for each call and may be null, so every caller tests the result before
// using it.
board::ui::GamePlayView* Screen() {
    auto* registry = board::ui::GameplayUIManager::Instance();
    return registry ? registry->GetView<board::ui::GamePlayView>() : nullptr;
}

void Play(frame::SFXType sfx) {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(sfx);
}

// Compared in IsMaterialChest only while there is no material manager to ask.
constexpr int MATERIAL_CHEST_CATEGORY = 110;
}  // namespace

// Hands out a mutable reference and writes nothing itself; a caller that changes the data asks for
// the save separately, through SavePlayerData.
frame::GameplayData& Gameplay() { return frame::DataManager::GameplayData(); }

void SavePlayerData() {
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

int TotalEarnedXP() { return frame::DataManager::TotalEarnedXP(); }

platform::DateTime Now() { return frame::TimeManager::Now(); }

// 0 means either an empty balance or no coin currency to read.
int Coins() {
    auto* coin = frame::DataManager::Coin();
    return coin ? coin->Value() : 0;
}

int PlayerLevelValue() {
    auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}

int NextFewTasksCoinsRequired(int count) {
    auto* town = town::AreaManager::Instance();
    return town ? town->GetNextFewTasksCoinsRequired(count) : 0;
}

bool IsMaterialChest(int rewardId) {
    auto* materials = board::materials::MaterialBalanceManager::Instance();
    // When the manager exists its answer alone counts, even for the constant's id; without it, 110
    // is a material chest and 111 is not.
    return materials ? materials->IsMaterialChest(rewardId) : rewardId == MATERIAL_CHEST_CATEGORY;
}

void RefreshRemainUseOnStackUnlock(int stackId) {
    if (auto* materials = board::materials::MaterialBalanceManager::Instance()) materials->RefreshRemainUseOnStackUnlock(stackId);
}

bool IsHeroCharacter(CharacterId customer) {
    auto* heroes = town::discovery::DiscoveryHeroManager::Instance();
    // Heroes are asked for by the number of the CharacterId, so Mia goes out as 2; renumbering the
    // enum would ask about a different hero.
    return heroes && heroes->IsHeroCharacter(int32_t(customer));
}

void OnNewHeroDiscover(CharacterId customer) {
    if (auto* heroes = town::discovery::DiscoveryHeroManager::Instance()) heroes->OnNewHeroDiscover(int32_t(customer));
}

void StartEnergyChestTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::EnergyChest);
}

void CheckForTaskPerform() {
    if (auto* screen = Screen()) screen->CheckForTaskPerform();
}

void LayoutAdjustAnimation(float animationTime, float waitTime) {
    if (auto* screen = Screen()) screen->LayoutAdjustAnimation(animationTime, waitTime);
}

void SetRewardStackState(bool interactable) {
    if (auto* stack = board::ui::RewardStackView::Current()) stack->SetRewardStackState(interactable);
}

void AddRightSideIcon(engine::Transform& icon) {
    if (auto* screen = Screen()) screen->AddRightSideIcon(icon);
}

bool HasEmptyCell() {
    auto* board = board::BoardManager::Instance();
    // A missing board counts as a full one, so the caller is told there is no room.
    return board && board->TryToGetEmptyCell();
}

void ShowItemInfo(board::ItemId itemId) {
    if (auto* info = board::ui::InfoHandler::Instance()) info->ShowInfo(itemId);
}

void ShowToast(const std::string& message, engine::Vec3 position, float duration) {
    auto* views = frame::ui::MainUIManager::Instance();
    // Both the view manager and the toast view must be there; otherwise the message is dropped,
    // not queued.
    auto* toast = views ? views->GetView<frame::ui::ToastMessageView>() : nullptr;
    if (toast) toast->ShowUIToast(message, frame::ui::StyleType::Default, position, duration);
}

void PlayOrderCompleteSound() { Play(frame::SFXType::OrderComplete); }
void PlayOrderItemTapSound() { Play(frame::SFXType::OrderItemTap); }

void PlayOrderServeFeedback() {
    Play(frame::SFXType::OrderServe);
    // Looked up apart from the sound, so either kind of feedback still works without the other.
    if (auto* haptics = frame::HapticFeedbackManager::Instance()) haptics->LightFeedback();
}

void OnOrderRewardsCollected(const economy::RewardList& rewards) {
    // The full dunmere::services is needed: inside this namespace a plain services would mean
    // dunmere::orders::services. This event is sent whether or not the publisher below exists.
    dunmere::services::ResourceAnalytics::ResourceEvent_Source(rewards, "Core", "Order reward");
    if (auto* publisher = dunmere::services::AnalyticsManager::PruxaEngineAnalytics()) publisher->RecordOrderRewardCollectEvent(rewards);
}

}  // namespace dunmere::orders::services
