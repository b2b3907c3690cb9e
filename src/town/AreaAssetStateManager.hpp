// AreaAssetStateManager makes sure each town area's downloadable content is on the device before the
// town starts. The sample town ships every area in the content folder, so nothing is ever missing:
// after its first frame it reports loaded with no area to download.
#pragma once

#include "frame/FirstFrameManager.hpp"

namespace dunmere::town {

class AreaAssetStateManager : public frame::FirstFrameManager<AreaAssetStateManager> {
public:
    // The number of areas the town has; AreaManager waits until it has initialised as many.
    int TotalAreas() const { return totalAreas; }
    int totalAreas = 0;
};

}  // namespace dunmere::town
