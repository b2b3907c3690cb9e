// EventInfoLink is how a live event's popup opens the shared event info popup: the popup's owner sets the
// opener once, and every event's info button calls Open with its own event's name.
#pragma once

#include <functional>
#include <string>

namespace dunmere::liveops::ui {

struct EventInfoLink {
    using Opener = std::function<void(const std::string& eventName)>;

    static Opener& Current() {
        static Opener opener;
        return opener;
    }
    static bool CanOpen() { return bool(Current()); }
    static void Open(const std::string& eventName) {
        if (Current()) Current()(eventName);
    }
};

}  // namespace dunmere::liveops::ui
