/*
 * Starts a server binary as a child process, learns its port from the first line it prints, and
 * ends it with a signal. The constructor does the whole start in order: temporary folder, pipe on
 * the child's standard output, spawn, wait for the ready line. The log lies in the temporary
 * folder, so LogLines has something to read only while the object lives. The destructor goes
 * through Stop as well, which is harmless after a test has already called it.
 */
#include "DevServer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace dunmere::support {
namespace {

constexpr std::string_view READY_PREFIX = "listening on 127.0.0.1:";

// Reads the child's first line of output; an empty result means it ended or stayed silent too long.
std::string ReadFirstLine(int fd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string line;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                               std::chrono::steady_clock::now());
        // Must come before poll, where a negative timeout would mean waiting without limit.
        if (left.count() <= 0) return {};
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        // A signal restarts the loop with the time left worked out again, so interruptions do not
        // stretch the limit.
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return {};
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        // End of output before a newline drops the partial line.
        if (got <= 0) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}

}  // namespace

std::filesystem::path DevServer::DefaultContentDir() {
    return std::filesystem::path(DUNMERE_CONTENT_DIR) / "server";
}

DevServer::DevServer(const std::filesystem::path& contentDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dunmere-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for the server");
    tempDir_ = pattern;
    logPath_ = tempDir_ / "server.log";

    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; its copy made by dup2 on standard
    // output does not inherit the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    // The child gets default stop signals and no blocked ones, whatever the test process set up.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, stopSignals;
    sigemptyset(&none);
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &stopSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string binary = DUNMERE_SERVER_BINARY;
    const std::string content = contentDir.string();
    const std::string log = logPath_.string();
    std::vector<std::string> args = {binary, "--port", "0", "--content", content, "--log", log};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until the spawn
    // returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // While the parent held this end open, a child that died early would never show as end of
    // output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        pid_ = -1;
        // A constructor that throws gets no destructor call, so the folder is removed here.
        std::filesystem::remove_all(tempDir_);
        throw std::runtime_error("cannot start " + binary);
    }

    const std::string line = ReadFirstLine(pipeFds[0], std::chrono::seconds(10));
    close(pipeFds[0]);
    if (line.rfind(READY_PREFIX, 0) == 0) port_ = std::atoi(line.c_str() + READY_PREFIX.size());
    if (port_ <= 0) {
        Stop();
        std::filesystem::remove_all(tempDir_);
        throw std::runtime_error("the server did not report a port (first line: \"" + line + "\")");
    }
}

DevServer::~DevServer() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

std::string DevServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<nlohmann::ordered_json> DevServer::LogLines(std::string_view kind) const {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(logPath_);
    for (std::string text; std::getline(in, text);) {
        // With exceptions off, a malformed line parses to a discarded value, which is not an
        // object and is skipped.
        nlohmann::ordered_json line = nlohmann::ordered_json::parse(text, nullptr, false);
        if (line.is_object() && line.value("kind", "") == kind) lines.push_back(std::move(line));
    }
    return lines;
}

int DevServer::Stop() {
    // Also guards kill, for which 0 or -1 would address a group of processes.
    if (pid_ <= 0) return exitStatus_;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (done == 0) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught, so this blocking wait ends and reaps the child.
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    exitStatus_ = status;
    return exitStatus_;
}

}  // namespace dunmere::support
