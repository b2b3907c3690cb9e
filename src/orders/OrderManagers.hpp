// Registers the orders' managers that live in the boot scene by their names in the boot list.
#pragma once

namespace dunmere::orders {

void RegisterOrderManagers();

}  // namespace dunmere::orders
