/*
 * Reads the animation and cloud files and builds the matching objects and components under the
 * town's own objects. An area's content hands out one entry per building level or locked group;
 * the entry's kind picks one of three builders, and decorations are added on top of any of them.
 * Helpers shared by the builders create children, pictures, particle bursts and animators. Much of
 * it depends on order: pictures are made first, then their clips, which record the rest look, and
 * only then are pictures hidden or objects switched off. What is built here mostly waits switched
 * off or unseen until other code starts it.
 */
#include "town/animation/AnimationContent.hpp"

#include <string>

#include "board/animation/PSDataSO.hpp"
#include "data/CurveContent.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SortingLayers.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/Backdrop.hpp"
#include "frame/WorldLayers.hpp"
#include "frame/ui/anim/MoveWithCurveCoroutine.hpp"
#include "town/Building.hpp"
#include "town/animation/AnimationClips.hpp"
#include "town/animation/BuildingAnimations.hpp"
#include "town/animation/Clouds.hpp"
#include "town/animation/SideDecorationAnimation.hpp"
#include "town/animation/TreeSpineAnimation.hpp"

namespace dunmere::town::animation {

namespace {
using data::ContentValue;
using engine::Vec2;
using engine::Vec3;
using engine::world2d::SpriteRenderer;

constexpr int LAYER = frame::TOWN_LAYER;
// The base sorting orders, kept far apart so that lists counting upward from them have room: trees
// lowest, then decorations, effects, cloud sets and idle clouds.
constexpr int EFFECT_ORDER = 60;
constexpr int DECORATION_ORDER = 30;
constexpr int CLOUD_ORDER = 80;
constexpr int IDLE_CLOUD_ORDER = 90;
constexpr int TREE_ORDER = -70;
// The upper bound for the rise time and for the delays and times of decorations and cloud sets;
// idle clouds have a bound of their own.
constexpr float MAX_TIME = 120;

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, bool active = true) {
    engine::GameObject* g = parent.CreateChild(name);
    g->layer = LAYER;
    g->SetActive(active);
    return g;
}

// The result keeps the list's order because clip tracks address pictures by that index. Orders
// count up from the given one: three effect pictures are passed 60, 61 and 62.
std::vector<SpriteRenderer*> Pictures(engine::GameObject& parent, const ContentValue& list, int order) {
    std::vector<SpriteRenderer*> out;
    for (const ContentValue& picture : list.Elements()) out.push_back(&frame::AddSprite(parent, "Picture", LAYER, picture, order++));
    return out;
}

SpriteRenderer* Part(const std::vector<SpriteRenderer*>& parts, const ContentValue& entry) {
    // Without a "sprite" entry the second part is chosen, or the first if there is only one. With
    // no parts at all index 0 fails the check below, so the result is null and an error is logged.
    int index = parts.size() > 1 ? 1 : 0;
    entry.ReadMember("sprite", index);
    if (index >= 0 && index < int(parts.size())) return parts[size_t(index)];
    entry["sprite"].Error("the look has no part " + std::to_string(index) + "; nothing fades in");
    return nullptr;
}

frame::SFXType Sound(const ContentValue& entry, frame::SFXType fallback) {
    int sfx = int(fallback);
    // The bounds keep the number inside the enum's range before it is cast back.
    entry.ReadBounded("sfx", sfx, 0, int(frame::SFXType::MergeTier_12));
    return frame::SFXType(sfx);
}

// Only curves the entry holds are meant to replace those in place, so a partial entry keeps the
// component's defaults for the rest.
void ReadCurves(const ContentValue& entry, RiseCurves& curves) {
    data::ReadCurve(entry["scaleX"], curves.scaleX);
    data::ReadCurve(entry["scaleY"], curves.scaleY);
    data::ReadCurve(entry["inPosition"], curves.inPosition);
}

// A one-shot burst under `parent` at the entry's place, drawn in the town; none without the entry.
engine::world2d::ParticleSystem* Burst(engine::GameObject& parent, const ContentValue& j, const char* name,
                                       int order) {
    const std::optional<board::animation::ParticleTemplate> look = board::animation::PSDataSO::ReadTemplate(j, name);
    if (!look) return nullptr;
    engine::world2d::ParticleSystem* ps = board::animation::PSDataSO::Instantiate(*look, parent.transform(), false);
    // The template is the board's, so layer, sorting layer and order are set to the town's after
    // it is instantiated.
    ps->gameObject().layer = LAYER;
    ps->sortingLayerID = engine::world2d::SortingLayers::DefaultId;
    ps->sortingOrder = order;
    // The place is relative to the parent; without a position the burst sits on the parent's
    // origin.
    const Vec2 at = frame::ReadVec2(j[name]["position"], {0, 0});
    ps->transform().localPosition = Vec3(at.x, at.y, 0);
    return ps;
}

// The look's own clips, or an effect's: the animator and what its clips pose.
engine::motion::Animator& Clips(engine::GameObject& holder, const std::vector<SpriteRenderer*>& pictures,
                                const ContentValue& entry) {
    auto& animator = holder.AddComponent<engine::motion::Animator>();
    // A track's target -1 will mean this holder and 0 upward these pictures, so the list passed
    // here decides what the content's numbers refer to.
    AddClips(animator, entry["clips"], holder.transform(), pictures);
    return animator;
}

// An effect's pictures wait unseen until a clip brings them in.
std::vector<SpriteRenderer*> EffectPictures(engine::GameObject& effect, const ContentValue& entry) {
    return Pictures(effect, entry["effect"], EFFECT_ORDER);
}

// Call this only after Clips on the same pictures: the tracks multiply the alpha recorded there,
// and a picture hidden earlier would stay at 0 through every clip.
void HideAll(const std::vector<SpriteRenderer*>& pictures) {
    for (SpriteRenderer* s : pictures) SetSpriteAlpha(*s, 0);
}

BaseMetaAnimation& Rise(engine::GameObject& look, const std::vector<SpriteRenderer*>& parts, const ContentValue& entry) {
    auto& rise = look.AddComponent<BuildingMetaAnimation>();
    entry.ReadBounded("time", rise.time, 0.f, MAX_TIME);
    rise.sfxType = Sound(entry, frame::SFXType::ConstructionStart);
    ReadCurves(entry, rise.curves);
    // Added in the order of the parts, which is the order in which they rise.
    for (SpriteRenderer* part : parts) rise.buildingObjects.emplace_back(part);
    if (engine::world2d::ParticleSystem* smoke = Burst(look, entry, "smoke", EFFECT_ORDER)) {
        // The smoke is switched off but set to play on awake, so the animation only has to
        // activate the object to start the burst.
        smoke->playOnAwake = true;
        smoke->gameObject().SetActive(false);
        rise.animationObjectList.emplace_back(&smoke->gameObject());
    }
    return rise;
}

BaseMetaAnimation& Reveal(engine::GameObject& building, engine::GameObject& look, const std::vector<SpriteRenderer*>& parts,
                          const ContentValue& entry) {
    // The effect hangs under the building and not under the look, so switching the look off does
    // not take the effect with it. It starts inactive and carries the animation component itself.
    engine::GameObject* effect = Child(building, look.name() + "Effect", false);
    const std::vector<SpriteRenderer*> pictures = EffectPictures(*effect, entry);
    auto& reveal = effect->AddComponent<MaxBuildingAnimation>();
    // The clips are added before the pictures are hidden, so their rest alpha is the one from
    // content.
    reveal.animator = &Clips(*effect, pictures, entry);
    HideAll(pictures);
    reveal.maxUpgrade = &look;
    reveal.buildingSpriteRenderer = Part(parts, entry);
    reveal.sfxType = Sound(entry, frame::SFXType::ConstructionCrain);
    // These names must match clip names in the same entry; without them the component keeps its
    // own defaults.
    entry.ReadMember("show", reveal.showAnimation);
    entry.ReadMember("hide", reveal.hideAnimation);
    ReadCurves(entry, reveal.curves);
    return reveal;
}

// Sets up one component in two ways. With an "effect" the clips pose the effect's pictures, and a
// part of the look is handed over separately; without one they pose the look and its parts
// directly. A track's target 1 is thus the second effect picture in the first case and the look's
// second part in the other.
BaseMetaAnimation& Animated(BaseBuildingUpgrade& upgrade, engine::GameObject& look, const std::vector<SpriteRenderer*>& parts,
                            const ContentValue& entry) {
    auto& clips = look.AddComponent<MetaAnimationWithAnimator>();
    clips.isBuildingFX = entry["effect"].Exists();
    if (clips.isBuildingFX) {
        engine::GameObject* effect = Child(look, "Effect");
        const std::vector<SpriteRenderer*> pictures = EffectPictures(*effect, entry);
        clips.animator = &Clips(*effect, pictures, entry);
        HideAll(pictures);
        // Switched off last, once its animator, clips and pictures are in place.
        effect->SetActive(false);
        clips.buildingSpriteRenderer = Part(parts, entry);
        // Null when the upgrade is not a MaxUpgrade.
        clips.maxUpgrade = dynamic_cast<MaxUpgrade*>(&upgrade);
    } else {
        clips.animator = &Clips(look, parts, entry);
    }
    entry.ReadMember("show", clips.showAnimation);
    entry.ReadMember("hide", clips.hideAnimation);
    entry.ReadMember("upgrade", clips.upgradeAnimation);
    return clips;
}

SideDecorationAnimation* Decorations(engine::GameObject& building, const std::string& name, const ContentValue& j) {
    // A level without decorations gets no holder object, and the null tells the caller to leave
    // the decoration flag alone.
    if (!j.Exists()) return nullptr;
    engine::GameObject* holder = Child(building, name + "Decorations");
    auto& decorations = holder->AddComponent<SideDecorationAnimation>();
    data::ReadCurve(j["move"], decorations.moveCurve);
    data::ReadCurve(j["scaleX"], decorations.scaleCurveX);
    data::ReadCurve(j["scaleY"], decorations.scaleCurveY);
    data::ReadCurve(j["alpha"], decorations.alphaCurve);
    int order = DECORATION_ORDER;
    for (const ContentValue& item : j["items"].Elements()) {
        SpriteRenderer& sprite = frame::AddSprite(*holder, "Decoration", LAYER, item, order++);
        auto& data = sprite.gameObject().AddComponent<DecorationData>();
        data.decorationSR = &sprite;
        item.ReadBounded("delay", data.delay, 0.f, MAX_TIME);
        item.ReadBounded("speed", data.speed, 0.f, 100.f);
        item.ReadMember("topOffset", data.topOffset);
        // The order has already moved on, so the sparkle lies two above its own picture: the first
        // decoration is passed 30 and its sparkle 32, the second 31 and 33. As a child of the
        // picture it is switched on and off with it.
        data.decorationPS = Burst(sprite.gameObject(), item, "sparkle", order + 1);
        // Each decoration is off by itself while the holder stays on, so they can appear one at a
        // time.
        sprite.gameObject().SetActive(false);
        decorations.decorationItems.emplace_back(&data);
    }
    return &decorations;
}
}  // namespace

