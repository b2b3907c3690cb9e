// The services of other parts of the game that materials call: the town's material needs, the catalogue,
// the board screen's storage button and task check, the collect flight, tutorials and analytics. Each is
// one function here, so that a service that is not in the game yet is reached in one place.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/materials/RequiredMaterialData.hpp"
#include "engine/Math.hpp"

namespace dunmere::board::materials::services {

// --- The town -----------------------------------------------------------------------------------------
// Every material cost still ahead of the running upgrade tasks (none while the town runs no task).
std::vector<RequiredMaterialData> RunningTaskRequiredMaterials();
// The first material cost beyond the running tasks, into `next`; false when there is none.
bool NextTasksRequiredMaterials(std::vector<RequiredMaterialData>& next);

// --- Catalogue ------------------------------------------------------------------------------------------
bool IsKnownItem(ItemId itemId);
// The first material chain of the catalogue; none when it has no material chain.
std::optional<int32_t> AnyKnownMaterial();

// --- Board screen ---------------------------------------------------------------------------------------
// The world position of the storage button; none without the board screen.
std::optional<engine::Vec3> StorageButtonPosition();
void PunchStorageButton();
// The way back to the town is checked again a moment later (a material may complete a task).
void CheckForTaskPerform();
// A copy of the picture flies from start to end; onLanded runs when the last flyer arrives (at once
// without the flight layer).
void PlayCollectAnimation(const std::string& sprite, engine::Vec3 start, engine::Vec3 end, int amount,
                          std::function<void()> onLanded);

// --- Tutorials and analytics -----------------------------------------------------------------------------
void StartCollectMaterialTutorial();
void StartOpenMaterialChestTutorial();
void OnSourceSpawn(ItemId itemId);

}  // namespace dunmere::board::materials::services
