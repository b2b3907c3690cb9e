// Builds an area's objects from its downloaded content: the painted ground, the groups, each building's
// looks (one per level, drawn from emoji and simple shapes), its task icon and finished-building icon,
// and the lock signs of locked groups. The looks' animations and decorations and the locked groups'
// clouds come from the town's own files (animation/AnimationContent.hpp). TownRoot is the town scene's
// root that the areas are built under.
//
//   {"areaId": 1, "defaultDataCreateGroups": [0],
//    "ground": [{"sprite": "circle.png", "color": "#6FAE5B", "position": [0, 0], "size": [9, 6], "order": -90}],
//    "groups": [{"kind": "Parallel", "unlockAt": 1, "lock": [0, 3], "buildings": [
//      {"buildingId": 1, "buildingName": "Bakery", "position": [-2, 1], "icon": [0, 1.3], "last": false,
//       "levels": [{"parts": [{"sprite": "emoji:⛺", "size": 1.4}], "steps": [{"taskId": 101, "iconId": 2,
//                   "costs": [{"coin": 20}], "rewards": [...]}]},
//                  {"parts": [{"sprite": "emoji:🏠", "size": 1.6}]}]}]}]}
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "frame/Manager.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::engine {
class Camera;
class GameObject;
}

namespace dunmere::town {

class Area;

// The town scene's root: areas are built under it, and its world-space icons show only while the town
// camera is on (the board is drawn over the same screen).
class TownRoot : public frame::Manager<TownRoot> {
public:
    engine::Ref<engine::Camera> townCamera;
    engine::GameObject* Overlay();

protected:
    void LateUpdate() override;
    bool WantsUpdate() const override { return false; }
    bool WantsLateUpdate() const override { return true; }

private:
    engine::Ref<engine::GameObject> overlay_;
};

// A world-space canvas of size canvas units at a world position, drawn and clicked through the town
// camera: what the town's icons stand on. Returns the icon's own object, a full-size child of the canvas
// that follows the camera's zoom (ScaleUiWithCameraZoom).
engine::GameObject* BuildIconCanvas(engine::GameObject& parent, const std::string& name, engine::Vec3 world, engine::Vec2 size);

// None, with an error line, when the content is not an area.
Area* BuildArea(const platform::Json& content, engine::GameObject& parent);

}  // namespace dunmere::town
