/*
 * Reads effect descriptions from content and turns them into particle systems. FromContent fills
 * the named one-shot and hover slots and the list of merge effects by level, using ReadTemplate
 * for each; an absent or malformed description leaves its slot empty. Instantiate builds a new
 * child object from a description on each call, so descriptions are only read and can be shared by
 * many running effects.
 */
#include "board/animation/PSDataSO.hpp"

#include "board/ItemObject.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SortingLayers.hpp"

namespace dunmere::board::animation {

namespace {
constexpr int EFFECT_SORTING_ORDER = 50;
}  // namespace

std::optional<ParticleTemplate> PSDataSO::ReadTemplate(const data::ContentValue& j, const char* name) {
    const data::ContentValue t = j[name];
    if (!t.Exists()) return std::nullopt;
    if (!t.IsObject()) {
        t.Error("expected an object; the effect is left out");
        return std::nullopt;
    }
    ParticleTemplate look;
    // Bounded so that content cannot ask for a burst larger than MAX_BURST.
    t.ReadBounded("count", look.count, 0, PSDataSO::MAX_BURST);
    t.ReadMember("duration", look.duration);
    t.ReadMember("loop", look.loop);
    t.ReadMember("rateOverTime", look.rateOverTime);
    t.ReadMember("lifetime", look.lifetime);
    if (const data::ContentValue speed = t["speed"]; speed.Exists()) {
        // Only an array of exactly two elements is taken as a range, so a single number is
        // reported and both defaults stay.
        if (speed.IsArray() && speed.Elements().size() == 2) {
            speed[0].Read(look.minSpeed);
            speed[1].Read(look.maxSpeed);
        } else {
            speed.Error("expected [min, max]; the default is kept");
        }
    }
    t.ReadMember("size", look.size);
    t.ReadMember("gravity", look.gravity);
    t.ReadMember("radius", look.radius);
    std::string colour;
    t.ReadMember("colour", colour);
    // An absent or empty colour keeps the template's default instead of being parsed.
    if (!colour.empty()) look.colour = engine::Color::FromHex(colour.c_str());
    t.ReadMember("sprite", look.sprite);
    return look;
}

// The first entry with the level wins if content lists it twice, and an unlisted level gives null.
// The pointer leads into the vector, so it must not be kept across changes to the list.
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
    // Keeps the system idle while its fields are filled in, and leaves it idle for callers that
    // pass play as false.
    ps.playOnAwake = false;
    ps.duration = look.duration;
    ps.loop = look.loop;
    ps.rateOverTime = look.rateOverTime;
    // With a count of 0 no burst is set, and particles come from the rate over time alone.
    if (look.count > 0) ps.bursts = {ParticleBurst{0, look.count, 1, 0.01f}};
    ps.startLifetime = ParticleRange(look.lifetime);
    ps.startSpeed = ParticleRange(look.minSpeed, look.maxSpeed);
    ps.startSize = ParticleRange(look.size);
    ps.startColor.min = ps.startColor.max = look.colour;
    ps.gravityModifier = look.gravity;
    ps.shapeRadius = look.radius;
    ps.sprite = look.sprite;
    // Particles already emitted stay where they are in the world when the parent moves.
    ps.simulationSpace = ParticleSimulationSpace::World;
    ps.sizeOverLifetimeEnabled = true;
    // Particles shrink evenly to a fifth of their size; halfway through their life they are at
    // 0.6.
    ps.sizeOverLifetime = engine::motion::AnimationCurve::Linear(0, 1, 1, 0.2f);
    // Runs before the name lookup on the next line, which needs the board's layers to be
    // registered.
    EnsureBoardSortingLayers();
    ps.sortingLayerID = SortingLayers::NameToId(ITEM_SORTING_LAYER);
    ps.sortingOrder = EFFECT_SORTING_ORDER;
    // One-shot effects clean up after themselves; nothing else keeps them.
    ps.stopAction = look.loop ? ParticleStopAction::None : ParticleStopAction::Destroy;
    if (play) ps.Play();
    return &ps;
}

PSDataSO PSDataSO::FromContent(const data::ContentValue& j) {
    PSDataSO data;
    data.spawnFromSource = ReadTemplate(j, "spawnFromSource");
    data.hoverInPS = ReadTemplate(j, "hoverInPS");
    data.hoverOutPS = ReadTemplate(j, "hoverOutPS");
    data.hoverEndPS = ReadTemplate(j, "hoverEndPS");
    data.breakablePS = ReadTemplate(j, "breakablePS");
    data.bubbleBrust = ReadTemplate(j, "bubbleBrust");
    data.boosterMergeEffect = ReadTemplate(j, "boosterMergeEffect");
    data.WrappedItemUnlockEffect = ReadTemplate(j, "WrappedItemUnlockEffect");
    for (const data::ContentValue& entry : j["itemMergePSDatas"].Elements()) {
        ItemMergePSData merge;
        entry.ReadMember("level", merge.level);
        // An entry without a usable effect is still listed, with the default look, so GetMergePS
        // finds its level.
        if (auto ps = ReadTemplate(entry, "ps")) merge.ps = *ps;
        data.itemMergePSDatas.push_back(merge);
    }
    return data;
}

}  // namespace dunmere::board::animation
