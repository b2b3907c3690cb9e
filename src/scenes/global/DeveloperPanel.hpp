// The developer tools' scene content: the developer panel with its hidden activator (a manager of the
// boot scene, drawn over every view) and the snapshot popup of the cross-scene registry.
#pragma once

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::frame::ui {
class GlobalUIManager;
}

namespace dunmere::scenes::global {

// Over the global views, under the drop-downs' lists.
inline constexpr int DEVELOPER_CANVAS_ORDER = 200;

// The panel manager (ItemUtility) on its own canvas, with the hidden activator in the top left corner.
void BuildDeveloperPanel(engine::GameObject& g);
// The snapshot popup (CheckPointView), listed with the registry.
void BuildCheckPointView(engine::GameObject& registryObject, frame::ui::GlobalUIManager& registry);

}  // namespace dunmere::scenes::global
