/*
 * Simulates and draws sparkles without an object for each one. Play reseeds the generator and
 * emits the burst; Update then ages and moves the sparkles, drops the expired ones and adds those
 * the rate calls for; Populate turns the survivors into draw commands. Positions and velocities
 * are in world space while sizes stay in canvas units until drawing, with UnitScale converting
 * between the two.
 */
#include "economy/ui/FlightParticles.hpp"

#include <algorithm>
#include <cmath>

#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "frame/util/CoroutineRunner.hpp"

namespace dunmere::economy::ui {

float FlightParticles::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return float(rng_ >> 8) / float(1u << 24);
}

// The absolute value keeps gravity pointing down and sizes positive when a parent is mirrored.
float FlightParticles::UnitScale() const { return std::fabs(transform().lossyScale().x); }

void FlightParticles::Play() {
    // Each run draws differently: the seed moves on with the object and the run.
    rng_ = rng_ * 2654435761u + uint32_t(gameObject().InstanceId()) + 1;
    emitting_ = true;
    // Drops the fraction of a sparkle left over from an earlier run.
    owed_ = 0;
    Emit(look.count);
}

void FlightParticles::Emit(int n) {
    const float scale = UnitScale();
    const engine::Vec3 at = transform().position();
    // At the cap the remaining births are dropped, not postponed.
    for (int i = 0; i < n && int(particles_.size()) < MAX_PARTICLES; ++i) {
        const float angle = Random01() * 2 * engine::Pi;
        const float speed = engine::Lerp(look.minSpeed, look.maxSpeed, Random01()) * scale;
        Particle p;
        p.position = at;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // Each sparkle lives 70 to 100% of the look's lifetime; the 0.01 s floor keeps Populate
        // from dividing by zero.
        p.lifetime = std::max(look.lifetime * engine::Lerp(0.7f, 1.f, Random01()), 0.01f);
        p.size = engine::Lerp(look.minSize, look.maxSize, Random01());
        particles_.push_back(p);
    }
}

void FlightParticles::Update() {
    const float dt = float(engine::Time::deltaTime);
    if (dt <= 0) return;
    const float fall = look.gravity * UnitScale() * dt;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
    }
    // Expired sparkles go before new ones are born, which frees their places under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && look.rateOverTime > 0) {
        // Whole sparkles are born and the fraction is carried over: a rate of 30 at 1/60 s a frame
        // owes 0.5, so one appears every second frame.
        owed_ += look.rateOverTime * dt;
        const int born = int(owed_);
        owed_ -= float(born);
        Emit(born);
    }
}

void FlightParticles::OnDisable() {
    // Cleared so that a pooled copy does not come back showing sparkles from its last use.
    particles_.clear();
    emitting_ = false;
}

void FlightParticles::Populate(engine::DrawList& out, const engine::ui::GraphicContext& ctx) {
    if (particles_.empty()) return;
    const float pixels = UnitScale() * engine::ui::RectTransformUtility::PixelsPerUnit(ctx.camera);
    for (const Particle& p : particles_) {
        const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        // Halfway through its life a sparkle has 70% of its size and 75% of its opacity; at the
        // end it has 40% of its size and no opacity.
        const float side = p.size * (1 - 0.6f * life) * pixels;
        const engine::Vec2 at = engine::ui::RectTransformUtility::WorldToScreenPoint(ctx.camera, p.position);
        engine::DrawCommand cmd;
        cmd.sprite = look.sprite;
        // Screen points count up from the bottom and draw rectangles down from the top, hence the
        // flip; half a side is taken off to centre the square.
        cmd.dst = {at.x - side / 2, float(engine::Screen::height) - at.y - side / 2, side, side};
        cmd.rotation = 360 * life;
        cmd.color = {color.r * look.colour.r, color.g * look.colour.g, color.b * look.colour.b,
                     color.a * look.colour.a * ctx.alpha * (1 - life * life)};
        cmd.preserveAspect = true;
        cmd.clipped = ctx.clipped;
        cmd.clip = ctx.clip;
        out.commands.push_back(std::move(cmd));
    }
}

frame::ObjectTemplatePtr FlightParticlesTemplate(const ParticleLook& look) {
    auto prefab = std::make_shared<frame::ObjectTemplate>();
    prefab->name = "Sparkles " + look.sprite;
    // The look is captured by value, so the template does not depend on the caller's copy.
    prefab->build = [look](engine::GameObject& parent) {
        engine::GameObject* g = engine::ui::CreateUIObject(&parent, "Sparkles");
        engine::ui::RectTransform::Of(*g)->SetSizeDelta({10, 10});
        g->AddComponent<FlightParticles>().look = look;
        return g;
    };
    return prefab;
}

void PlayFeedbackParticles(const frame::ObjectTemplatePtr& particles, engine::GameObject& parent, engine::Vec3 at,
                           double seconds) {
    auto* pool = frame::ObjectPool::Get();
    if (!particles || !pool) return;
    engine::GameObject* copy = pool->Spawn(particles, &parent, {});
    if (!copy) return;
    copy->transform().SetPosition(at);
    copy->transform().localRotation = 0;
    if (auto* sparkles = copy->GetComponent<FlightParticles>()) sparkles->Play();
    // Held by Ref, not by raw pointer, because the copy may be destroyed with its parent before
    // the wait is over.
    engine::Ref<engine::GameObject> held(copy);
    if (auto* runner = frame::CoroutineRunner::Instance())
        runner->Wait(seconds, [held] { RecycleFlyer(held.Get()); });
}

}  // namespace dunmere::economy::ui
