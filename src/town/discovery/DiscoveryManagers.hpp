// Lists the collection's managers in the boot scene's manager catalogue.
#pragma once

namespace dunmere::town::discovery {

void RegisterDiscoveryManagers();

}  // namespace dunmere::town::discovery
