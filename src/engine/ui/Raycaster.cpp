#include "engine/ui/Raycaster.hpp"

#include "engine/GameObject.hpp"

namespace dunmere::engine::ui {

bool RaycastResult::isValid() const { return gameObject.Get() != nullptr; }

}  // namespace dunmere::engine::ui
