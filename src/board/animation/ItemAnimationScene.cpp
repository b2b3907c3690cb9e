/*
 * Assembles one game object carrying the pulse, flight, slide and handler components, links them
 * to each other and to the travel layer, and activates it last. Built-in values are set first and
 * the tuning is read over them, so a member the tuning lacks keeps its default. The JSON and file
 * overloads only wrap their input in a reader and hand its root to the first overload. The pulse
 * component has to exist before the flights, and the other components before the handler, because
 * the flights and the handler store pointers to them.
 */
#include "board/animation/ItemAnimationScene.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/animation/ItemInAnimation.hpp"
#include "board/animation/ItemSlideAnimation.hpp"
#include "board/animation/WobbleAnimation.hpp"
#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

using Json = nlohmann::ordered_json;
using engine::motion::AnimationCurve;

namespace {
constexpr const char* TRAVEL_LAYER = "ItemTravelLayer";

// Items travel under a layer beside the factory's pools, so that a flight the board scene outlives
// (a served item) keeps its object when the scene unloads.
engine::Transform& TravelLayer(engine::Scene& scene) {
    if (auto* factory = ItemFactory::Instance()) {
        // Looks the layer up by name first, so a board scene built again under the same factory
        // reuses the layer and any item still flying there.
        for (const auto& child : factory->gameObject().children())
            if (child->name() == TRAVEL_LAYER) return child->transform();
        return factory->gameObject().CreateChild(TRAVEL_LAYER)->transform();
    }
    // Without a factory the layer belongs to the scene and is not searched for, so each build
    // makes its own.
    return scene.CreateGameObject(TRAVEL_LAYER)->transform();
}
}  // namespace

ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const data::ContentValue& tuning) {
    engine::GameObject* object = scene.CreateGameObject("ItemAnimationHandler");
    object->layer = BoardWorldLayer();
    // Built inactive so that its scene data is in place before its creation runs.
    object->SetActive(false);
    engine::Transform& travel = TravelLayer(scene);

    auto& wobble = object->AddComponent<WobbleAnimation>();
    wobble._wabbleCurve = AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.15f, 0, 0}, {0.65f, 0.93f, 0, 0}, {1, 1, 0, 0}});
    wobble._mergeScaleCurve = AnimationCurve({{0, 0.6f, 0, 0}, {0.45f, 1.25f, 0, 0}, {0.75f, 0.95f, 0, 0}, {1, 1, 0, 0}});
    wobble._wabbleCurve2 = AnimationCurve({{0, 1, 0, 0}, {0.35f, 0.88f, 0, 0}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
    const data::ContentValue w = tuning["wobble"];
    w.ReadMember("_speed", wobble._speed);
    data::ReadCurve(w["_wabbleCurve"], wobble._wabbleCurve);
    data::ReadCurve(w["_mergeScaleCurve"], wobble._mergeScaleCurve);
    data::ReadCurve(w["_wabbleCurve2"], wobble._wabbleCurve2);

    auto& flights = object->AddComponent<ItemInAnimation>();
    flights._parentTransform = &travel;
    flights.WobbleAnimation = &wobble;
    flights._x_Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    flights._y_Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The first phase ends at 0.85 and the second starts there, so the item's size does not jump
    // between them; tuning that changes one end should change the other too. The second curve ends
    // at the rest scale, the size the item keeps after landing.
    flights._scaleCurve = AnimationCurve::Linear(0, 0.3f, 1, 0.85f);
    flights._scaleCurve2 = AnimationCurve::Linear(0, 0.85f, 1, ITEM_REST_SCALE);
    flights._foodServeScaleCurve = AnimationCurve::Linear(0, ITEM_REST_SCALE, 1, 0.3f);
    const data::ContentValue f = tuning["flights"];
    f.ReadMember("_itemDropspeed", flights._itemDropspeed);
    f.ReadMember("distance", flights.distance);
    data::ReadCurve(f["_x_Curve"], flights._x_Curve);
    data::ReadCurve(f["_y_Curve"], flights._y_Curve);
    data::ReadCurve(f["_scaleCurve"], flights._scaleCurve);
    data::ReadCurve(f["_scaleCurve2"], flights._scaleCurve2);
    data::ReadCurve(f["_foodServeScaleCurve"], flights._foodServeScaleCurve);

    auto& slide = object->AddComponent<ItemSlideAnimation>();
    slide._parentTransform = &travel;
    tuning["slide"].ReadMember("_speed", slide._speed);

    auto& handler = object->AddComponent<ItemAnimationHandler>();
    handler.itemInAnimation = &flights;
    handler.wobbleAnimation = &wobble;
    handler.ItemSlideAnimation = &slide;
    // Replaces the whole effect set at once; without this section the handler keeps its
    // default-constructed one.
    if (tuning["particles"].Exists()) handler.pSDataSO = PSDataSO::FromContent(tuning["particles"]);
    object->SetActive(true);
    return handler;
}

ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const Json& tuning) {
    return BuildItemAnimations(scene, data::ContentReader::Over(tuning, ITEM_ANIMATION_FILE).Root());
}

ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene) {
    // Held in a local so that the reader lives until the build has read its values.
    const auto file = data::ContentReader::Open(ITEM_ANIMATION_FILE, "the built-in values are used");
    return BuildItemAnimations(scene, file.Root());
}

}  // namespace dunmere::board::animation
