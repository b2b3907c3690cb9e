// DiscoveryNeighbours is where the collection screen reaches other features: the home screen's badge, the
// story cast's names and portraits, and the publisher's skip-offer events.
#pragma once

#include <cstdint>
#include <string>

namespace dunmere::town::discovery::ui {

struct DiscoveryNeighbours {
    // Sets the home screen's collections badge from the collections as they are now.
    static void RefreshHomeBadge();

    // The character's display name and portrait from the story cast (its unknown figure when the cast
    // lacks the character).
    static std::string CharacterName(int32_t characterId);
    static std::string CharacterPortrait(int32_t characterId);

    // The publisher's events of the hero card's skip offers ("hero_timer_skip").
    static void RecordGemsPromotionViewed(const std::string& placement, int gems, int32_t characterId, int64_t seconds);
    static void RecordAdPromotionViewed(const std::string& placement, int32_t characterId, int64_t seconds);
    static void RecordGemsPurchase(const std::string& placement, int gems, int32_t characterId, int64_t seconds);
    static void RecordAdPurchase(const std::string& placement, int32_t characterId, int64_t seconds);
};

}  // namespace dunmere::town::discovery::ui
