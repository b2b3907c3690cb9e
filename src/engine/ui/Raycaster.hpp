// Raycaster is what the event system asks "what is under this screen point?". The UI's GraphicRaycaster
// is one; a 2D-world raycaster for colliders is another. Each registers itself with the World's
// EventSystem while it is enabled (EventSystem::AddRaycaster / RemoveRaycaster).
#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace dunmere::engine {
class GameObject;
}  // namespace dunmere::engine

namespace dunmere::engine::ui {

class Raycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;  // what was hit
    Raycaster* module = nullptr;
    // Results are ordered by sortKey (higher first), then depth (higher first), then distance (lower
    // first). The sort key is the draw order of what was hit (a canvas's DrawSource::drawOrder, or the
    // draw order of a camera's sprites), so what is drawn on top is hit first.
    int sortKey = 0;
    int depth = 0;
    float distance = 0;
    Vec2 screenPosition;  // pixels, origin bottom-left
    Vec3 worldPosition;
    bool isValid() const;
};

class Raycaster {
public:
    virtual ~Raycaster() = default;
    // Appends every hit under `screenPoint` (pixels, origin bottom-left), in any order.
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) = 0;
};

}  // namespace dunmere::engine::ui
