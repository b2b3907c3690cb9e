// AreaManager runs the town's areas, buildings and their upgrade tasks. Until the town is built it has
// no area to initialise and no running task.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::town {

class AreaManager : public frame::FirstFrameManager<AreaManager> {
public:
    bool CanPerformAnyTask() const { return false; }
    // With no running task the coming-soon popup would be due; there is no town content to finish yet.
    void CheckForAllTaskOver() {}
    void ShowTaskIcons() {}
};

}  // namespace dunmere::town
