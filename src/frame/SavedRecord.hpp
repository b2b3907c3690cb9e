// SavedRecord reads a record the game keeps as JSON text under a key of the store, so that no saved text is
// lost to damage: a text that does not read at all, or one with members, entries or lists that do not read
// (a value of the wrong type, a list longer than any game makes), is kept under a backup key before the game
// can save over it, with a log line naming each value left out. The members that read are used; the others
// keep the fresh record's defaults, which the next save writes.
#pragma once

#include <string>
#include <utility>

#include "platform/JsonRecord.hpp"

namespace dunmere::frame {

class SavedRecord {
public:
    template <typename T>
    struct Loaded {
        T record;
        std::string backupKey;  // where the stored text was kept; empty when it read whole
    };

    // The record under `key` (a fresh one when the key holds no text). `what` names it in the log ("The saved
    // player data"); a damaged text goes under `backupPrefix` followed by "_1", "_2", ... (see KeepAside).
    template <typename T>
    static Loaded<T> Load(const std::string& key, const std::string& what, const std::string& backupPrefix) {
        const std::string text = StoredText(key);
        if (text.empty()) return {T{}, {}};
        platform::JsonReadReport report;
        std::string error;
        std::optional<T> record = platform::FromJsonTextTolerant<T>(text, report, &error);
        std::string backupKey = KeepAsideIfDamaged(text, what, backupPrefix, record ? nullptr : &error, report);
        return {record ? std::move(*record) : T{}, std::move(backupKey)};
    }

    // Keeps the text under the first free key "<prefix>_1", "<prefix>_2", ..., or under the one that holds it
    // already (a launch that ends before the game saves again leaves no second copy); answers that key.
    static std::string KeepAside(const std::string& prefix, const std::string& text);

private:
    static std::string StoredText(const std::string& key);
    // Logs what did not read and keeps the text aside when anything did not: the whole text (`error` says
    // why) or the values the report lists. Answers the backup key, empty when the text read whole.
    static std::string KeepAsideIfDamaged(const std::string& text, const std::string& what, const std::string& backupPrefix,
                                          const std::string* error, const platform::JsonReadReport& report);
};

}  // namespace dunmere::frame
