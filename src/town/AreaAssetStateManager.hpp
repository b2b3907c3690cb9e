// AreaAssetStateManager makes sure each town area's downloadable content is on the device before the
// town starts: in its first frame it runs an internet check, then looks area by area. The sample town
// ships every area in the content folder, so nothing is ever missing and it reports loaded right after
// the check has passed.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::town {

class AreaAssetStateManager : public frame::Manager<AreaAssetStateManager> {
public:
    // The number of areas the town has; AreaManager waits until it has initialised as many.
    int TotalAreas() const { return totalAreas; }
    int totalAreas = 0;

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void CheckAreaContent();
};

}  // namespace dunmere::town
