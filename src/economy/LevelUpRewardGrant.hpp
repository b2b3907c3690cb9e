// LevelUpRewardGrant pays each player level's rewards exactly once, at the moment the level is stored:
// the saved game keeps the highest level already paid under its own key, so a restart, XP earned while no
// bar is on screen, or several levels reached at once each pay every level once.
#pragma once

namespace dunmere::economy {

struct LevelUpRewardGrant {
    static constexpr const char* KEY = "LevelRewardsGranted";

    // At start-up: a save made before levels were paid this way counts its levels as paid.
    static void Init(int storedLevel);
    // Pays every level above the highest paid one up to the stored level, in order.
    static void GrantDueLevels(int storedLevel);
    static int GrantedLevel();
};

}  // namespace dunmere::economy
