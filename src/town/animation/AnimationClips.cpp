/*
 * Turns clip descriptions from content into animator states that move, scale, turn and fade a
 * holder and its pictures. Reading a track finds its target and records the target's rest values
 * at that moment; each pose is then computed from those values and the curves, never from the
 * previous pose. AddClips must therefore run while the holder and pictures still stand in their
 * rest look, before anything hides or moves them. The tracks live on inside the state's callback
 * after AddClips returns.
 */
#include "town/animation/AnimationClips.hpp"

#include <memory>
#include <optional>
#include <string>

#include "data/CurveContent.hpp"
#include "engine/Transform.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "town/animation/BuildingAnimations.hpp"

namespace dunmere::town::animation {

namespace {
using engine::motion::AnimationCurve;
using engine::world2d::SpriteRenderer;

constexpr float MAX_CLIP_LENGTH = 30;

// One target, its rest values and the curves that drive it. A curve that is absent leaves its
// property alone, so two clips can pose different properties of the same picture.
struct Track {
    engine::Ref<engine::Transform> target;
    engine::Ref<SpriteRenderer> sprite;  // none for the holder
    engine::Vec3 restPosition{}, restScale{1, 1, 1};
    float restRotation = 0, restAlpha = 1;
    std::optional<AnimationCurve> x, y, scale, scaleX, scaleY, rotation, alpha;

    void Pose(float t) const {
        engine::Transform* at = target.Get();
        // The target may be gone by the time a pose is asked for; the track then does nothing.
        if (!at) return;
        // An offset from rest: with a rest x of 2 and a curve value of -0.4 the target stands at
        // 1.6, however often the pose is repeated.
        if (x) at->localPosition.x = restPosition.x + x->Evaluate(t);
        if (y) at->localPosition.y = restPosition.y + y->Evaluate(t);
        if (scale || scaleX || scaleY) {
            // The shared and the per-axis curves multiply, and an absent one counts as 1. With a
            // rest scale of 2, scale at 1.1 and scaleX at 0.5, x becomes 1.1 and y, without a
            // scaleY curve, 2.2.
            const float all = scale ? scale->Evaluate(t) : 1.f;
            at->localScale = engine::Vec3(restScale.x * all * (scaleX ? scaleX->Evaluate(t) : 1.f),
                                          restScale.y * all * (scaleY ? scaleY->Evaluate(t) : 1.f), restScale.z);
        }
        if (rotation) at->localRotation = restRotation + rotation->Evaluate(t);
        // The holder has no sprite of its own, so an alpha curve on target -1 has no effect.
        if (alpha)
            if (SpriteRenderer* s = sprite.Get()) SetSpriteAlpha(*s, restAlpha * alpha->Evaluate(t));
    }
};

// An unreadable or missing curve becomes nullopt and not a default curve, which would make Pose
// overwrite a property the clip never named.
std::optional<AnimationCurve> Curve(const data::ContentValue& track, const char* key) {
    AnimationCurve curve;
    if (!data::ReadCurve(track[key], curve)) return std::nullopt;
    return curve;
}

std::optional<Track> ReadTrack(const data::ContentValue& j, engine::Transform& holder,
                               const std::vector<SpriteRenderer*>& pictures) {
    // A track that names no target poses the holder, as does any negative number.
    int target = -1;
    j.ReadMember("target", target);
    Track track;
    if (target < 0) {
        track.target = &holder;
    } else if (target < int(pictures.size()) && pictures[size_t(target)]) {
        track.sprite = pictures[size_t(target)];
        track.target = &pictures[size_t(target)]->transform();
        track.restAlpha = pictures[size_t(target)]->color.a;
    } else {
        j["target"].Error("there is no picture " + std::to_string(target) + "; the track is left out");
        return std::nullopt;
    }
    // The rest values are taken here, once. A picture already faded to 0 would record a rest alpha
    // of 0, and no alpha curve could bring it back, since the two are multiplied.
    const engine::Transform& at = *track.target.Get();
    track.restPosition = at.localPosition;
    track.restScale = at.localScale;
    track.restRotation = at.localRotation;
    track.x = Curve(j, "x");
    track.y = Curve(j, "y");
    track.scale = Curve(j, "scale");
    track.scaleX = Curve(j, "scaleX");
    track.scaleY = Curve(j, "scaleY");
    track.rotation = Curve(j, "rotation");
    track.alpha = Curve(j, "alpha");
    return track;
}
}  // namespace

void AddClips(engine::motion::Animator& animator, const data::ContentValue& clips, engine::Transform& holder,
              const std::vector<SpriteRenderer*>& pictures) {
    // Added before the content's clips, so the rest state exists even when the clip list is empty.
    animator.AddState({.name = REST_CLIP, .length = 0});
    for (const data::ContentValue& clip : clips.Elements()) {
        std::string name;
        float length = 1;
        bool loop = false;
        clip.ReadMember("name", name);
        clip.ReadMember("loop", loop);
        clip.ReadBounded("length", length, 0.f, MAX_CLIP_LENGTH);
        if (name.empty()) {
            clip.Error("a clip needs a name; it is left out");
            continue;
        }
        // Shared ownership lets the callback, and any copy of it, keep the tracks alive after this
        // function ends. A clip whose tracks were all left out still becomes a state that runs for
        // its length and poses nothing.
        auto tracks = std::make_shared<std::vector<Track>>();
        for (const data::ContentValue& t : clip["tracks"].Elements())
            if (auto track = ReadTrack(t, holder, pictures)) tracks->push_back(std::move(*track));
        animator.AddState({.name = name, .length = length, .loop = loop, .onPose = [tracks](float t) {
                               for (const Track& track : *tracks) track.Pose(t);
                           }});
    }
}

}  // namespace dunmere::town::animation
