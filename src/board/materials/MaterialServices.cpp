/*
 * Forwards the materials' requests to managers and views that may be absent. Apart from two plain
 * forwards, each function looks its target up afresh on every call and answers with an empty
 * result, false or no action when it is not there. PlayCollectAnimation differs in that it still
 * runs the caller's callback when nothing can fly.
 */
#include "board/materials/MaterialServices.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"
#include "board/storage/StorageServices.hpp"
#include "board/ui/GamePlayView.hpp"
#include "board/ui/GameplayUIManager.hpp"
#include "economy/ui/MaterialItemAnimation.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/AreaManager.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::materials::services {

std::vector<RequiredMaterialData> RunningTaskRequiredMaterials() {
    const auto* areas = town::AreaManager::Instance();
    return areas ? areas->GetRunningTaskRequiredMaterials() : std::vector<RequiredMaterialData>{};
}

bool NextTasksRequiredMaterials(std::vector<RequiredMaterialData>& next) {
    // Emptied even when the answer is false, so the caller never reads needs left over from an
    // earlier call.
    next.clear();
    auto* areas = town::AreaManager::Instance();
    if (!areas || !areas->IsNextTasksRequiredMaterials()) return false;
    next = areas->GetNextTasksRequiredMaterials();
    return true;
}

bool IsKnownItem(ItemId itemId) {
    auto* catalogue = ItemDataSOHandler::Instance();
    return catalogue && catalogue->GetBaseItemDataSO(itemId);
}

std::optional<int32_t> AnyKnownMaterial() {
    auto* catalogue = ItemDataSOHandler::Instance();
    if (!catalogue) return std::nullopt;
    for (const auto& container : catalogue->itemDataContainerSOs)
        for (const auto& [id, category] : container->categoryDataDict) {
            // Tier 1 stands for its whole chain: its item type decides whether the category id is
            // returned as a material.
            const data::BaseItemDataSO* first = category->GetBaseItemDataSO(1);
            if (first && first->Itemtype == ItemType::MaterialItem) return id;
        }
    return std::nullopt;
}

namespace {
ui::GamePlayView* Screen() {
    auto* registry = ui::GameplayUIManager::Instance();
    return registry ? registry->GetView<ui::GamePlayView>() : nullptr;
}
}  // namespace

std::optional<engine::Vec3> StorageButtonPosition() {
    auto* screen = Screen();
    engine::GameObject* storage = screen ? screen->storage.Get() : nullptr;
    // Covers both a missing screen and an empty storage reference. MaterialItem::ItemCollect skips
    // the flight when it gets no position.
    if (!storage) return std::nullopt;
    return storage->transform().position();
}

void PunchStorageButton() {
    storage::services::PunchStorageButton();
}

void CheckForTaskPerform() {
    if (auto* screen = Screen()) screen->CheckForTaskPerform();
}

void PlayCollectAnimation(const std::string& sprite, engine::Vec3 start, engine::Vec3 end, int amount,
                          std::function<void()> onLanded) {
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* vfx = registry ? registry->GetView<economy::ui::VFXViewRevamp>() : nullptr;
    // A null registry, view or flight layer all lead to the fallback below. The callback is moved
    // only on the path that returns, so the fallback still has it whole.
    if (auto* flights = vfx ? vfx->MaterialItemAnimation() : nullptr)
        return flights->StartCollectAnimation(sprite, start, end, std::move(onLanded), amount);
    // Calling an empty std::function throws, hence the test; a caller may pass no callback.
    if (onLanded) onLanded();
}

void StartCollectMaterialTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance())
        tutorials->StartTutorial(tutorial::TutorialType::CollectMaterial);
}

void StartOpenMaterialChestTutorial() {
    if (auto* tutorials = tutorial::TutorialManager::Instance())
        tutorials->StartTutorial(tutorial::TutorialType::OpenMaterialChest);
}

void OnSourceSpawn(ItemId itemId) { ::dunmere::services::ItemAnalytics::SourceSpawn(itemId); }

}  // namespace dunmere::board::materials::services
