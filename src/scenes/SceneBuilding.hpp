// Small helpers the scene builders share: placing a view under its registry.
#pragma once

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/UIManager.hpp"

namespace dunmere::scenes {

// Makes a child object holding a view of type V, lists it with the registry, and leaves it open or
// closed as the scene has it (the registry derives the view's first state from that).
template <typename V, typename Registry>
V& AddView(engine::GameObject& registryObject, Registry& registry, const std::string& name, bool open) {
    engine::GameObject* object = nullptr;
    if (engine::ui::RectTransform::Of(registryObject)) {
        object = engine::ui::CreateUIObject(&registryObject, name);
        engine::ui::RectTransform::Of(*object)->Stretch();
    } else {
        object = registryObject.CreateChild(name);
    }
    object->SetActive(open);
    V& view = object->AddComponent<V>();
    registry.views.emplace_back(&view);
    return view;
}

}  // namespace dunmere::scenes