// --- What the files hold ------------------------------------------------------------------------------------

AreaAnimationContent AreaAnimationContent::Open(int areaId) {
    // The second argument of each Open names the consequence of a missing file. The area id is
    // turned into text because areas are keyed by strings.
    return AreaAnimationContent(data::ContentReader::Open(ANIMATIONS_FILE, "the buildings rise their parts"),
                                data::ContentReader::Open(CLOUDS_FILE, "the locked groups have no clouds"),
                                std::to_string(areaId));
}

data::ContentValue AreaAnimationContent::Level(int buildingId, int level) const {
    // Buildings are looked up by a text key, but levels by position in an array, so level 0 is the
    // first element.
    return animations_.Root()["areas"][area_]["buildings"][std::to_string(buildingId)][size_t(level)];
}

data::ContentValue AreaAnimationContent::Clouds(int groupIndex) const {
    // Groups are keys and not array positions: index 1 finds the entry "1" even if there is no
    // "0".
    return clouds_.Root()["areas"][area_]["groups"][std::to_string(groupIndex)];
}

// --- Building levels ----------------------------------------------------------------------------------------

void BuildLevelAnimation(BaseBuildingUpgrade& upgrade, engine::GameObject& building, engine::GameObject& look,
                         const std::vector<SpriteRenderer*>& parts, const ContentValue& entry) {
    // A missing entry or kind means Rise and logs nothing; an unknown kind also rises, but with an
    // error.
    std::string kind = "Rise";
    entry.ReadMember("kind", kind);
    BaseMetaAnimation* animation = nullptr;
    if (kind == "Reveal") {
        animation = &Reveal(building, look, parts, entry);
    } else if (kind == "Clips") {
        animation = &Animated(upgrade, look, parts, entry);
    } else {
        if (kind != "Rise") entry["kind"].Error("not Rise, Reveal or Clips; the parts rise");
        animation = &Rise(look, parts, entry);
    }
    upgrade.buildingAnimation = animation;
    // The flag is raised only together with the pointer, so an upgrade marked here as able to show
    // decorations has them.
    if (SideDecorationAnimation* decorations = Decorations(building, look.name(), entry["decorations"])) {
        upgrade.decorationAnimation = decorations;
        upgrade.canShowDecoration = true;
    }
}

