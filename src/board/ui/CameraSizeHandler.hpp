// CameraSizeHandler fits the orthographic board camera to the device once per board scene load: the
// required area is always fully visible, and the view stays inside the maximum area where it can.
#pragma once

#include "engine/Camera.hpp"
#include "engine/Component.hpp"

namespace dunmere::board::ui {

class CameraSizeHandler : public engine::Component {
public:
    inline static constexpr const char* MAX_HEIGHT_ERROR =
        "Camera Position Cannot be Set to Cover Max Area In Height.. Please Increase Max Area.";
    inline static constexpr const char* MAX_WIDTH_ERROR =
        "Camera Position Cannot be Set to Cover Max Area In Width.. Please Increase Max Area.";

    // --- Scene data ---
    engine::Ref<engine::Camera> myCamera;
    // Markers of the two areas: the centre is the marker's position, the size its scale (one world unit
    // per unit of scale).
    engine::Ref<engine::Transform> requiredGameplayBounds;
    engine::Ref<engine::Transform> maximumGameplayBounds;
    // The camera's size in the board scene. The camera outlives the scene, so every load starts from this
    // size rather than from wherever the last fit left it; 0 keeps the camera's current size.
    float orthographicSize = 0;

    // Moves and sizes the camera (see the .cpp for the steps). Runs on the first frame; a scene that is
    // built again runs it again.
    void InitializeSize();

protected:
    void Start() override { InitializeSize(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::board::ui
