/*
 * Answers questions about area content from one of two sources: the folder shipped with the game
 * when contentAddress is empty, otherwise the back end's catalogue and the files kept on the
 * device. With a back end, checks and downloads first go through WithCatalogue, which fetches the
 * catalogue once and shares it through State(). MissingBundles compares that catalogue with the
 * disk, and its result drives both the size estimate and the download chain in FetchNext. Loading
 * sends no request, so the catalogue must already be known and the bundles already kept when
 * LoadAsset is called. Results travel in shared operation records whose isDone is set once the
 * other fields hold their answer.
 */
#include "town/assets/AddressableManager.hpp"

#include <algorithm>
#include <regex>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/FileBytes.hpp"
#include "platform/JsonParse.hpp"
#include "platform/Platform.hpp"
#include "platform/Sha256.hpp"

namespace dunmere::town::assets {

namespace {
// Applies to each request by itself, so a download of several bundles may take longer in total.
constexpr std::chrono::milliseconds REQUEST_TIMEOUT{20'000};
// Bounds on what a catalogue may promise, so a bad answer cannot ask for an endless download.
constexpr int MAX_BUNDLE_ID = 999'999;
// 16 << 20 is 16,777,216 bytes; with 64 bundles an area can ask for 1 GiB at most.
constexpr int64_t MAX_BUNDLE_BYTES = 16 << 20;
constexpr size_t MAX_BUNDLES = 64;

// The state behind the static facade. An unset catalogue means it has not been fetched, which
// differs from a fetched catalogue that lists no areas.
struct Shared {
    // The bundles of every area the back end lists; an area whose entry is unusable is kept without any, as
    // it exists all the same (the count of areas goes on past it) but cannot be had until the back end mends it.
    std::optional<std::map<std::string, std::vector<BundleEntry>>> catalogue;
    // Requests under way are held here because no caller keeps the ticket; Reset drops them all.
    std::vector<platform::HttpTicket> tickets;
    AssetStateValidator validator;
    AssetDownloader downloader;
    AssetLoader loader;
};

// Built on first use and kept until the program ends, so the worker pointers handed out by the
// facade, and the downloader captured in callbacks, stay valid.
Shared& State() {
    static Shared shared;
    return shared;
}

// Asked anew on every call, so a change of contentAddress decides the source from the next call
// on.
bool FromContentFolder() { return AddressableManager::contentAddress.empty(); }

// Area 3, bundle 2 gives server/areas/Area3/2.json under the content folder. BundlePath builds the
// matching path for downloaded files in the data folder.
std::filesystem::path ShippedBundlePath(int area, int bundle) {
    return platform::Platform::Paths().ContentDir() / "server" / "areas" / GetAreaAssetAddress(area) /
           (std::to_string(bundle) + ".json");
}

// Only lower-case digits pass, since the checksum is later compared as plain text.
bool IsHex64(const std::string& text) {
    static const std::regex HEX("[0-9a-f]{64}");
    return std::regex_match(text, HEX);
}

// Nothing is returned only when the answer as a whole has the wrong shape. A fault inside one area
// costs that area alone, and the others stay usable.
std::optional<std::map<std::string, std::vector<BundleEntry>>> ParseCatalogue(const std::string& body) {
    // Text that does not parse becomes a null value, so the object check below refuses it together
    // with valid JSON of another kind.
    const platform::Json json = platform::ParseJson(body).value_or(platform::Json());
    if (!json.is_object() || !json.contains("areas") || !json["areas"].is_object())
        return std::nullopt;
    std::map<std::string, std::vector<BundleEntry>> out;
    for (const auto& [key, area] : json["areas"].items()) {
        // A key that is no area name is dropped entirely, so IsListed denies it; a proper name
        // with a bad body is kept with an empty list instead.
        if (!AreaNumberOf(key)) {
            spdlog::error("area catalogue: {} names no area; left out", key);
            continue;
        }
        if (!area.is_object() || !area.contains("bundles") || !area["bundles"].is_array()) {
            spdlog::error("area catalogue: {} is not an area with bundles; it cannot be had", key);
            out[key] = {};
            continue;
        }
        std::vector<BundleEntry> bundles;
        for (const auto& b : area["bundles"]) {
            BundleEntry entry;
            // Presence and kind are tested before any value is read, and && stops at the first
            // failure, so the conversions below run only on integers and strings.
            const bool ok = b.is_object() && b.contains("id") && b["id"].is_number_integer() && b.contains("size") &&
                            b["size"].is_number_integer() && b.contains("sha256") && b["sha256"].is_string();
            if (ok) entry = {b["id"].get<int>(), b["size"].get<int64_t>(), b["sha256"].get<std::string>()};
            // One bad bundle makes the whole area unusable, because a partial list would pass for
            // complete content. With three entries of which the last has size -1, the two already
            // collected are cleared too. A 65th bundle has the same effect.
            if (!ok || entry.id < 1 || entry.id > MAX_BUNDLE_ID || entry.size < 0 || entry.size > MAX_BUNDLE_BYTES ||
                !IsHex64(entry.sha256) || bundles.size() >= MAX_BUNDLES) {
                spdlog::error("area catalogue: a bundle of {} is unusable; the area cannot be had", key);
                bundles.clear();
                break;
            }
            bundles.push_back(std::move(entry));
        }
        // Both tests are needed: the list is also empty after a refused bundle, and that case has
        // been logged already.
        if (bundles.empty() && area["bundles"].empty()) spdlog::error("area catalogue: {} has no bundles; it cannot be had", key);
        out[key] = std::move(bundles);
    }
    return out;
}
}  // namespace

std::string GetAreaAssetAddress(int areaId) { return fmt::format("Area{}", areaId); }

// The whole text must match, with no leading zero and at most six digits: "Area12" gives 12, while
// "Area0", "Area07" and "Area1234567" give none. Six digits always fit an int, so stoi cannot
// overflow, and a key that passes holds no path separators.
std::optional<int> AreaNumberOf(const std::string& address) {
    static const std::regex KEY("Area([1-9][0-9]{0,5})");
    std::smatch m;
    if (!std::regex_match(address, m, KEY)) return std::nullopt;
    return std::stoi(m[1].str());
}

// Each division drops the remainder: 5,000,000 becomes 4882, then 4, and reads "4 MB". A negative
// count is never divided and stays in "B".
std::string ConvertBytesToReadableSize(int64_t bytes) {
    static constexpr const char* UNITS[] = {"B", "KB", "MB", "GB", "TB"};
    size_t unit = 0;
    // The second condition keeps the index inside UNITS, so very large counts remain in "TB".
    while (bytes >= 1024 && unit + 1 < std::size(UNITS)) {
        bytes /= 1024;
        ++unit;
    }
    return fmt::format("{} {}", bytes, UNITS[unit]);
}

// --- The facade ----------------------------------------------------------------------------------------------

assets::AssetStateValidator* AddressableManager::AssetStateValidator() { return &State().validator; }
assets::AssetDownloader* AddressableManager::AssetDownloader() { return &State().downloader; }
assets::AssetLoader* AddressableManager::AssetLoader() { return &State().loader; }

void AddressableManager::Reset() {
    State().catalogue.reset();
    State().tickets.clear();
}

// Pointers obtained from Bundles are invalid after this, as they point into the catalogue being
// dropped.
void AddressableManager::ForgetCatalogue() { State().catalogue.reset(); }

void AddressableManager::Keep(platform::HttpTicket ticket) {
    auto& tickets = State().tickets;
    // Finished requests are cleared out whenever a new one is added, which keeps the list from
    // growing over a long session.
    std::erase_if(tickets, [](const platform::HttpTicket& t) { return !t.Pending(); });
    tickets.push_back(std::move(ticket));
}

// The result points into the shared catalogue, so use it at once and do not hold it across a
// request or a reset. An area kept with an empty list gives null just like an unknown one;
// IsListed tells the two apart.
const std::vector<BundleEntry>* AddressableManager::Bundles(const std::string& address) {
    const auto& catalogue = State().catalogue;
    if (!catalogue) return nullptr;
    auto found = catalogue->find(address);
    return found == catalogue->end() || found->second.empty() ? nullptr : &found->second;
}

bool AddressableManager::IsListed(const std::string& address) {
    const auto& catalogue = State().catalogue;
    return catalogue && catalogue->contains(address);
}

// The callback runs before this returns when the catalogue is known, and later otherwise, so
// callers must cope with both. Calls made before the first answer arrives each send their own
// request.
void AddressableManager::WithCatalogue(std::function<void(bool)> done) {
    if (State().catalogue) return done(true);
    Keep(platform::Platform::Http().Get(contentAddress + "catalogue", REQUEST_TIMEOUT,
                                        [done = std::move(done)](const platform::HttpResponse& response) {
        if (!response.Arrived() || response.status != 200) {
            spdlog::error("area catalogue: no answer ({} {})", response.status, response.errorText);
            return done(false);
        }
        // Nothing is stored on failure, so the next call asks the back end again.
        auto catalogue = ParseCatalogue(response.body);
        if (!catalogue) {
            spdlog::error("area catalogue: the answer is not a catalogue");
            return done(false);
        }
        // Stored before the callback runs, because the callbacks read it through Bundles, IsListed
        // and MissingBundles.
        State().catalogue = std::move(catalogue);
        done(true);
    }));
}

std::filesystem::path AddressableManager::BundlePath(int area, int bundle) {
    return platform::Platform::Paths().DataDir() / "areas" / GetAreaAssetAddress(area) / (std::to_string(bundle) + ".json");
}

// Reads the whole file on each call, and hashes it only if the size already matches. A file that
// cannot be read counts as invalid, which makes it due for download.
bool AddressableManager::IsBundleValid(int area, const BundleEntry& entry) {
    const std::optional<std::string> bytes = platform::ReadFileBytes(BundlePath(area, entry.id));
    return bytes && int64_t(bytes->size()) == entry.size && platform::Sha256Hex(*bytes) == entry.sha256;
}

// Absent and damaged files are treated alike. The list is also empty for a key without usable
// bundles, so an empty result alone does not prove the area is on the device; IsAssetDownloaded
// asks Bundles first for that reason.
std::vector<BundleEntry> AddressableManager::MissingBundles(const std::string& address) {
    std::vector<BundleEntry> missing;
    const std::optional<int> area = AreaNumberOf(address);
    const std::vector<BundleEntry>* bundles = Bundles(address);
    if (!area || !bundles) return missing;
    for (const BundleEntry& entry : *bundles)
        if (!IsBundleValid(*area, entry)) missing.push_back(entry);
    return missing;
}

// --- The workers -----------------------------------------------------------------------------------------------

std::shared_ptr<AssetOperation> AssetStateValidator::IsValidAddress(const std::string& address) {
    auto op = std::make_shared<AssetOperation>();
    op->address = address;
    // Without a back end there is no list of areas, so an area exists if its bundle 1 is shipped.
    if (FromContentFolder()) {
        const std::optional<int> area = AreaNumberOf(address);
        // Passing an error code makes the file check report failure by its result instead of
        // throwing.
        std::error_code error;
        op->isValidAddress = area && std::filesystem::is_regular_file(ShippedBundlePath(*area, 1), error);
        op->status = op->isDone = true;
        return op;
    }
    // The callback shares ownership of the record, so it stays alive until the answer even if the
    // caller has let go of it.
    AddressableManager::WithCatalogue([op](bool ok) {
        op->status = ok;
        op->isValidAddress = ok && AddressableManager::IsListed(op->address);
        // Set last, since a caller that sees isDone reads the other fields.
        op->isDone = true;
    });
    return op;
}

std::shared_ptr<AssetOperation> AssetStateValidator::IsAssetDownloaded(const std::string& address) {
    auto op = std::make_shared<AssetOperation>();
    op->address = address;
    op->isValidAddress = true;
    if (FromContentFolder()) {
        // Shipped content needs no download, so the check succeeds without looking at the key or
        // the disk.
        op->status = op->isDone = op->isDownloaded = true;
        return op;
    }
    AddressableManager::WithCatalogue([op](bool ok) {
        // A listed area whose entry is unusable fails the check, so start-up retries rather than leave it out.
        if (ok && !AddressableManager::Bundles(op->address))
            spdlog::error("area check: {} is listed but cannot be had", op->address);
        op->status = ok && AddressableManager::Bundles(op->address);
        op->isValidAddress = op->status;
        // The files are read and hashed only for a usable area; without the status test, the empty
        // list of an unusable one would pass for downloaded.
        op->isDownloaded = op->status && AddressableManager::MissingBundles(op->address).empty();
        op->isDone = true;
    });
    return op;
}

void AssetStateValidator::CalculateDownloadSize(const std::vector<std::string>& addresses,
                                                std::function<void(bool, int64_t)> done) {
    if (FromContentFolder()) return done(true, 0);
    // The addresses are copied into the callback, which may run after the caller's list is gone.
    AddressableManager::WithCatalogue([addresses, done = std::move(done)](bool ok) {
        if (!ok) return done(false, 0);
        int64_t total = 0;
        // A damaged file counts with its full size, as it is fetched again from the start. Missing
        // bundles of 2048 and 1024 bytes add up to 3072.
        for (const std::string& address : addresses)
            for (const BundleEntry& entry : AddressableManager::MissingBundles(address)) total += entry.size;
        done(true, total);
    });
}

std::shared_ptr<DownloadOperation> AssetDownloader::DownloadAsset(const std::string& address) {
    auto op = std::make_shared<DownloadOperation>();
    op->address = address;
    if (FromContentFolder()) {
        op->downloadStatus = op->isDone = true;
        op->progress = 1;
        return op;
    }
    AddressableManager::WithCatalogue([this, op](bool ok) {
        if (!ok) {
            op->isDone = true;
            return;
        }
        std::vector<BundleEntry> missing = AddressableManager::MissingBundles(op->address);
        // The total is fixed before the first request, so progress is measured against what was
        // missing at the start; bundles already kept do not count.
        for (const BundleEntry& entry : missing) op->totalBytes += entry.size;
        FetchNext(op, std::move(missing), 0, 0);
    });
    return op;
}

// Fetches one bundle and calls itself from the answer with the next index, so bundles arrive in
// catalogue order and the first failure ends the chain. The list travels by value from step to
// step, which makes the chain independent of a catalogue that is dropped meanwhile.
void AssetDownloader::FetchNext(std::shared_ptr<DownloadOperation> op, std::vector<BundleEntry> missing, size_t index,
                                int64_t fetched) {
    // Reached after the last bundle, and at once when nothing was missing.
    if (index >= missing.size()) {
        op->progress = 1;
        op->downloadStatus = op->isDone = true;
        return;
    }
    // Can be dereferenced without a test, because MissingBundles returns entries only for a key
    // that has an area number.
    const int area = *AreaNumberOf(op->address);
    // A copy, because the list is moved into the callback below.
    const BundleEntry entry = missing[index];
    platform::HttpRequest request;
    request.url = fmt::format("{}{}/{}", AddressableManager::contentAddress, op->address, entry.id);
    request.timeout = REQUEST_TIMEOUT;
    // A body longer than the catalogue promised is damaged whatever follows: the transfer ends as soon as it
    // passes that size, so a bad answer costs no more than the bundle would have.
    request.maxBodyBytes = size_t(std::max<int64_t>(entry.size, 1));
    AddressableManager::Keep(platform::Platform::Http().Send(
        std::move(request), [this, op, missing = std::move(missing), index, fetched, area, entry](const platform::HttpResponse& r) mutable {
            // Bundles written before the failure stay on disk, so a new download of the area finds
            // them valid and fetches only the rest.
            const auto fail = [&op](const std::string& why) {
                spdlog::error("area download: {}", why);
                op->progress = 0;
                op->downloadStatus = false;
                op->isDone = true;
            };
            // Tested before the general failure so that an oversized body gets its own message.
            if (r.error == platform::HttpError::TooLarge)
                return fail(fmt::format("bundle {} of {} is damaged (longer than the {} bytes expected); refused", entry.id,
                                        op->address, entry.size));
            if (!r.Arrived() || r.status != 200)
                return fail(fmt::format("bundle {} of {} did not arrive ({} {})", entry.id, op->address, r.status, r.errorText));
            // A bundle is kept only when it is what the catalogue promised, byte for byte.
            if (int64_t(r.body.size()) != entry.size || platform::Sha256Hex(r.body) != entry.sha256)
                return fail(fmt::format("bundle {} of {} is damaged ({} bytes, {} expected); refused", entry.id,
                                        op->address, r.body.size(), entry.size));
            // Written only after the size and checksum checks, so a refused body never replaces
            // the file already there.
            if (!platform::WriteFileWhole(AddressableManager::BundlePath(area, entry.id), r.body))
                return fail(fmt::format("bundle {} of {} cannot be kept in the data folder", entry.id, op->address));
            fetched += entry.size;
            // Bundles of size 0 are allowed, so the total can be 0 and the division needs its
            // guard. With 3072 bytes in total, a first bundle of 2048 gives about 0.67.
            op->progress = op->totalBytes > 0 ? float(double(fetched) / double(op->totalBytes)) : 1.f;
            FetchNext(op, std::move(missing), index + 1, fetched);
        }));
}

// All work happens before the return, so the record comes back done with full progress even on
// failure; a null result is the only sign that loading failed.
std::shared_ptr<LoadOperation> AssetLoader::LoadAsset(const std::string& address) {
    auto op = std::make_shared<LoadOperation>();
    op->address = address;
    op->isDone = true;
    op->progress = 1;
    const std::optional<int> area = AreaNumberOf(address);
    if (!area) return op;
    std::vector<std::filesystem::path> files;
    if (FromContentFolder()) {
        // Shipped bundles are numbered from 1 without gaps, and the first missing number ends the
        // search: with 1, 2 and 4 present, only 1 and 2 are loaded.
        for (int id = 1; id <= MAX_BUNDLE_ID; ++id) {
            std::error_code error;
            if (!std::filesystem::is_regular_file(ShippedBundlePath(*area, id), error)) break;
            files.push_back(ShippedBundlePath(*area, id));
        }
    } else {
        const std::vector<BundleEntry>* bundles = AddressableManager::Bundles(address);
        if (!bundles) return op;
        for (const BundleEntry& entry : *bundles) {
            // Checked again at load time, as the files may have changed since the download. One
            // mismatch gives up the whole area.
            if (!AddressableManager::IsBundleValid(*area, entry)) {
                spdlog::error("area load: bundle {} of {} does not match the catalogue; not loaded", entry.id, address);
                return op;
            }
            files.push_back(AddressableManager::BundlePath(*area, entry.id));
        }
    }
    auto content = std::make_shared<platform::Json>(platform::Json::object());
    for (const auto& file : files) {
        const std::optional<std::string> text = platform::ReadFileBytes(file);
        // This wording remains for text that parses but holds something other than an object.
        std::string error = "not a JSON object";
        const platform::Json bundle = text ? platform::ParseJson(*text, &error).value_or(platform::Json()) : platform::Json();
        if (!bundle.is_object()) {
            spdlog::error("area load: {} is {}; {} is not loaded", file.string(), error, address);
            return op;
        }
        // Members are merged at the top level only, and a later bundle replaces a whole value:
        // {"a":1,"b":2} followed by {"b":3} gives a = 1 and b = 3.
        for (const auto& [key, value] : bundle.items()) (*content)[key] = value;
    }
    // A shipped area without bundle 1 ends here with no result, rather than with an empty object
    // that would look loaded.
    if (files.empty()) return op;
    op->result = std::move(content);
    return op;
}

}  // namespace dunmere::town::assets
