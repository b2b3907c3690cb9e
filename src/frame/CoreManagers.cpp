#include "frame/CoreManagers.hpp"

#include "scenes/ManagerCatalog.hpp"

namespace dunmere::frame {

void RegisterCoreManagers() {}

}  // namespace dunmere::frame
