// Gives views the show and hide animation their content names (content/ui/view_animations.json): each
// view names an asset, whose type is a fade with scale, a slide, an animator clip, or the staggered pop
// over a dimming backdrop. A popup is laid out
// as its backdrop image on the view's object and a child "Panel" holding its parts.
#pragma once

#include <string>

#include "frame/ui/BaseView.hpp"

namespace dunmere::scenes::global {

inline constexpr const char* VIEW_ANIMATIONS = "ui/view_animations.json";

// Adds the animation the content names for `viewName` (the view object's name); a view it names none
// for opens at once.
void AttachViewAnimation(frame::ui::BaseView& view, const std::string& viewName);

}  // namespace dunmere::scenes::global
