// PSDataSO holds the particle templates of the board's one-shot effects (spawns, merges by tier, hover,
// bursts, boosters, breakable sources, unwrapped boxes) and makes effect instances from them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ContentReader.hpp"
#include "engine/Math.hpp"

namespace dunmere::engine {
class Transform;
}
namespace dunmere::engine::world2d {
class ParticleSystem;
}

namespace dunmere::board::animation {

// One effect's look: a burst of sprites flying out and fading. A template that does not loop removes
// its instance when its last particle has died.
struct ParticleTemplate {
    int count = 12;
    float duration = 0.3f;
    bool loop = false;
    float rateOverTime = 0;
    float lifetime = 0.5f;
    float minSpeed = 0.8f, maxSpeed = 1.6f;
    float size = 0.12f;
    float gravity = 0;
    float radius = 0.1f;
    engine::Color colour = engine::Color::White();
    std::string sprite;
};

// The merge effect for results of one tier.
struct ItemMergePSData {
    int level = 0;
    ParticleTemplate ps;
};

class PSDataSO {
public:
    std::optional<ParticleTemplate> spawnFromSource;
    std::vector<ItemMergePSData> itemMergePSDatas;
    std::optional<ParticleTemplate> hoverInPS, hoverOutPS, hoverEndPS, breakablePS, bubbleBrust, boosterMergeEffect,
        WrappedItemUnlockEffect;

    // The merge effect of the first entry of that tier; none when no entry has it.
    const ParticleTemplate* GetMergePS(int level) const;

    // A new instance of the template under the parent (at its place), playing at once unless told not to.
    static engine::world2d::ParticleSystem* Instantiate(const ParticleTemplate& look, engine::Transform& parent, bool play = true);

    // {"spawnFromSource": {...}, "itemMergePSDatas": [{"level": 2, "ps": {...}}], "hoverInPS": {...}, ...};
    // each template {"count", "duration", "loop", "rateOverTime", "lifetime", "speed": [min, max], "size",
    // "gravity", "radius", "colour": "#RRGGBB[AA]", "sprite"}. Members that are missing keep the defaults;
    // those that do not read keep them too, with an error line, and a burst is at most MAX_BURST sprites.
    static PSDataSO FromContent(const data::ContentValue& j);
    // One template, the member `name` of j; none when it is missing or not an object (with an error line).
    static std::optional<ParticleTemplate> ReadTemplate(const data::ContentValue& j, const char* name);
    static constexpr int MAX_BURST = 500;
};

}  // namespace dunmere::board::animation
