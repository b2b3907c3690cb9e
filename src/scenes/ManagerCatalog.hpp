// The scene builders' names for the frame's ManagerCatalog, which maps the boot scene's manager list to
// the code that builds each manager.
#pragma once

#include "frame/ManagerCatalog.hpp"

namespace dunmere::scenes {

using frame::ManagerBuilder;
using frame::ManagerCatalog;

}  // namespace dunmere::scenes
