// UITutorialObject marks a widget or world object that tutorials aim at, under a stable name that the
// interface registers where it builds the widget (the names are the fixed table below, which the
// tutorial content is checked against). Highlights and hands are placed on highlighterTransform.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace dunmere::tutorial {

namespace target {
inline constexpr const char* STORAGE_BUTTON = "StorageButton";          // board screen: storage
inline constexpr const char* REWARD_STACK = "RewardStack";              // board screen: gift box
inline constexpr const char* BACK_TO_TOWN = "BackToTown";               // board screen: way to the town
inline constexpr const char* ORDER_SERVE = "OrderServe";                // an order card's serve button
inline constexpr const char* ENERGY_BUTTON = "EnergyButton";            // top bar: energy counter
inline constexpr const char* FREE_ENERGY_BUTTON = "FreeEnergyButton";   // energy popup: free energy
inline constexpr const char* PLAY_BUTTON = "PlayButton";                // home screen: to the board
inline constexpr const char* BUILD_BUTTON = "BuildButton";              // upgrade popup: build
inline constexpr const char* HERO_UNLOCK_BUTTON = "HeroUnlockButton";   // hero popup: carry on
}  // namespace target

// Every name the interface registers; content naming another is refused.
inline constexpr std::array<std::string_view, 9> TUTORIAL_TARGET_NAMES{
    target::STORAGE_BUTTON, target::REWARD_STACK,       target::BACK_TO_TOWN, target::ORDER_SERVE,
    target::ENERGY_BUTTON,  target::FREE_ENERGY_BUTTON, target::PLAY_BUTTON,  target::BUILD_BUTTON,
    target::HERO_UNLOCK_BUTTON};
bool IsTutorialTargetName(std::string_view name);

class UITutorialObject : public engine::Component {
public:
    // --- Scene data ---
    std::string tutorialName;
    // Where highlights and hands aim; none: the object itself.
    engine::Ref<engine::GameObject> highlighterTransform;

    // Marks the object under the name (a table name) and returns the marker.
    static UITutorialObject& Mark(engine::GameObject& object, std::string_view name);
    // The first live, shown marker of that name, or none.
    static UITutorialObject* Find(std::string_view name);
    // The marker of the object, or none.
    static UITutorialObject* Of(engine::GameObject& object);

    engine::GameObject& Target();
    // Where the target lies on the screen now (pixels, origin bottom-left); false when it is not shown.
    bool ScreenRect(engine::Rect& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

// Where an object lies on the screen now: a widget through its canvas's camera, a world object by its
// box collider through the camera that draws its layer. False when it is not shown or has neither.
bool ScreenRectOf(engine::GameObject& object, engine::Rect& out);

// Where a target lies on the screen now (pixels, origin bottom-left); false while it is not there.
using ScreenRectSource = std::function<bool(engine::Rect&)>;
// The source that follows an object (none, or once it has died: not there).
ScreenRectSource FollowObject(engine::GameObject* object);

}  // namespace dunmere::tutorial
