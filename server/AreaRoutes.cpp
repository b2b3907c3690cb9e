/*
 * Answers read requests for area content straight from the content folder: a catalogue of the
 * areas with their bundles, or the bytes of one bundle. Files are read and hashed anew on each
 * request, so changed content shows up without a restart. The catalogue and the bundle route build
 * folder paths through the same helper and accept the same form of number.
 */
#include "AreaRoutes.hpp"

#include <map>
#include <optional>
#include <regex>
#include <string>

#include <httplib.h>
#include "platform/Json.hpp"

#include "Sha256.hpp"
#include "platform/FileBytes.hpp"

namespace dunmere::server {
namespace {

using Json = nlohmann::ordered_json;
// Six digits, as in both patterns below, so a matched number always fits an int and std::stoi
// cannot go out of range. Change the limit and the patterns together.
constexpr int MAX_NUMBER = 999'999;

std::filesystem::path AreaFolder(const std::filesystem::path& contentDir, int area) {
    return contentDir / "areas" / ("Area" + std::to_string(area));
}

// The bundles of an area folder by number; other files are not content.
std::map<int, std::filesystem::path> Bundles(const std::filesystem::path& folder) {
    // The whole name must match: 12.json gives 12, while 0.json, 012.json and 1234567.json are
    // passed over. Without leading zeros, no two names share a number.
    static const std::regex NUMBERED(R"(([1-9][0-9]{0,5})\.json)");
    std::map<int, std::filesystem::path> out;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && std::regex_match(name, m, NUMBERED)) out[std::stoi(m[1].str())] = entry.path();
    }
    return out;
}

void Catalogue(const std::filesystem::path& contentDir, httplib::Response& res) {
    Json areas = Json::object();
    for (int area = 1; area <= MAX_NUMBER; ++area) {
        std::error_code error;
        const std::filesystem::path folder = AreaFolder(contentDir, area);
        // Areas must be numbered without gaps: with Area1, Area2 and Area4 present, the catalogue
        // ends at Area2.
        if (!std::filesystem::is_directory(folder, error)) break;
        Json bundles = Json::array();
        for (const auto& [id, path] : Bundles(folder)) {
            const std::optional<std::string> bytes = platform::ReadFileBytes(path);
            // A bundle that cannot be read is left out and the rest are still listed. Size and
            // hash come from the same read, so they always describe the same bytes.
            if (!bytes) continue;
            bundles.push_back({{"id", id}, {"size", bytes->size()}, {"sha256", Sha256Hex(*bytes)}});
        }
        areas["Area" + std::to_string(area)] = {{"bundles", std::move(bundles)}};
    }
    res.set_header("Cache-Control", "no-store");
    res.set_content(Json{{"areas", std::move(areas)}}.dump(), "application/json");
}

}  // namespace

// True means the response is filled in, even when it is a 404; false leaves it untouched for the
// caller to handle, as for a POST or an unknown path.
bool ServeAreaRoute(const httplib::Request& req, const std::filesystem::path& contentDir, httplib::Response& res) {
    static const std::regex BUNDLE(R"(/areas/Area([1-9][0-9]{0,5})/([1-9][0-9]{0,5}))");
    const bool read = req.method == "GET" || req.method == "HEAD";
    if (req.path == "/areas/catalogue") {
        if (!read) return false;
        Catalogue(contentDir, res);
        return true;
    }
    std::smatch m;
    if (!read || !std::regex_match(req.path, m, BUNDLE)) return false;
    // Only numbers reach the file name, so the path stays inside the area's folder.
    const std::optional<std::string> bytes =
        platform::ReadFileBytes(AreaFolder(contentDir, std::stoi(m[1].str())) / (m[2].str() + ".json"));
    if (!bytes) {
        res.status = 404;
        res.set_content(Json{{"error", "no such bundle"}}.dump(), "application/json");
        return true;
    }
    res.set_header("X-Content-SHA256", Sha256Hex(*bytes));
    res.set_content(*bytes, "application/octet-stream");
    return true;
}

}  // namespace dunmere::server
