// The tabs of the collection screen, saved and passed by the tab buttons as their numbers.
#pragma once

#include "platform/JsonRecord.hpp"

namespace dunmere::town::discovery::ui {

enum class DiscoveryTabType { None = 0, Hero = 1, Currency = 2, Source_Items = 3 };
DUNMERE_ENUM_NAMES(DiscoveryTabType, None, Hero, Currency, Source_Items)

}  // namespace dunmere::town::discovery::ui
