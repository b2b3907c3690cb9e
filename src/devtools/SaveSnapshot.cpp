/*
 * Copies the game's three balances and its player record into a JSON file and can put such a file
 * back into the key-value store. Save names a file by the given time and fills it from Capture.
 * List gives the names found in the folder, Read checks one of them and passes its text to Parse,
 * and Apply takes the resulting Contents. Parse returns Contents only when every member has
 * passed, and Apply relies on that: it writes the values without checking them again. Failures
 * come back as a message through an error pointer, which may be null.
 */
#include "devtools/SaveSnapshot.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "economy/currency/Currency.hpp"
#include "economy/currency/XP.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "platform/FileBytes.hpp"
#include "platform/JsonParse.hpp"
#include "platform/JsonRecord.hpp"
#include "platform/KeyValueStore.hpp"
#include "platform/Platform.hpp"

namespace dunmere::devtools {

namespace fs = std::filesystem;

namespace {

// These are the member names inside the snapshot file, so changing one makes Parse refuse files
// saved before. The first three also serve as store keys when a currency has no key of its own.
constexpr const char* COINS = "Coins";
constexpr const char* XP = "XP";
constexpr const char* PLAYER_LEVEL = "PlayerLevel";
constexpr const char* PLAYER_DATA = "PlayerData";

// The constant false lets a bool function fail in one return statement; functions that return an
// optional ignore it and return nullopt themselves.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A balance: decimal digits only, within what a currency can hold.
bool ReadBalance(const platform::Json& member, int& out) {
    if (!member.is_string()) return false;
    const std::string& text = member.get_ref<const std::string&>();
    // from_chars alone would take "-5" and would stop quietly at the "x" of "12x"; after this test
    // the whole text is digits. Leading zeros pass, so "007" reads as 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits too many for 64 bits are reported through ec, and the limit is tested before the
    // value is narrowed to int. On failure out keeps its old value.
    if (result.ec != std::errc() || value > economy::Currency::HIGHEST_VALUE) return false;
    out = static_cast<int>(value);
    return true;
}

// The stored keys of the three balances: those the currencies are configured with.
std::string KeyOf(const economy::Currency* currency, const char* fallback) {
    return currency && !currency->prefsKey.empty() ? currency->prefsKey : std::string(fallback);
}

}  // namespace

fs::path SaveSnapshot::Folder() { return platform::Platform::Paths().DataDir() / FOLDER; }

std::string SaveSnapshot::FileName(platform::DateTime now) {
    // Zero padding makes alphabetical order the order of time, which List relies on: unpadded,
    // "10" would sort before "9", while "09" comes before "10". The time is joined with hyphens
    // because Windows allows no colon in a file name.
    return fmt::format("{}{:04}-{:02}-{:02} {:02}-{:02}-{:02}{}", PREFIX, now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second(), EXTENSION);
}

// Read appends the name to the folder, so a name must stay one plain component: no separators and
// no leading dot, which also rules out "..". The extension alone is refused, as something must
// precede it.
bool SaveSnapshot::IsSafeName(const std::string& name) {
    const std::string ext = EXTENSION;
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    if (name.front() == '.') return false;
    // The explicit length of 3 keeps the null character in the set; without it the string would
    // end at the backslash.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::vector<std::string> SaveSnapshot::List() {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that does not exist sets ec at once, so the result is an empty list and not an
    // exception.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsSafeName(name) && it->is_regular_file(ec) && !it->is_symlink(ec)) names.push_back(name);
    }
    // Sorting through reverse iterators gives descending order, so among names made by FileName
    // the newest comes first.
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::string SaveSnapshot::Capture() {
    platform::Json object = platform::Json::object();
    // Balances are stored as decimal text because ReadBalance refuses JSON numbers. A currency
    // that is not there is recorded as "0".
    auto balance = [](const economy::Currency* c) { return std::to_string(c ? c->Value() : 0); };
    object[COINS] = balance(frame::DataManager::Coin());
    object[XP] = balance(frame::DataManager::XP());
    object[PLAYER_LEVEL] = balance(frame::DataManager::Level());
    object[PLAYER_DATA] = frame::DataManager::PlayerData().ToJson();
    return object.dump();
}

std::optional<fs::path> SaveSnapshot::Save(platform::DateTime now, std::string* error) {
    const fs::path path = Folder() / FileName(now);
    spdlog::info("Saving a snapshot to {}", path.string());
    if (!platform::WriteFileWhole(path, Capture())) {
        Fail(error, "the snapshot could not be written to " + path.string());
        return std::nullopt;
    }
    return path;
}

std::optional<SaveSnapshot::Contents> SaveSnapshot::Read(const std::string& name, std::string* error) {
    if (!IsSafeName(name)) {
        Fail(error, "\"" + name + "\" is not a snapshot name");
        return std::nullopt;
    }
    const fs::path path = Folder() / name;
    std::error_code ec;
    // symlink_status looks at the entry itself and does not follow it, so a link is refused even
    // when it points to a regular file.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        Fail(error, name + " is not a snapshot file");
        return std::nullopt;
    }
    // The size is tested before the read so that an oversized file is never loaded into memory;
    // exactly MAX_FILE_BYTES still passes.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > MAX_FILE_BYTES) {
        Fail(error, name + " is too large to be a snapshot");
        return std::nullopt;
    }
    const std::optional<std::string> text = platform::ReadFileBytes(path);
    if (!text) {
        Fail(error, name + " cannot be read");
        return std::nullopt;
    }
    return Parse(*text, error);
}

