// Runs the development back end as a child process for a test: a free port, a fresh log, a clean stop.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.hpp"

namespace dunmere::support {

class DevServer {
public:
    // The game's own server content, which the game's tests normally want.
    static std::filesystem::path DefaultContentDir();

    // Starts the dunmere_server binary serving contentDir and returns once it accepts connections.
    // Throws std::runtime_error when it does not come up within a few seconds.
    explicit DevServer(const std::filesystem::path& contentDir = DefaultContentDir());
    ~DevServer();  // Stops the server and removes its temporary folder.
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int port() const { return port_; }
    std::string baseUrl() const;  // "http://127.0.0.1:PORT", no trailing slash
    const std::filesystem::path& logPath() const { return logPath_; }

    // The log's lines of one kind ("purchase-report" or "request"), oldest first.
    std::vector<nlohmann::ordered_json> LogLines(std::string_view kind) const;

    // Sends SIGTERM and waits (SIGKILL after five seconds). Returns the exit status as waitpid gives it,
    // so a test can see a clean exit; later calls return the same value.
    int Stop();

private:
    std::filesystem::path tempDir_;
    std::filesystem::path logPath_;
    pid_t pid_ = -1;
    int port_ = 0;
    int exitStatus_ = -1;
};

}  // namespace dunmere::support