// --- Clouds ---------------------------------------------------------------------------------------------------

CloudAnimationHandler* BuildCloudSet(engine::GameObject& group, const ContentValue& entry) {
    // Only a missing entry gives null; an empty list still gives a handler, with no clouds in it.
    if (!entry.Exists()) return nullptr;
    // The whole set hangs under one inactive holder, so activating that object brings all its
    // clouds into play.
    engine::GameObject* holder = Child(group, "Clouds", false);
    auto& handler = holder->AddComponent<CloudAnimationHandler>();
    int order = CLOUD_ORDER;
    for (const ContentValue& j : entry.Elements()) {
        SpriteRenderer& sprite = frame::AddSprite(*holder, "Cloud", LAYER, j, order++);
        auto& cloud = sprite.gameObject().AddComponent<CloudAnimation>();
        cloud.cloud = &sprite;
        j.ReadBounded("time", cloud.animationTime, 0.f, MAX_TIME);
        // Without an end position the cloud ends where it stands and only scales or fades. The
        // sprite has to exist first, because its place is the fallback.
        const Vec2 end = frame::ReadVec2(j["endPosition"], {sprite.transform().localPosition.x, sprite.transform().localPosition.y});
        cloud.endPosition = Vec3(end.x, end.y, 0);
        // One number serves both axes, so a cloud keeps its proportions.
        float endScale = 1;
        j.ReadMember("endScale", endScale);
        cloud.endScale = Vec3(endScale, endScale, 1);
        j.ReadMember("endAlpha", cloud.endAlpha);
        float delay = 0;
        j.ReadBounded("delay", delay, 0.f, MAX_TIME);
        // The delay is stored beside the cloud in the handler's list and not in the cloud, which
        // knows only its own running time.
        handler.cloudAnimationDatas.emplace_back(&cloud, delay);
    }
    return &handler;
}

