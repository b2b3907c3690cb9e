// An append-only file of JSON lines shared by the server's request threads; every line is flushed at once.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/Json.hpp"

namespace dunmere::server {

class JsonLineLog {
public:
    // Opens (creating folders and the file as needed) for appending; check IsOpen().
    explicit JsonLineLog(const std::filesystem::path& path);

    bool IsOpen() const { return out_.is_open(); }

    // Writes one compact line; members keep their order. Returns false when the write failed.
    bool Append(const nlohmann::ordered_json& line);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace dunmere::server
