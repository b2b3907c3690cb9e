// The builders of the start-up gates' global views (terms of service, forced and optional update) and of
// the coming-soon screen; their links come from the settings content.
#pragma once

namespace dunmere::frame::ui {
class GlobalUIManager;
}
namespace dunmere::engine {
class GameObject;
}

namespace dunmere::scenes::global {

void BuildStartupGateViews(engine::GameObject& registryObject, frame::ui::GlobalUIManager& registry);

}  // namespace dunmere::scenes::global
