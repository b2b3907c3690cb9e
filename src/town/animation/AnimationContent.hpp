// Builds the town's animations from the designers' files: the building levels' animations and decorations
// and the locked groups' cloud sets of each area, and the town scene's animated trees and idle clouds.
//
// town/animations.json:
//   {"areas": {"1": {"buildings": {"1": [<level 0>, <level 1>, ...]}}},
//    "trees": {"clips": [<clips with a looping "Idle">], "items": [{"sprite", "position", "size", "order"}]}}
//   A level is one of
//     {"kind": "Rise", "time": 0.5, "sfx": 10, "scaleX": <curve>, "scaleY": <curve>, "inPosition": <curve>,
//      "smoke": <particles>}                   its parts rise one after another, then the smoke
//     {"kind": "Reveal", "sprite": 1, "sfx": 9, "effect": [<pictures>], "clips": [...], "show": "Build",
//      "hide": "Clear", "scaleX", "scaleY", "inPosition"}   an effect plays while part 1 fades in and rises
//     {"kind": "Clips", "clips": [...], "show", "hide", "upgrade"}   the look's own clips, or with
//      "effect": [<pictures>] and "sprite": 1 an effect over part 1
//   and any of them may add {"decorations": {"move", "scaleX", "scaleY", "alpha": <curves>, "items":
//     [{"sprite", "position", "size", "order", "delay", "speed", "topOffset", "sparkle": <particles>}]}}.
//   A level without an entry rises its parts with the default curves.
// town/clouds.json:
//   {"areas": {"1": {"groups": {"1": [{"sprite", "color", "position", "size", "order", "delay", "time",
//                                        "endPosition": [x, y], "endScale", "endAlpha"}]}}},
//    "idle": [{"sprite", "color", "size", "order", "from": [x, y], "to": [x, y], "time"}]}
//   Groups go by their index in the area's content; positions are the area's.
// Pictures are {"sprite", "color", "position", "size", "order"}; clips are those of AnimationClips.hpp;
// curves are lists of keys; particles are the board's particle templates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/ContentReader.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::engine::world2d {
class SpriteRenderer;
}
namespace dunmere::town {
class BaseBuildingUpgrade;
}

namespace dunmere::town::animation {

class CloudAnimationHandler;

// What the two files hold for one area; values that are not there do not exist.
class AreaAnimationContent {
public:
    static constexpr const char* ANIMATIONS_FILE = "town/animations.json";
    static constexpr const char* CLOUDS_FILE = "town/clouds.json";

    static AreaAnimationContent Open(int areaId);
    data::ContentValue Level(int buildingId, int level) const;
    data::ContentValue Clouds(int groupIndex) const;

private:
    AreaAnimationContent(data::ContentReader animations, data::ContentReader clouds, std::string area)
        : animations_(std::move(animations)), clouds_(std::move(clouds)), area_(std::move(area)) {}
    data::ContentReader animations_, clouds_;
    std::string area_;
};

// Gives the level its animation and decorations. `building` holds the level's look `look`, whose pictures
// are `parts` in order.
void BuildLevelAnimation(BaseBuildingUpgrade& upgrade, engine::GameObject& building, engine::GameObject& look,
                         const std::vector<engine::world2d::SpriteRenderer*>& parts, const data::ContentValue& entry);

// A locked group's clouds under `group`, switched off until the group says; none when the entry is not there.
CloudAnimationHandler* BuildCloudSet(engine::GameObject& group, const data::ContentValue& entry);

// The animated trees and the idle clouds of the town scene, under its root.
void BuildTownScenery(engine::GameObject& root);

}  // namespace dunmere::town::animation
