// StyleType names the looks of a toast: the plate colour around its text.
#pragma once

#include <string>

namespace dunmere::frame::ui {

enum class StyleType {
    None = 0,
    Default = 1,
    RedBorder = 2,
    BlueBorder = 3,
    GreenBorder = 4,
    BrownBorder = 5,
    PurpleBorder = 6,
    CyanBorder = 7,
};

// "Default", "BrownBorder", ...; None for any other text.
StyleType StyleTypeFromName(const std::string& name);

}  // namespace dunmere::frame::ui
