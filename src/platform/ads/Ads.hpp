// Where the game finds its advertising network; tests and the app put theirs in with SetNetwork.
#pragma once

#include <memory>

#include "platform/ads/AdNetwork.hpp"

namespace dunmere::platform::ads {

class Ads {
public:
    // Made on first use: a LocalAdNetwork with the default settings. The app installs one with the settings
    // of its configuration file (AdSettings::FromJson of the "ads" section). Main thread only.
    static AdNetwork& Network();
    // The same network, for holders that must notice when it is replaced (the screens hold it weakly).
    static std::shared_ptr<AdNetwork> Shared();
    static void SetNetwork(std::shared_ptr<AdNetwork> network);
    // Forgets the network; the next Network() makes the default again.
    static void Reset();
};

}  // namespace dunmere::platform::ads
