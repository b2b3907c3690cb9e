/*
 * Gives the town's flows plain functions for sprites, materials, heroes, analytics, tutorials and
 * home screen views, and keeps no state of its own. Functions that need a manager's instance look
 * it up on every call and test it for null, so no pointer is held between calls and a manager may
 * appear later. Without one, the caller gets a default answer, a log line or no action.
 */
#include "town/TownServices.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "board/SpriteManager.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/ui/TopbarView.hpp"
#include "frame/DataManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GameAnalytics.hpp"
#include "services/GameUpdateManager.hpp"
#include "services/RateUsManager.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "tutorial/NudgeManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::town::services {

// Until the parts these stand for are in the game, their calls leave a log line.

std::string CurrencySprite(int currencyId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetCurrencySprite(currencyId) : std::string();
}

std::string MaterialSprite(int materialId) {
    const auto* sprites = board::SpriteManager::Instance();
    return sprites ? sprites->GetMaterialSprite(materialId) : std::string();
}

std::string BuildingHeroSprite(int heroId) {
    // The sprite table's building picture of the hero, else the hero's own portrait from the hero table.
    const auto* sprites = board::SpriteManager::Instance();
    std::string sprite = sprites ? sprites->GetBuildingHeroSprite(heroId) : std::string();
    // An empty name counts as no picture, whether the table has none or there is no sprite
    // manager.
    if (!sprite.empty()) return sprite;
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    return heroes ? heroes->GetHeroSprite(heroId) : std::string();
}

void UseMaterial(int materialId, int quantity) {
    // The count stops at 0: using 5 of 3 leaves 0 and reports nothing, so a caller that needs the
    // full amount must check it first.
    frame::DataManager::SetMaterialValue(materialId, std::max(frame::DataManager::GetMaterialValue(materialId) - quantity, 0));
    // Only the save depends on the instance; the new value is set either way.
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

bool HasMaterialEntry(int materialId) { return frame::DataManager::HasMaterialEntry(materialId); }

bool IsHeroUnlocked(int heroId) {
    const auto* heroes = discovery::DiscoveryHeroManager::Instance();
    // Without a hero manager every hero counts as locked.
    return heroes && heroes->IsHeroUnlocked(heroId);
}

void ShowShortage(const std::string& message) { economy::EconomyNeighbours::ShowToast(message, engine::Vec3{}, 0.8f); }

// The leading :: is needed because plain services would find this namespace,
// dunmere::town::services, before dunmere::services.
void ResourceSink(int currencyId, int amount) {
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Sink(currencyId, float(amount), ::dunmere::services::ResourceEventItemType::Meta,
                                                               ::dunmere::services::ResourceSinkItemId::TaskComplete);
}

void ResourceSource(const economy::RewardList& rewards) {
    ::dunmere::services::ResourceAnalytics::ResourceEvent_Source(rewards, ::dunmere::services::ResourceEventItemType::Core,
                                                                 ::dunmere::services::ResourceSourceItemId::TaskComplete);
}

void TaskStart(int taskId) {
    // Returning the call leaves the function at once, so the log line is written only when there
    // is no GameAnalytics object.
    if (auto* game = ::dunmere::services::AnalyticsManager::GameAnalytics()) return game->ProgressionEvent_TaskStart(taskId);
    spdlog::info("analytics: progression task start {}", taskId);
}

void TaskComplete(int taskId) {
    if (auto* game = ::dunmere::services::AnalyticsManager::GameAnalytics()) return game->ProgressionEvent_TaskComplete(taskId);
    spdlog::info("analytics: progression task complete {}", taskId);
}

bool IsTutorialRunning() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

bool IsTaskTutorialComplete() {
    const auto* tutorials = tutorial::TutorialManager::Instance();
    // No tutorial manager counts as complete, so a flow that asks this does not wait for a
    // tutorial that cannot run.
    return !tutorials || tutorials->IsTutorialComplete(tutorial::TutorialType::CompleteTask2);
}

void StartTaskTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance()) tutorials->StartTutorial(tutorial::TutorialType::CompleteTask2);
}

void StopNudge() {
    if (auto* nudges = tutorial::NudgeManager::Instance()) nudges->StopNudge();
}

void CheckLevelUp() {
    auto* registry = frame::ui::MainUIManager::Instance();
    // The view is asked for only when the registry exists, and a registry without a top bar ends
    // in the same quiet no-op.
    if (auto* topbar = registry ? registry->GetView<economy::ui::TopbarView>() : nullptr) topbar->CheckLevelUp();
}

namespace {
// Null when either the registry or the home view is absent, so callers test the result.
frame::ui::HomeView* Home() {
    auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
}
}  // namespace

void HideSideIcons() {
    if (auto* home = Home()) home->HideSideIcons();
}

void ShowSideIcons() {
    if (auto* home = Home()) home->ShowSideIcons();
}

void ShowComingSoon() {
    if (auto* updates = dunmere::services::GameUpdateManager::Instance()) updates->ShowCommingSoonView();
}

void ShowRateUs() {
    if (auto* rateUs = dunmere::services::RateUsManager::Instance()) rateUs->ShowRateUs(false);
}

}  // namespace dunmere::town::services
