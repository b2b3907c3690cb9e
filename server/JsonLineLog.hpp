// An append-only file of JSON lines shared by the server's request threads; every line is flushed at once,
// and a full file is moved aside as its ".1" sibling so that a server left running keeps a bounded log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/Json.hpp"

namespace dunmere::server {

class JsonLineLog {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1 << 20;

    // Opens (creating folders and the file as needed) for appending; check IsOpen(). A line that would
    // take the file past maxBytes first moves it to the ".1" name ("server.log" -> "server.1.log").
    explicit JsonLineLog(std::filesystem::path path, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    bool IsOpen() const { return out_.is_open(); }

    // Writes one compact line; members keep their order. Returns false when the write failed.
    bool Append(const nlohmann::ordered_json& line);

private:
    const std::filesystem::path path_;
    const std::uintmax_t maxBytes_;
    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace dunmere::server