std::optional<SaveSnapshot::Contents> SaveSnapshot::Parse(const std::string& text, std::string* error) {
    std::string why;
    const std::optional<platform::Json> document = platform::ParseJson(text, &why);
    if (!document || !document->is_object()) {
        Fail(error, document ? "the snapshot is not an object" : "the snapshot is " + why);
        return std::nullopt;
    }
    Contents contents;
    // Each member name is paired with the field it fills, so the loop applies one rule to all
    // three; a missing member fails just like a malformed one.
    const std::pair<const char*, int*> balances[] = {
        {COINS, &contents.coins}, {XP, &contents.xp}, {PLAYER_LEVEL, &contents.playerLevel}};
    for (const auto& [key, out] : balances) {
        const auto member = document->find(key);
        if (member == document->end() || !ReadBalance(*member, *out)) {
            Fail(error, fmt::format("the snapshot's \"{}\" is not a whole number of 0 to {}", key,
                                    economy::Currency::HIGHEST_VALUE));
            return std::nullopt;
        }
    }
    const auto record = document->find(PLAYER_DATA);
    if (record == document->end() || !record->is_string()) {
        Fail(error, "the snapshot holds no player data");
        return std::nullopt;
    }
    // The player record is JSON text held in a string inside the outer JSON. It is parsed below
    // only to check it; the text itself is kept, and Apply stores it unchanged.
    contents.playerData = record->get<std::string>();
    const std::optional<platform::Json> inner = platform::ParseJson(contents.playerData, &why);
    if (!inner || !inner->is_object() || !platform::FromJsonText<frame::PlayerData>(contents.playerData, &why)) {
        Fail(error, "the snapshot's player data is not a player record (" + why + ")");
        return std::nullopt;
    }
    return contents;
}

bool SaveSnapshot::Apply(const Contents& contents, std::string* error) {
    // Whatever the frame has marked for its end is written first, so nothing of the running game lands
    // after the snapshot.
    frame::PlayerPrefsHelper::WritePending();
    platform::KeyValueStore& store = platform::Platform::KeyValues();
    const std::string coins = KeyOf(frame::DataManager::Coin(), COINS);
    const std::string xp = KeyOf(frame::DataManager::XP(), XP);
    const std::string level = KeyOf(frame::DataManager::Level(), PLAYER_LEVEL);
    // The && chain stops at the first value the store refuses, and the false result reaches
    // WriteTogether, so the four values count as one write.
    const bool written = store.WriteTogether([&] {
        return store.SetInt(coins, contents.coins) && store.SetInt(xp, contents.xp) &&
               store.SetInt(level, contents.playerLevel) &&
               store.SetString(frame::PrefsConstant::PlayerData, contents.playerData);
    });
    // This return comes before saving, routines and input are touched, so after a failed restore
    // the running game carries on.
    if (!written) return Fail(error, "the store did not take the snapshot; nothing of it was kept");
    store.Commit();
    // From here the running game still holds its old state in memory, which must not be saved over
    // the restored values. Apply does not restart the game itself, and it returns with input
    // disabled.
    frame::PlayerPrefsHelper::SetSaveData(false);
    if (auto* time = frame::TimeManager::Instance()) time->StopAllRoutines();
    frame::EventSystemHelper::DisableInput();
    spdlog::info("A snapshot was restored; the game restarts on it");
    return true;
}

}  // namespace dunmere::devtools
