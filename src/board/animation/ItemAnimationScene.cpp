#include "board/animation/ItemAnimationScene.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/animation/ItemAnimationHandler.hpp"
#include "board/animation/ItemInAnimation.hpp"
#include "board/animation/ItemSlideAnimation.hpp"
#include "board/animation/WobbleAnimation.hpp"
#include "data/ContentFile.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board::animation {

using Json = nlohmann::ordered_json;
using engine::motion::AnimationCurve;

namespace {
constexpr const char* TRAVEL_LAYER = "ItemTravelLayer";

// Keys as [time, value] or [time, value, inTangent, outTangent].
void ReadCurve(const Json& j, const char* name, AnimationCurve& curve) {
    if (!j.is_object() || !j.contains(name) || !j[name].is_array()) return;
    std::vector<engine::motion::Keyframe> keys;
    for (const Json& key : j[name]) {
        if (!key.is_array() || key.size() < 2) continue;
        engine::motion::Keyframe k;
        k.time = key[0].get<float>();
        k.value = key[1].get<float>();
        if (key.size() >= 4) {
            k.inTangent = key[2].get<float>();
            k.outTangent = key[3].get<float>();
        }
        keys.push_back(k);
    }
    if (!keys.empty()) curve = AnimationCurve(std::move(keys));
}

// Items travel under a layer beside the factory's pools, so that a flight the board scene outlives
// (a served item) keeps its object when the scene unloads.
engine::Transform& TravelLayer(engine::Scene& scene) {
    if (auto* factory = ItemFactory::Instance()) {
        for (const auto& child : factory->gameObject().children())
            if (child->name() == TRAVEL_LAYER) return child->transform();
        return factory->gameObject().CreateChild(TRAVEL_LAYER)->transform();
    }
    return scene.CreateGameObject(TRAVEL_LAYER)->transform();
}
}  // namespace

ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene, const Json& tuning) {
    engine::GameObject* object = scene.CreateGameObject("ItemAnimationHandler");
    object->layer = BoardWorldLayer();
    // Built inactive so that its scene data is in place before its creation runs.
    object->SetActive(false);
    engine::Transform& travel = TravelLayer(scene);

    auto& wobble = object->AddComponent<WobbleAnimation>();
    wobble._wabbleCurve = AnimationCurve({{0, 1, 0, 0}, {0.3f, 1.15f, 0, 0}, {0.65f, 0.93f, 0, 0}, {1, 1, 0, 0}});
    wobble._mergeScaleCurve = AnimationCurve({{0, 0.6f, 0, 0}, {0.45f, 1.25f, 0, 0}, {0.75f, 0.95f, 0, 0}, {1, 1, 0, 0}});
    wobble._wabbleCurve2 = AnimationCurve({{0, 1, 0, 0}, {0.35f, 0.88f, 0, 0}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
    const Json& w = tuning.contains("wobble") ? tuning["wobble"] : Json::object();
    ReadRecordMember(w, "_speed", wobble._speed);
    ReadCurve(w, "_wabbleCurve", wobble._wabbleCurve);
    ReadCurve(w, "_mergeScaleCurve", wobble._mergeScaleCurve);
    ReadCurve(w, "_wabbleCurve2", wobble._wabbleCurve2);

    auto& flights = object->AddComponent<ItemInAnimation>();
    flights._parentTransform = &travel;
    flights.WobbleAnimation = &wobble;
    flights._x_Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    flights._y_Curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    flights._scaleCurve = AnimationCurve::Linear(0, 0.3f, 1, 0.85f);
    flights._scaleCurve2 = AnimationCurve::Linear(0, 0.85f, 1, ITEM_REST_SCALE);
    flights._foodServeScaleCurve = AnimationCurve::Linear(0, ITEM_REST_SCALE, 1, 0.3f);
    const Json& f = tuning.contains("flights") ? tuning["flights"] : Json::object();
    ReadRecordMember(f, "_itemDropspeed", flights._itemDropspeed);
    ReadRecordMember(f, "distance", flights.distance);
    ReadCurve(f, "_x_Curve", flights._x_Curve);
    ReadCurve(f, "_y_Curve", flights._y_Curve);
    ReadCurve(f, "_scaleCurve", flights._scaleCurve);
    ReadCurve(f, "_scaleCurve2", flights._scaleCurve2);
    ReadCurve(f, "_foodServeScaleCurve", flights._foodServeScaleCurve);

    auto& slide = object->AddComponent<ItemSlideAnimation>();
    slide._parentTransform = &travel;
    ReadRecordMember(tuning.contains("slide") ? tuning["slide"] : Json::object(), "_speed", slide._speed);

    auto& handler = object->AddComponent<ItemAnimationHandler>();
    handler.itemInAnimation = &flights;
    handler.wobbleAnimation = &wobble;
    handler.ItemSlideAnimation = &slide;
    if (tuning.contains("particles")) handler.pSDataSO = PSDataSO::FromJson(tuning["particles"]);
    object->SetActive(true);
    return handler;
}

ItemAnimationHandler& BuildItemAnimations(engine::Scene& scene) {
    auto text = data::ReadContentFile(ITEM_ANIMATION_FILE, "item animations");
    Json tuning = Json::parse(text.value_or(""), nullptr, false);
    if (!tuning.is_object()) {
        spdlog::error("item animations: {} cannot be read; the built-in values are used", ITEM_ANIMATION_FILE);
        tuning = Json::object();
    }
    return BuildItemAnimations(scene, tuning);
}

}  // namespace dunmere::board::animation
