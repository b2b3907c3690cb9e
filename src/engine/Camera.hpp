// Camera is an orthographic 2D camera: it maps world space to screen pixels through its viewport.
// Cameras draw in ascending depth; Camera::main() is the enabled camera tagged "MainCamera".
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {

class Camera : public Component {
public:
    float orthographicSize = 5;      // half the visible height in world units
    Rect viewport{0, 0, 1, 1};       // normalised rectangle of the screen (origin bottom-left)
    float depth = 0;                 // draw order among cameras
    uint32_t cullingMask = 0xFFFFFFFFu;  // layers this camera draws and picks (bit per GameObject::layer)
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool clearBackground = true;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // enabled cameras, sorted by depth

    // Screen pixels (origin bottom-left) of this camera's viewport.
    Rect pixelRect() const;
    float aspect() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;   // screen pixels, origin bottom-left
    Vec3 ScreenToWorldPoint(Vec3 screen) const;  // z of the result is the camera's z
    // World units per screen pixel.
    float UnitsPerPixel() const;

    // What the mapping of world space to the screen depends on, through a camera or (null) none: equal
    // views place everything alike, so what was drawn through one may be kept while it lasts.
    struct View {
        Rect pixels;
        float unitsPerPixel = 0;
        Vec3 position;
        int screenWidth = 0, screenHeight = 0;
        bool operator==(const View&) const = default;
    };
    static View ViewOf(const Camera* camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::engine
