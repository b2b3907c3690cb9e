/*
 * Builds the board objects of the source kinds and registers them beside their asset classes. A
 * charged source is built in layers: the plain item object first, then a hidden timer clock as its
 * child, then an animator whose states scale the item's picture. The breakable kinds use the plain
 * item object alone. Registration stores only the builder functions, so no object is made until a
 * template is used.
 */
#include "board/sources/SourceKind.hpp"

#include <cmath>

#include "board/ItemFactory.hpp"
#include "board/ItemObject.hpp"
#include "board/clock/CoolDownTimerEffect.hpp"
#include "board/clock/SourceTimerClock.hpp"
#include "board/sources/AutomaticSourceItem.hpp"
#include "board/sources/BreakableFixSourceItem.hpp"
#include "board/sources/BreakableSourceItem.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "data/AutomaticSourceDataSO.hpp"
#include "data/BreakableSourceDataSO.hpp"
#include "data/ItemDataSOKinds.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

namespace dunmere::board::sources {

namespace {
constexpr float SHADE_SIZE = 0.94f;
constexpr float FACE_SIZE = 0.36f;
constexpr float IDLE_PULSE = 0.04f;
constexpr float IDLE_SECONDS = 1.6f;
constexpr float PI = 3.14159265f;

engine::world2d::SpriteRenderer& AddRenderer(engine::GameObject& parent, const char* name, int order) {
    engine::GameObject* child = parent.CreateChild(name);
    child->layer = BoardWorldLayer();
    auto& renderer = child->AddComponent<engine::world2d::SpriteRenderer>();
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

// The shade has order 3 and the face order 4, so the clock face is drawn over the dark shade. Both
// are children of one clock object, which lets a single SetActive switch the whole clock.
clock::SourceTimerClock& BuildTimerClock(engine::GameObject& object) {
    engine::GameObject* clockObject = object.CreateChild("Clock");
    clockObject->layer = BoardWorldLayer();
    auto& shade = AddRenderer(*clockObject, "Shade", 3);
    shade.color = {0.1f, 0.1f, 0.2f, 0.55f};
    shade.size = {SHADE_SIZE, SHADE_SIZE};
    auto& face = AddRenderer(*clockObject, "Face", 4);
    face.SetSprite("emoji:⏰");
    face.size = {FACE_SIZE, FACE_SIZE};
    face.transform().localPosition = {0.3f, 0.3f, 0};
    auto& clock = clockObject->AddComponent<clock::SourceTimerClock>();
    clock._clockRenderer = &face;
    clock._shadeRenderer = &shade;
    // This must match the height given to shade.size above; change both through SHADE_SIZE.
    clock.shadeHeight = SHADE_SIZE;
    auto& effect = clockObject->AddComponent<clock::CoolDownTimerEffect>();
    // The clock and its effect point at each other, so both must exist before either link is set.
    effect._timer = &clock;
    clock._coolDownTimerEffect = &effect;
    clockObject->SetActive(false);
    return clock;
}

namespace {

void BuildAnimator(engine::GameObject& object, ChargedSourceItem& source) {
    auto& animator = object.AddComponent<engine::motion::Animator>();
    // The state callbacks run long after this function returns, so they capture this Ref by value
    // and test it for null on each use.
    engine::Ref<engine::world2d::SpriteRenderer> picture = source.spriteRenderer;
    // A charged source breathes gently; a cooling one stands still.
    animator.AddState({.name = ChargedSourceItem::IDLE_STATE, .length = IDLE_SECONDS, .loop = true,
                       .onPose = [picture](float t) {
                           if (auto* p = picture.Get()) {
                               // One full wave per unit of t: the scale is 1 at t = 0, 1.04 at
                               // 0.25, 0.96 at 0.75 and 1 again at t = 1.
                               const float s = 1 + IDLE_PULSE * std::sin(2 * PI * t);
                               p->transform().localScale = {s, s, 1};
                           }
                       }});
    animator.AddState({.name = ChargedSourceItem::COOLING_STATE, .length = 1, .loop = true, .onEnter = [picture] {
                           // The idle pulse can be left at any point, say at scale 1.03, so
                           // entering this state puts the picture back to its normal size.
                           if (auto* p = picture.Get()) p->transform().localScale = {1, 1, 1};
                       }});
    source._animator = &animator;
}
template <typename Kind> BaseItem& BuildChargedSourceObject(engine::GameObject& object) {
    // The cast holds because BuildItemObject was asked for this same Kind. It runs first since
    // BuildAnimator reads the source's spriteRenderer.
    auto& source = static_cast<Kind&>(BuildItemObject<Kind>(object));
    source._sourceTimerClock = &BuildTimerClock(object);
    BuildAnimator(object, source);
    return source;
}
}  // namespace

BaseItem& BuildSourceObject(engine::GameObject& object) { return BuildChargedSourceObject<SimpleSourceItem>(object); }

BaseItem& BuildAutomaticSourceObject(engine::GameObject& object) {
    return BuildChargedSourceObject<AutomaticSourceItem>(object);
}

void RegisterSourceKind() {
    data::ItemDataSOKinds::Register<data::SimpleSourceDataSO>(ItemType::SimpleSource);
    ItemFactory::RegisterTemplate(ItemType::SimpleSource, BuildSourceObject);
    data::ItemDataSOKinds::Register<data::AutomaticSourceDataSO>(ItemType::AutomaticSource);
    ItemFactory::RegisterTemplate(ItemType::AutomaticSource, BuildAutomaticSourceObject);
    // Both breakable kinds read the same asset; the factory picks the pool by the entry's kind.
    data::ItemDataSOKinds::Register<data::BreakableSourceDataSO>(ItemType::BreakableSource);
    data::ItemDataSOKinds::Register<data::BreakableSourceDataSO>(ItemType::FixBreakableSource);
    // These kinds register BuildItemObject directly, so their objects get neither the clock nor
    // the idle and cooling states.
    ItemFactory::RegisterTemplate(ItemType::BreakableSource, BuildItemObject<BreakableSourceItem>);
    ItemFactory::RegisterTemplate(ItemType::FixBreakableSource, BuildItemObject<BreakableFixSourceItem>);
}

}  // namespace dunmere::board::sources
