// SaveSnapshot keeps a tester's progress in a file of the data folder's snapshot folder and brings the
// stored game back to such a file: the player data record with the coin, XP and level balances (gems,
// energy and the features' own records stay as they are on the device).
//
// A file is read and checked whole before anything is written: it must be one JSON object whose four
// members are texts, the balances whole numbers within the currencies' range and the player data a
// record the game can read. Then the four values go to the store in one commit past the save gate, or
// none of them. From that write until the game restarts nothing else is saved and the clock does not
// tick, so the running game cannot write its own state over the restored one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.hpp"

namespace dunmere::devtools {

class SaveSnapshot {
public:
    static constexpr const char* FOLDER = "snapshots";
    static constexpr const char* PREFIX = "Dunmere_";
    static constexpr const char* EXTENSION = ".txt";
    // No snapshot of the game comes near this; a bigger file is not read.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 8u << 20;

    struct Contents {
        int coins = 0;
        int xp = 0;
        int playerLevel = 0;
        std::string playerData;
    };

    // The data folder's snapshot folder.
    static std::filesystem::path Folder();
    // "Dunmere_2026-12-30 05-01-04.txt" for that time: saves within one second share a name.
    static std::string FileName(platform::DateTime now);
    // The snapshot files' names, newest name first.
    static std::vector<std::string> List();
    // Whether a name may be opened: a plain file name of the folder (no separator, not leading with a
    // dot, ending in ".txt").
    static bool IsSafeName(const std::string& name);

    // The game as it stands, as the file's text.
    static std::string Capture();
    // Writes the game as it stands under the name of `now`, replacing a file of that name; the full path,
    // or none with `error` saying why.
    static std::optional<std::filesystem::path> Save(platform::DateTime now, std::string* error = nullptr);
    // The checked contents of a named snapshot; none with `error` saying why.
    static std::optional<Contents> Read(const std::string& name, std::string* error = nullptr);
    static std::optional<Contents> Parse(const std::string& text, std::string* error = nullptr);
    // Stores the contents past the save gate in one commit, then keeps every later save and tick off until
    // the restart. False (with `error`) when the store refused the write: nothing of it is kept.
    static bool Apply(const Contents& contents, std::string* error = nullptr);
};

}  // namespace dunmere::devtools
