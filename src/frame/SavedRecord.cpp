/*
 * Does the store access and logging behind SavedRecord::Load: it fetches the text and, once
 * parsing has failed or skipped values, copies that text to a numbered backup key.
 */
#include "frame/SavedRecord.hpp"

#include <spdlog/spdlog.h>

#include "frame/PlayerPrefsHelper.hpp"

namespace dunmere::frame {

std::string SavedRecord::StoredText(const std::string& key) { return PlayerPrefsHelper::GetString(key, ""); }

std::string SavedRecord::KeepAside(const std::string& prefix, const std::string& text) {
    // A key in use is never overwritten, so earlier backups survive: with other texts under _1 and
    // _2, this one goes to _3.
    for (int n = 1;; ++n) {
        std::string key = prefix + "_" + std::to_string(n);
        if (!PlayerPrefsHelper::HasKey(key)) {
            PlayerPrefsHelper::SetString(key, text);
            return key;
        }
        if (PlayerPrefsHelper::GetString(key) == text) return key;
    }
}

std::string SavedRecord::KeepAsideIfDamaged(const std::string& text, const std::string& what,
                                            const std::string& backupPrefix, const std::string* error,
                                            const platform::JsonReadReport& report) {
    // A null error means the text parsed, but the report may still list skipped values.
    if (!error && report.Empty()) return {};
    // Kept before logging because the log lines name the key.
    std::string key = KeepAside(backupPrefix, text);
    if (error) {
        spdlog::error("{} does not parse ({}); it is kept under {} and a fresh record is used", what, *error, key);
        return key;
    }
    for (const auto& skipped : report.Skipped())
        spdlog::error("{}: {}; it keeps its default, and the saved text is kept under {}", what, skipped.Text(), key);
    return key;
}

}  // namespace dunmere::frame
