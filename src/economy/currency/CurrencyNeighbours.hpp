// CurrencyNeighbours is where the currencies reach features of other subsystems (toasts, the shop, the
// energy offer, tutorials, analytics), kept in one place so each call has a single seam.
#pragma once

#include <string>

namespace dunmere::economy {

struct CurrencyNeighbours {
    // The shortage toast: style Default, at the zero position, for 0.5 s.
    static void ShowShortageToast(const std::string& text);
    // The shop at its gems section.
    static void OpenGemsShop();
    static bool IsTutorialRunning();
    // The energy purchase popup, then the tutorial FreeEnergy100.
    static void OfferEnergy();
    // Analytics: a resource source event, level progression and the level-up event.
    static void ResourceSource(int currencyId, int amount, const std::string& itemType, const std::string& itemId);
    static void LevelProgressionStart(int level);
    static void LevelReached(int storedLevel);
    static void XpLevelUp(int storedLevel);
};

}  // namespace dunmere::economy
