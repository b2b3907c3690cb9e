// The SDL tests never open a real display or sound card, whatever the machine has.
#include <cstdlib>

namespace {
const bool dummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();
}  // namespace
