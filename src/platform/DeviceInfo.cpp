/*
 * Loads two ids from a JSON file on construction and, when they cannot be used, makes a new pair
 * and stores it. The ids stand or fall together: if either lacks the UUID shape, both are
 * replaced. The members are set before the write is tried, so a failed write still leaves usable
 * ids in memory.
 */
#include "platform/DeviceInfo.hpp"

#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <spdlog/spdlog.h>
#include "platform/JsonParse.hpp"

#include "platform/FileAside.hpp"

namespace dunmere::platform {

namespace fs = std::filesystem;

namespace {

// Checks the shape only: 36 characters, dashes at 8, 13, 18 and 23, hex digits of either case
// elsewhere. The version and variant digits are not looked at. An empty string fails on its
// length.
bool LooksLikeUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

// Writes through a temporary file and a rename, so a crash mid-write leaves the old file or the new one.
bool WriteAtomically(const fs::path& file, const std::string& text) {
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered bytes may fail only when flushed, so the stream is tested after this.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

std::string DeviceInfo::NewUuid() {
    // Each thread seeds its own generator once, so calls need no lock.
    static thread_local std::mt19937_64 random([] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }());
    std::array<unsigned char, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t v = random();
        for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
    }
    // The high digit becomes 4 and the low one stays random: 0xff turns into 0x4f. Likewise 0xff
    // in byte 8 turns into 0xbf, so that digit is 8, 9, a or b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Two digits per byte put these dashes at 8, 13, 18 and 23, where LooksLikeUuid expects
        // them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 15]);
    }
    return out;
}

DeviceInfo::DeviceInfo(fs::path dataDir) {
    const fs::path file = dataDir / FILE_NAME;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Text that does not parse becomes a null value, for which idOf returns empty strings.
        const auto doc = ParseJson<nlohmann::json>(text.str()).value_or(nlohmann::json());
        const auto idOf = [&](const char* key) {
            if (!doc.is_object()) return std::string();
            auto it = doc.find(key);
            return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        if (LooksLikeUuid(idOf("uniqueId")) && LooksLikeUuid(idOf("advertisingId"))) {
            uniqueId_ = idOf("uniqueId");
            advertisingId_ = idOf("advertisingId");
            return;
        }
        if (auto aside = MoveAside(file))
            spdlog::warn("device ids in {} do not parse; kept aside as {} and made new ones", file.string(),
                         aside->string());
    }
    uniqueId_ = NewUuid();
    advertisingId_ = NewUuid();
    fs::create_directories(dataDir, ec);
    const nlohmann::ordered_json doc = {{"uniqueId", uniqueId_}, {"advertisingId", advertisingId_}};
    if (!WriteAtomically(file, doc.dump(2) + "\n"))
        spdlog::error("cannot write the device ids to {}; they last for this run only", file.string());
}

}  // namespace dunmere::platform
