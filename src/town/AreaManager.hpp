// AreaManager runs the town's areas, buildings and their upgrade tasks, and tells the board and the
// orders what the coming town steps will need. Until the town is built it has no area to initialise
// and no running task.
#pragma once

#include <vector>

#include "frame/FirstFrameManager.hpp"
#include "town/RequiredMaterialData.hpp"

namespace dunmere::town {

class AreaManager : public frame::FirstFrameManager<AreaManager> {
public:
    bool CanPerformAnyTask() const { return false; }
    // With no running task the coming-soon popup would be due; there is no town content to finish yet.
    void CheckForAllTaskOver() {}
    void ShowTaskIcons() {}

    // What the coming steps need, read by the board's material drops and the pool orders' rewards.
    // Every material cost of the running buildings' remaining steps, equal materials not merged.
    std::vector<RequiredMaterialData> GetRunningTaskRequiredMaterials() const { return {}; }
    // Looks for the first material cost beyond the running tasks; on true it is the one entry of
    // GetNextTasksRequiredMaterials().
    bool IsNextTasksRequiredMaterials() {
        requiredMaterialsForNextTasks.clear();
        return false;
    }
    const std::vector<RequiredMaterialData>& GetNextTasksRequiredMaterials() const {
        return requiredMaterialsForNextTasks;
    }
    // The coins of the next noOfTasks steps, counting each step's first coin cost.
    int GetNextFewTasksCoinsRequired(int /*noOfTasks*/) const { return 0; }
    // Every material cost of the same steps, merged by material.
    std::vector<RequiredMaterialData> GetNextFewTasksMaterialsRequired(int /*noOfTasks*/) const { return {}; }

    std::vector<RequiredMaterialData> requiredMaterialsForNextTasks;
};

}  // namespace dunmere::town
