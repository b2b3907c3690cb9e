// Registers with the ManagerCatalog every manager of the boot scene's list that is not one of the
// frame's core managers (those come from frame::RegisterCoreManagers).
#pragma once

namespace dunmere::scenes {

void RegisterCatalogEntries();

}  // namespace dunmere::scenes
