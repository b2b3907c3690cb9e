// FlightParticles are the sparkles of the reward flights, drawn on the interface over the top bar and the
// popups (the world's particle systems draw under every canvas): a burst where an icon lands, a trail
// behind an item flying into the reward stack. Sparkles are born at the object's place, fly outwards in
// world space (a moving emitter leaves its trail behind), fall with gravity, shrink and fade.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/util/ObjectPool.hpp"

namespace dunmere::economy::ui {

// Sizes and speeds are in the canvas's units (the interface's reference pixels).
struct ParticleLook {
    int count = 10;            // born at once when played
    float rateOverTime = 0;    // born per second while playing (a trail)
    float lifetime = 0.5f;     // seconds
    float minSpeed = 160, maxSpeed = 420;
    float minSize = 16, maxSize = 34;
    float gravity = 600;       // downwards, per second squared
    engine::Color colour = engine::Color::White();
    std::string sprite = "emoji:✨";
};

class FlightParticles : public engine::ui::Graphic {
public:
    static constexpr int MAX_PARTICLES = 64;

    FlightParticles() { raycastTarget = false; }

    ParticleLook look;

    // A new run: the burst at once, then the rate until Stop. Sparkles still alive from before stay.
    void Play();
    // No more sparkles are born; those alive live on.
    void Stop() { emitting_ = false; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }

    void Populate(engine::DrawList& out, const engine::ui::GraphicContext& ctx) override;

protected:
    void Update() override;
    bool WantsUpdate() const override { return true; }
    void OnDisable() override;

private:
    struct Particle {
        engine::Vec3 position, velocity;  // world space
        float age = 0, lifetime = 1, size = 1;
    };
    void Emit(int n);
    float Random01();
    // World units per canvas unit, from the object's scale.
    float UnitScale() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float owed_ = 0;  // sparkles of the rate not yet born
    uint32_t rng_ = 0x9E3779B9u;
};

// A template that builds one sparkle object of that look.
frame::ObjectTemplatePtr FlightParticlesTemplate(const ParticleLook& look);
// A copy of the template from the object pool, under the parent at the world position, played; it goes
// back to the pool after `seconds`. Nothing without a template.
void PlayFeedbackParticles(const frame::ObjectTemplatePtr& particles, engine::GameObject& parent, engine::Vec3 at,
                           double seconds = 1.5);

}  // namespace dunmere::economy::ui