// --- The town scene ---------------------------------------------------------------------------------------------

void BuildTownScenery(engine::GameObject& root) {
    // The scenery belongs to no area, so the files are opened directly and not through an area's
    // content.
    const auto animations = data::ContentReader::Open(AreaAnimationContent::ANIMATIONS_FILE, "the trees stand still");
    const ContentValue trees = animations.Root()["trees"];
    engine::GameObject* grove = Child(root, "Trees");
    auto& sway = grove->AddComponent<TreeSpineAnimation>();
    for (const ContentValue& item : trees["items"].Elements()) {
        // The tree turns about its foot: the picture stands on the tree's place.
        engine::GameObject* tree = Child(*grove, "Tree");
        const Vec2 at = frame::ReadVec2(item["position"], {0, 0});
        tree->transform().localPosition = Vec3(at.x, at.y, 0);
        SpriteRenderer& picture = frame::AddSprite(*tree, "Picture", LAYER, item, TREE_ORDER);
        // Raises the picture by half its height: one 3 units tall goes to y 1.5, which puts its
        // lower edge on the tree's origin. This replaces the place AddSprite gave it and must come
        // before Clips, which records it as the rest place.
        picture.transform().localPosition = Vec3(0, picture.size.y / 2, 0);
        // All trees read the same clip list, but each gets its own animator and tracks. Target -1
        // turns the tree about its foot, and 0 is the picture.
        sway.skeletonGraphics.emplace_back(&Clips(*tree, {&picture}, trees));
    }

    const auto clouds = data::ContentReader::Open(AreaAnimationContent::CLOUDS_FILE, "no cloud drifts over the town");
    engine::GameObject* sky = Child(root, "IdleClouds");
    auto& idle = sky->AddComponent<CloudIdleAnimation>();
    for (const ContentValue& item : clouds.Root()["idle"].Elements()) {
        SpriteRenderer& sprite = frame::AddSprite(*sky, "Cloud", LAYER, item, IDLE_CLOUD_ORDER);
        engine::GameObject& cloud = sprite.gameObject();
        // Switched off before the mover is added, so the cloud stays still and unseen until it is
        // activated.
        cloud.SetActive(false);
        auto& move = cloud.AddComponent<frame::ui::anim::MoveWithCurveCoroutine>();
        move.moveObject = &cloud.transform();
        const Vec2 from = frame::ReadVec2(item["from"], {-10, 0}), to = frame::ReadVec2(item["to"], {10, 0});
        move.startPos = Vec3(from.x, from.y, 0);
        move.endPos = Vec3(to.x, to.y, 0);
        float time = 60;
        item.ReadBounded("time", time, 1.f, 600.f);
        // Speed is the share of the path covered per second: 60 seconds give 1/60. The lower bound
        // of 1 on the time rules out a division by zero.
        move.speed = 1 / time;
        // Puts the cloud at the start of its path now, so it does not show at the sprite's place
        // when first activated.
        cloud.transform().localPosition = move.startPos;
        idle.cloudList.emplace_back(&move);
    }
}

}  // namespace dunmere::town::animation
