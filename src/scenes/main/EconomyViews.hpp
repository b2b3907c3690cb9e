// Builds the economy's views into the town registry: the top bar over the town and the board, the effects
// view with one flight per currency, the reward stack flight, the reward toast and the chest tooltip, the
// economy popups and the chest manager, from content/economy/effects.json.
#pragma once

#include <string>

#include "engine/motion/AnimationCurve.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/FlightParticles.hpp"
#include "engine/Scene.hpp"
#include "frame/ui/MainUIManager.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::scenes::main {

inline constexpr const char* ECONOMY_EFFECTS_FILE = "economy/effects.json";
// The counters stand under the town's popups (which raise them when they need them), the flights over all.
inline constexpr int TOPBAR_COUNTER_ORDER = 9;
inline constexpr int EFFECTS_ORDER = 60;

// The look of the bar and the feel of each currency's flight; the defaults are the designers'.
struct CurrencyLook {
    std::string sprite;
    float speed = economy::ui::CurrencyAnimationRevamp::DEFAULT_SPEED;
    float interval = 0.06f;
    int sfx = 0;
};
struct EffectsContent {
    CurrencyLook energy{"emoji:⚡", 12, 0.06f, int(frame::SFXType::CollectEnergy)};
    CurrencyLook coins{"emoji:🪙", 12, 0.06f, int(frame::SFXType::CollectCoins)};
    CurrencyLook gems{"emoji:💎", 12, 0.06f, int(frame::SFXType::CollectGems)};
    CurrencyLook xp{"emoji:⭐", 10, 0.06f, int(frame::SFXType::CollectXp)};
    engine::motion::AnimationCurve moveCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::motion::AnimationCurve punchCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float flyerSize = 96;
    float toastSpeed = 1.f;
    float stackFlightSeconds = 0.5f;
    // A collected material's flight to the storage button: curve parameter per second, seconds between
    // its copies, how far the curve bows out.
    float materialSpeed = 1.6f, materialInterval = 0.08f, materialMagnitude = 0.4f, materialFlyerSize = 110;
    std::string plusSprite = "emoji:➕";
    // The sparkles where an icon lands on its counter or its button, behind an item flying into the
    // reward stack, and where it arrives there.
    economy::ui::ParticleLook landing;
    economy::ui::ParticleLook stackTrail{.count = 0, .rateOverTime = 40, .lifetime = 0.35f, .minSpeed = 20, .maxSpeed = 80,
                                         .minSize = 14, .maxSize = 26, .gravity = 0};
    economy::ui::ParticleLook stackBlast{.count = 16, .lifetime = 0.6f, .minSpeed = 220, .maxSpeed = 520};
    // The burst around the star when the level-up popup has opened.
    economy::ui::ParticleLook levelUp{.count = 48, .lifetime = 1.1f, .minSpeed = 360, .maxSpeed = 980,
                                      .minSize = 36, .maxSize = 80, .gravity = 900};
};

// The effects file's root (one that does not exist gives the defaults). A flight whose speed is not above 0
// is a content error: the default speed is kept.
EffectsContent ReadEffects(const data::ContentValue& root);

void BuildEconomyViews(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry);

}  // namespace dunmere::scenes::main
