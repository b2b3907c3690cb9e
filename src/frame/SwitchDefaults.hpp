// The first-run state of the settings switches, from content/ui/switches.json: what a player who never
// touched a switch gets. The switches' owners ask for it only while their key is not yet stored.
#pragma once

namespace dunmere::frame {

struct SwitchDefaults {
    bool sound = true;
    bool music = true;
    bool notifications = true;
    bool vibration = false;

    // Read on first use, and again when the content folder changes; a value that does not read keeps the
    // default above, with a line naming it.
    static const SwitchDefaults& Get();
};

inline constexpr const char* SWITCHES_CONTENT = "ui/switches.json";

}  // namespace dunmere::frame
