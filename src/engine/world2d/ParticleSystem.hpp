// ParticleSystem is a simple emitter for the world's one-shot and looping effects (merge sparkles,
// bursts, hover glows): particles are born by rate and by bursts over a duration, move with a start
// speed and gravity, change size and colour over their lifetime, and are drawn as sprites in the
// system's sorting place. It simulates in Update, on the scaled clock unless told otherwise.
//
// Life of a run: Play starts it (on every enable too, with playOnAwake); a run that does not loop stops
// emitting after `duration`; Stop stops emitting at once (Clear also removes the particles). When a
// run has stopped and its last particle has died, the stop action runs (a template made for one effect
// sets Destroy, so that nothing else has to remove it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/motion/AnimationCurve.hpp"
#include "engine/motion/Gradient.hpp"
#include "engine/world2d/Renderer2D.hpp"

namespace dunmere::engine::world2d {

// A value picked at random between min and max for each particle (equal: a constant).
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange(float value = 0) : min(value), max(value) {}  // NOLINT: a constant converts
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleColorRange {
    Color min = Color::White(), max = Color::White();
};

struct ParticleBurst {
    float time = 0;        // seconds into the run
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // between cycles
};

enum class ParticleSimulationSpace { Local, World };  // Local particles move with the system's object
enum class ParticleStopAction { None, Disable, Destroy };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer2D {
public:
    // --- Main -----------------------------------------------------------------------------------
    float duration = 5;  // seconds of one run
    bool loop = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};  // world units per second
    ParticleRange startSize{1};   // world units
    ParticleRange startRotation{0};  // degrees
    ParticleColorRange startColor;
    float gravityModifier = 0;  // times 9.81 units per second squared, downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleStopAction stopAction = ParticleStopAction::None;
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;  // each Play restarts from it when useAutoRandomSeed is off

    // --- Emission -------------------------------------------------------------------------------
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // --- Shape: particles start within radius of the centre, heading outwards within an arc --------
    float shapeRadius = 0;
    float shapeAngle = 90;  // middle of the arc, degrees counter-clockwise from +x
    float shapeArc = 360;   // degrees

    // --- Over lifetime (0 at birth, 1 at death) ---------------------------------------------------
    bool sizeOverLifetimeEnabled = false;
    motion::AnimationCurve sizeOverLifetime;  // multiplies the start size
    bool colorOverLifetimeEnabled = false;
    motion::Gradient colorOverLifetime;  // multiplies the start colour

    // --- Look -------------------------------------------------------------------------------------
    std::string sprite;  // "" draws plain quads

    // --- Control ------------------------------------------------------------------------------------
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    void Emit(int count);  // at once, outside the run's emission
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // The live particles' own rotations in degrees, oldest first; written back in the same order (extra
    // values are ignored), for effects that steer the particles.
    std::vector<float> GetParticleRotations() const;
    void SetParticleRotations(const std::vector<float>& rotations);
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }  // seconds into the current run

    bool WorldBounds(const Pose2D& pose, Rect& out) const override;
    void Draw(const Pose2D& pose, DrawContext& context) override;

protected:
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void OnEnabled2D() override;
    void OnDisabled2D() override;

private:
    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float rotation;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    void Simulate(float dt);
    void EmitBetween(float from, float to);
    void Spawn(int count);
    float Random01();
    float Pick(const ParticleRange& r) { return r.min + (r.max - r.min) * Random01(); }
    void Seed();
    // Where a particle is drawn, its size and its colour now.
    void Place(const Particle& p, const Pose2D& pose, Vec2& at, float& size, Color& color) const;

    std::vector<Particle> particles_;
    float time_ = 0;
    int emittedByRate_ = 0;  // in the current cycle
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // a run was played and its stop action has not run yet
    uint32_t rng_ = 1;
};

}  // namespace dunmere::engine::world2d
