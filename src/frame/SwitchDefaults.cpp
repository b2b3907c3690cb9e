/*
 * Keeps the defaults in function statics and reads the file again only when its resolved path
 * changes, so an edit under the same path is not noticed.
 */
#include "frame/SwitchDefaults.hpp"

#include <filesystem>

#include "data/ContentFile.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::frame {

const SwitchDefaults& SwitchDefaults::Get() {
    static std::filesystem::path readFrom;
    static SwitchDefaults defaults;
    const std::filesystem::path file = data::ContentPath(SWITCHES_CONTENT);
    if (file != readFrom) {
        readFrom = file;
        // Reset first, or values from the former folder would remain where the new file lacks
        // them.
        defaults = {};
        const data::ContentValue root = data::ContentReader::Open(file, "the switches start as built in").Root();
        root.ReadMember("sound", defaults.sound);
        root.ReadMember("music", defaults.music);
        root.ReadMember("notifications", defaults.notifications);
        root.ReadMember("vibration", defaults.vibration);
    }
    return defaults;
}

}  // namespace dunmere::frame
