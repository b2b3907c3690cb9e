// AddressableManager reaches the town's downloadable content: each area is a key ("Area1", "Area2", ...)
// whose content is a few numbered bundles listed in the back end's catalogue with their size and
// checksum. Its three workers answer whether a key exists and is on the device, download a key's
// bundles into the data folder, and load a key's content. Each returns an operation record that its
// caller polls. Without a content address the areas that ship in the content folder are used as they are.
//
// Catalogue (GET <address>catalogue):
//   {"areas": {"Area1": {"bundles": [{"id": 1, "size": 2048, "sha256": "<64 hex>"}]}}}
// Bundle i of area N is fetched from <address>AreaN/i and kept as <data>/areas/AreaN/i.json; only the
// numbers come from the catalogue, so no answer can name a file outside the area's folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HttpClient.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::town::assets {

enum class AssetState { None = 1, NotDownloaded = 2, Downloaded = 3, InvalidAddress = 4 };

struct AssetOperation {
    std::string address;
    bool status = false;  // false: the query itself failed
    bool isDone = false;
    bool isDownloaded = false;
    bool isValidAddress = false;
};

struct DownloadOperation {
    std::string address;
    bool downloadStatus = false;
    bool isDone = false;
    float progress = 0;
    int64_t totalBytes = 0;
};

struct LoadOperation {
    std::string address;
    float progress = 0;
    bool isDone = false;
    // The area's content: the members of its bundles in bundle order; none when it failed to load.
    std::shared_ptr<const platform::Json> result;
};

struct BundleEntry {
    int id = 0;
    int64_t size = 0;
    std::string sha256;
};

// "Area{0}" with the area number.
std::string GetAreaAssetAddress(int areaId);
// The area number of an "Area{0}" key; none for anything else.
std::optional<int> AreaNumberOf(const std::string& address);
// 1536 gives "1 KB": whole units of 1024, up to "TB".
std::string ConvertBytesToReadableSize(int64_t bytes);

class AssetStateValidator {
public:
    std::shared_ptr<AssetOperation> IsValidAddress(const std::string& address);
    std::shared_ptr<AssetOperation> IsAssetDownloaded(const std::string& address);
    // The bytes still to fetch for the keys together; the callback gets false when the query failed.
    void CalculateDownloadSize(const std::vector<std::string>& addresses, std::function<void(bool, int64_t)> done);
};

class AssetDownloader {
public:
    std::shared_ptr<DownloadOperation> DownloadAsset(const std::string& address);

private:
    void FetchNext(std::shared_ptr<DownloadOperation> op, std::vector<BundleEntry> missing, size_t index,
                   int64_t fetched);
};

class AssetLoader {
public:
    std::shared_ptr<LoadOperation> LoadAsset(const std::string& address);
};

class AddressableManager {
public:
    // Where the content comes from: "http://host:port/areas/"; empty for the areas in the content folder.
    static inline std::string contentAddress;

    static assets::AssetStateValidator* AssetStateValidator();
    static assets::AssetDownloader* AssetDownloader();
    static assets::AssetLoader* AssetLoader();

    // Forgets the catalogue and any request in flight (a new start-up).
    static void Reset();
    // Forgets the catalogue only: the next question reads it again from the back end.
    static void ForgetCatalogue();

    // The catalogue's bundles of a key; none when the key is not in it, its entry is unusable or the
    // catalogue is not known yet.
    static const std::vector<BundleEntry>* Bundles(const std::string& address);
    // The catalogue lists the key, usable or not: the area exists.
    static bool IsListed(const std::string& address);
    // Fetches the catalogue unless it is known; done(false) when it could not be had.
    static void WithCatalogue(std::function<void(bool)> done);
    // Where bundle i of area N is kept on the device.
    static std::filesystem::path BundlePath(int area, int bundle);
    // A kept bundle that matches its catalogue entry in size and checksum.
    static bool IsBundleValid(int area, const BundleEntry& entry);
    static std::vector<BundleEntry> MissingBundles(const std::string& address);
    static void Keep(platform::HttpTicket ticket);
};

}  // namespace dunmere::town::assets
