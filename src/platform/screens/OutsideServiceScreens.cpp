/*
 * Sets up the frame pump and one overlay canvas in the persistent scene, with the advertisement
 * and store confirmation screens as components on it. The canvas is looked up by name before it is
 * built, so repeated calls share it.
 */
#include "platform/screens/OutsideServiceScreens.hpp"

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/RectTransform.hpp"
#include "platform/screens/AdScreens.hpp"
#include "platform/screens/SdkPump.hpp"
#include "platform/screens/StoreConfirmScreen.hpp"

namespace dunmere::platform::screens {

engine::GameObject& OutsideServiceScreens::Attach(engine::World& world) {
    world.Service<SdkPump>();
    // The search sees root objects only, so the canvas must stay a root under this name.
    for (const auto& root : world.PersistentScene().rootObjects())
        if (root->name() == OBJECT_NAME) return *root;
    engine::GameObject* root = engine::ui::CreateUIObject(world.PersistentScene(), OBJECT_NAME);
    root->AddComponent<engine::ui::Canvas>().sortingOrder = SORTING_ORDER;
    root->AddComponent<engine::ui::CanvasScaler>();
    root->AddComponent<engine::ui::GraphicRaycaster>();
    root->AddComponent<AdScreens>();
    root->AddComponent<StoreConfirmScreen>();
    return *root;
}

}  // namespace dunmere::platform::screens
