// The name of an advertisement placement as the network and analytics are told it.
#pragma once

#include <string>

#include "economy/AdPlacement.hpp"

namespace dunmere::economy::ads {

using economy::AdPlacement;

// "ClaimBubble", ...; empty text for None.
inline std::string PlacementName(AdPlacement placement) {
    return placement == AdPlacement::None ? std::string() : std::string(platform::EnumName(placement));
}

}  // namespace dunmere::economy::ads
