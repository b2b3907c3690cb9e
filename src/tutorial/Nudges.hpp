// The idle nudges: each kind names what the hand points at and when it may, within a window of displayed
// player levels. Designers list them by kind name; MakeNudge knows the kinds.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"

namespace dunmere::tutorial {

class BaseNudge {
public:
    virtual ~BaseNudge() = default;

    // Shown while the displayed player level is in [startLevel, endLevel].
    int startLevel = 0;
    int endLevel = 0;
    engine::Vec3 offset{};
    engine::Vec3 handScale = engine::Vec3::One();
    engine::Vec3 handRotation{};  // degrees; the hand turns about z

    virtual bool CanNudge() const { return IsInLevelWindow(); }
    // Points the hand at the target.
    virtual void ActiveNudge() = 0;

protected:
    bool IsInLevelWindow() const;
    // Asks the manager to show the hand at the target's world position plus the offset.
    void PointAt(engine::Vec3 targetPosition) const;
};

// The home screen's play button: go to the board.
class PlayButtonNudge : public BaseNudge {
public:
    void ActiveNudge() override;
};

// The home screen's collection button while its badge shows a reward to claim.
class DiscoveryButtonNudge : public BaseNudge {
public:
    bool CanNudge() const override;
    void ActiveNudge() override;
};

// A nudge of a kind by its name; none for a name no kind has.
std::unique_ptr<BaseNudge> MakeNudge(const std::string& kind);

}  // namespace dunmere::tutorial
