#include "board/animation/PSDataSO.hpp"

#include "board/BaseItemPlayerData.hpp"
#include "board/ItemObject.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SortingLayers.hpp"

namespace dunmere::board::animation {

using Json = nlohmann::ordered_json;

namespace {
constexpr int EFFECT_SORTING_ORDER = 50;

std::optional<ParticleTemplate> ReadTemplate(const Json& j, const char* name) {
    if (!j.is_object() || !j.contains(name) || !j[name].is_object()) return std::nullopt;
    const Json& t = j[name];
    ParticleTemplate look;
    ReadRecordMember(t, "count", look.count);
    ReadRecordMember(t, "duration", look.duration);
    ReadRecordMember(t, "loop", look.loop);
    ReadRecordMember(t, "rateOverTime", look.rateOverTime);
    ReadRecordMember(t, "lifetime", look.lifetime);
    if (auto speed = t.find("speed"); speed != t.end() && speed->is_array() && speed->size() == 2 &&
                                      (*speed)[0].is_number() && (*speed)[1].is_number()) {
        look.minSpeed = (*speed)[0].get<float>();
        look.maxSpeed = (*speed)[1].get<float>();
    }
    ReadRecordMember(t, "size", look.size);
    ReadRecordMember(t, "gravity", look.gravity);
    ReadRecordMember(t, "radius", look.radius);
    std::string colour;
    ReadRecordMember(t, "colour", colour);
    if (!colour.empty()) look.colour = engine::Color::FromHex(colour.c_str());
    ReadRecordMember(t, "sprite", look.sprite);
    return look;
}
}  // namespace

const ParticleTemplate* PSDataSO::GetMergePS(int level) const {
    for (const auto& entry : itemMergePSDatas)
        if (entry.level == level) return &entry.ps;
    return nullptr;
}

engine::world2d::ParticleSystem* PSDataSO::Instantiate(const ParticleTemplate& look, engine::Transform& parent, bool play) {
    using namespace engine::world2d;
    engine::GameObject* object = parent.gameObject().CreateChild("Effect");
    object->layer = BoardWorldLayer();
    auto& ps = object->AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.duration = look.duration;
    ps.loop = look.loop;
    ps.rateOverTime = look.rateOverTime;
    if (look.count > 0) ps.bursts = {ParticleBurst{0, look.count, 1, 0.01f}};
    ps.startLifetime = ParticleRange(look.lifetime);
    ps.startSpeed = ParticleRange(look.minSpeed, look.maxSpeed);
    ps.startSize = ParticleRange(look.size);
    ps.startColor.min = ps.startColor.max = look.colour;
    ps.gravityModifier = look.gravity;
    ps.shapeRadius = look.radius;
    ps.sprite = look.sprite;
    ps.simulationSpace = ParticleSimulationSpace::World;
    ps.sizeOverLifetimeEnabled = true;
    ps.sizeOverLifetime = engine::motion::AnimationCurve::Linear(0, 1, 1, 0.2f);
    EnsureBoardSortingLayers();
    ps.sortingLayerID = SortingLayers::NameToId(ITEM_SORTING_LAYER);
    ps.sortingOrder = EFFECT_SORTING_ORDER;
    // One-shot effects clean up after themselves; nothing else keeps them.
    ps.stopAction = look.loop ? ParticleStopAction::None : ParticleStopAction::Destroy;
    if (play) ps.Play();
    return &ps;
}

PSDataSO PSDataSO::FromJson(const Json& j) {
    PSDataSO data;
    data.spawnFromSource = ReadTemplate(j, "spawnFromSource");
    data.hoverInPS = ReadTemplate(j, "hoverInPS");
    data.hoverOutPS = ReadTemplate(j, "hoverOutPS");
    data.hoverEndPS = ReadTemplate(j, "hoverEndPS");
    data.breakablePS = ReadTemplate(j, "breakablePS");
    data.bubbleBrust = ReadTemplate(j, "bubbleBrust");
    data.boosterMergeEffect = ReadTemplate(j, "boosterMergeEffect");
    data.WrappedItemUnlockEffect = ReadTemplate(j, "WrappedItemUnlockEffect");
    if (auto list = j.find("itemMergePSDatas"); list != j.end() && list->is_array())
        for (const Json& entry : *list) {
            ItemMergePSData merge;
            ReadRecordMember(entry, "level", merge.level);
            if (auto ps = ReadTemplate(entry, "ps")) merge.ps = *ps;
            data.itemMergePSDatas.push_back(merge);
        }
    return data;
}

}  // namespace dunmere::board::animation
