// Registers the frame's core managers (storage, player data, clock, internet check, currencies, task
// engine) with the ManagerCatalog, so the boot scene can name them.
#pragma once

namespace dunmere::frame {

void RegisterCoreManagers();

}  // namespace dunmere::frame
