// CameraManager pans and zooms the town camera. Until the town is built the camera stands still, so
// clicks are never held back.
#pragma once

#include "frame/Manager.hpp"

namespace dunmere::town {

class CameraManager : public frame::Manager<CameraManager> {
public:
    // Set while a pan or pinch is under way; town buttons drop clicks meanwhile.
    bool isClickPrevent = false;
    static bool IsClickPrevent() {
        const CameraManager* m = Instance();
        return m && m->isClickPrevent;
    }

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::town
