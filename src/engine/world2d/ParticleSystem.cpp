/*
 * Runs an emitter as a small state machine over a list of particles. Each Update ages and moves
 * the living ones first, then emits for the time that passed, then checks whether the run is over.
 * Play, Stop and disabling only change the flags and the list that this step reads. Drawing and
 * bounds both go through Place, so they agree on where a particle is and how large it is.
 */
#include "engine/world2d/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/DrawContext.hpp"

namespace dunmere::engine::world2d {
namespace {
constexpr float Gravity = 9.81f;
// Float steps of a frame clock never add up exactly; a particle whose age is within this of its
// lifetime has lived it.
constexpr float TimeEpsilon = 1e-5f;

uint32_t AutoSeed() {
    static std::random_device device;
    return device();
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// ------------------------------------------------------------------------------------------------
// Control
// ------------------------------------------------------------------------------------------------

void ParticleSystem::Seed() {
    uint32_t s = useAutoRandomSeed ? AutoSeed() : randomSeed;
    s = s * 2654435761u + 0x9E3779B9u;
    // Zero must not become the state: xorshift maps it to itself, and every later draw would be 0.
    rng_ = s ? s : 1;
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and the same sequence for the same seed on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::Play() {
    // A run that is still emitting is left alone. Once emission has ended, Play starts a new run
    // from time 0 and keeps the particles that are still alive.
    if (playing_ && emitting_) return;
    Seed();
    playing_ = emitting_ = stopPending_ = true;
    time_ = 0;
    emittedByRate_ = 0;
    particles_.reserve(size_t(std::max(0, maxParticles)));
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    // stopPending_ stays set, so Simulate still runs the stop action once the last particle is
    // gone.
    playing_ = emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::OnEnabled2D() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisabled2D() {
    // Switching an effect off takes its particles with it; its stop action is not for this.
    particles_.clear();
    playing_ = emitting_ = stopPending_ = false;
}

// ------------------------------------------------------------------------------------------------
// Simulation
// ------------------------------------------------------------------------------------------------

void ParticleSystem::Update() { Simulate(float(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime)); }

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) return;
    const float fall = gravityModifier * Gravity * dt;
    size_t kept = 0;
    // Survivors are moved down in place, which keeps the list oldest first, the order the rotation
    // getter and setter promise. Velocity changes before position, so gravity already counts in
    // this step.
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age + TimeEpsilon >= p.lifetime) continue;
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (emitting_) {
        // A looping run of zero length would never leave the loop below, since subtracting the
        // duration would not bring `to` down.
        if (duration <= 0) {
            emitting_ = false;
        } else {
            float from = time_, to = time_ + dt;
            // A long frame (the app coming back from the background) replays at most one whole loop:
            // what older loops emitted would be dead or beyond the cap by now.
            if (loop && to > 2 * duration) {
                // With duration 5, time 4 and a step of 13, `to` is 17 and becomes 5 + 2 = 7: one
                // whole loop, then the first 2 seconds of the next.
                from = 0;
                to = duration + std::fmod(to, duration);
                emittedByRate_ = 0;
            }
            // Each pass covers the part of the step inside one cycle. With duration 5, a step from
            // 4 to 6 emits for 4 to 5, then wraps and emits for 0 to 1, leaving time_ at 1.
            while (true) {
                EmitBetween(from, std::min(to, duration));
                if (to < duration) {
                    time_ = to;
                    break;
                }
                if (!loop) {
                    time_ = duration;
                    emitting_ = false;
                    break;
                }
                to -= duration;
                from = 0;
                emittedByRate_ = 0;
            }
        }
    }

    if (!emitting_ && particles_.empty() && stopPending_) {
        // Cleared before the action, so it runs once per run. The check follows emission, so
        // particles born in this step keep the run alive.
        stopPending_ = false;
        playing_ = false;
        if (stopAction == ParticleStopAction::Disable)
            gameObject().SetActive(false);
        else if (stopAction == ParticleStopAction::Destroy)
            gameObject().Destroy();
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    // Counted from the start of the cycle, so that rounding never gains or loses a particle.
    const int byRate = int(std::floor(double(to) * double(std::max(0.f, rateOverTime)) + 1e-4));
    // At 10 per second, 0.25 s gives a total of 2 and 0.3 s gives 3, so the later step spawns just
    // one.
    if (byRate > emittedByRate_) {
        Spawn(byRate - emittedByRate_);
        // The count advances even when Spawn hits the particle cap, so births that found no room
        // are dropped rather than made up later.
        emittedByRate_ = byRate;
    }
    for (const ParticleBurst& b : bursts)
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
            const float at = b.time + float(c) * b.interval;
            // The start is included and the end is not, so a burst on the border between two steps
            // fires once, and one at time 0 fires in the first step that has a length.
            if (at >= from && at < to) Spawn(b.count);
        }
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(0, maxParticles - int(particles_.size()));
    count = std::min(count, room);
    if (count <= 0) return;
    const bool inWorld = simulationSpace == ParticleSimulationSpace::World;
    const Pose2D pose = inWorld ? Pose2D::Of(transform()) : Pose2D{};
    // Each particle takes seven random draws, even for constant ranges, so with a fixed seed
    // changing one range does not shift the values behind the others.
    for (int i = 0; i < count; ++i) {
        // An angle of 90 with an arc of 60 gives directions from 60 up to 120 degrees.
        const float angle = (shapeAngle + (Random01() - 0.5f) * shapeArc) * Pi / 180.f;
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        Particle p;
        p.position = dir * (shapeRadius * Random01());
        p.velocity = dir * Pick(startSpeed);
        if (inWorld) {
            p.position = pose.TransformPoint(p.position);
            // The velocity is turned with the object but not scaled, so the speed stays in world
            // units.
            p.velocity = {p.velocity.x * pose.cos - p.velocity.y * pose.sin,
                          p.velocity.x * pose.sin + p.velocity.y * pose.cos};
        }
        p.rotation = Pick(startRotation);
        p.age = 0;
        // The lower bound keeps the division by lifetime in Place away from zero.
        p.lifetime = std::max(TimeEpsilon * 2, Pick(startLifetime));
        p.size = Pick(startSize);
        p.color = Color::Lerp(startColor.min, startColor.max, Random01());
        particles_.push_back(p);
    }
}

// ------------------------------------------------------------------------------------------------
// Drawing
// ------------------------------------------------------------------------------------------------

void ParticleSystem::Place(const Particle& p, const Pose2D& pose, Vec2& at, float& size, Color& color) const {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    size = p.size * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(t) : 1.f);
    color = colorOverLifetimeEnabled ? Multiply(p.color, colorOverLifetime.Evaluate(t)) : p.color;
    if (simulationSpace == ParticleSimulationSpace::World) {
        at = p.position;
    } else {
        at = pose.TransformPoint(p.position);
        // Only the x scale affects the size, so a particle stays square under an uneven scale.
        size *= std::abs(pose.scale.x);
    }
}

bool ParticleSystem::WorldBounds(const Pose2D& pose, Rect& out) const {
    // With no particles, `out` is left untouched.
    if (particles_.empty()) return false;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Particle& p : particles_) {
        Vec2 at;
        float size;
        Color color;
        Place(p, pose, at, size, color);
        // Half the diagonal covers any rotation of the quad.
        const float r = std::abs(size) * 0.7072f;
        x0 = std::min(x0, at.x - r);
        y0 = std::min(y0, at.y - r);
        x1 = std::max(x1, at.x + r);
        y1 = std::max(y1, at.y + r);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void ParticleSystem::Draw(const Pose2D& pose, DrawContext& context) {
    const Rect& view = context.worldView();
    // World particles keep only their own rotation; Local ones also turn with the object.
    const float turn = simulationSpace == ParticleSimulationSpace::Local ? pose.rotation : 0.f;
    for (const Particle& p : particles_) {
        Vec2 at;
        float size;
        Color color;
        Place(p, pose, at, size, color);
        const float r = std::abs(size) * 0.7072f;
        // Particles that cannot be seen are skipped before a command is made for them.
        if (size == 0 || color.a <= 0 || !Rect{at.x - r, at.y - r, 2 * r, 2 * r}.Overlaps(view)) continue;
        DrawCommand& cmd = context.BeginQuad(at, {size, size}, turn + p.rotation);
        cmd.sprite = sprite;
        cmd.color = color;
        // EndQuad may remove or copy the command, so it must be filled in first and `cmd` not used
        // afterwards.
        context.EndQuad();
    }
}

std::vector<float> ParticleSystem::GetParticleRotations() const {
    std::vector<float> rotations;
    rotations.reserve(particles_.size());
    for (const Particle& p : particles_) rotations.push_back(p.rotation);
    return rotations;
}

void ParticleSystem::SetParticleRotations(const std::vector<float>& rotations) {
    // If particles were born since the values were read, the newest keep their own rotation.
    // Values match by position, so a death in between shifts them.
    const size_t n = std::min(rotations.size(), particles_.size());
    for (size_t i = 0; i < n; ++i) particles_[i].rotation = rotations[i];
}

}  // namespace dunmere::engine::world2d
