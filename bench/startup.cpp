// Start-up of the real game, from process start to the board shown: the headless game is started
// against the development back end on loopback, and the clock stops when the loading screen reports that
// it has closed over the entered board. Its bar lasts at least 101 steps of 0.01 s, so 1010 ms is the
// floor. The game runs as a device the back end lists as a developer's, so that it keeps its progress
// lines in the log. Reports milliseconds per start and the frames it took.
//
// The windowed start runs the same game in a window on the display in DISPLAY (a virtual one will do:
// bench/idle_window starts Xvfb) and also reports the game's peak resident memory once the board shows.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/SqliteKeyValueStore.hpp"
#include "services/TermsOfServiceManager.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* READY_LINE = "listening on 127.0.0.1:";
constexpr const char* BOARD_SHOWN = "Loading view closes after ";
// A device id of the shape the game makes, kept in each run's data folder.
constexpr const char* BENCH_DEVICE = "0b5e7a11-0000-4000-8000-00000000be9c";
constexpr const char* BENCH_AD_ID = "0b5e7a11-0000-4000-8000-0000000000ad";

fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's standard output or error, as chosen
};

Child Spawn(const std::vector<std::string>& args, int streamOfChild) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], streamOfChild);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    const int rc = posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    c.out = fds[0];
    return c;
}

// The next line of the stream, or none when it ended or stayed silent for the limit.
std::optional<std::string> ReadLine(int fd, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::string line;
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&p, 1, int(std::max<int64_t>(1, left.count()))) <= 0) continue;
        char ch = 0;
        if (read(fd, &ch, 1) <= 0) return std::nullopt;
        if (ch == '\n') return line;
        line.push_back(ch);
    }
    return std::nullopt;
}

void Stop(Child& c) {
    if (c.pid > 0) {
        kill(c.pid, SIGTERM);
        int status = 0;
        waitpid(c.pid, &status, 0);
    }
    if (c.out >= 0) close(c.out);
    c = {};
}

struct BackEnd {
    BackEnd() {
        dir = fs::temp_directory_path() / ("dunmere-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        // The back end's own content, with the bench's device on its developer list.
        const fs::path content = dir / "server-content";
        fs::copy(fs::path(DUNMERE_CONTENT_DIR) / "server", content, fs::copy_options::recursive);
        const fs::path remote = content / "remote-config.json";
        std::string text((std::istreambuf_iterator<char>(std::ifstream(remote).rdbuf())), {});
        const std::string none = "\"developerDeviceIds\": \"[]\"";
        if (auto at = text.find(none); at != std::string::npos)
            text.replace(at, none.size(), std::string("\"developerDeviceIds\": \"[\\\"") + BENCH_DEVICE + "\\\"]\"");
        std::ofstream(remote) << text;
        server = Spawn({(BuildDir() / "server/dunmere_server").string(), "--port", "0", "--content", content.string(),
                        "--log", (dir / "server.log").string()},
                       STDOUT_FILENO);
        const auto line = ReadLine(server.out, std::chrono::seconds(10));
        if (!line || line->rfind(READY_LINE, 0) != 0) throw std::runtime_error("the back end did not start");
        base = "http://127.0.0.1:" + line->substr(std::string(READY_LINE).size());
        config = dir / "config.json";
        std::ofstream(config) << "{\"timeUrl\": \"" << base << "/time\", \"remoteConfigUrl\": \"" << base
                              << "/config\", \"purchaseReportUrl\": \"" << base << "/purchase-report\", "
                              << "\"areaContentUrl\": \"" << base << "/areas/\"}\n";
    }
    ~BackEnd() {
        Stop(server);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir, config;
    std::string base;
    Child server;
};

// A player who agreed to the terms of service on an earlier launch: start-up goes on to the board
// instead of waiting on the terms view.
void AgreeToTheTerms(const fs::path& data) {
    dunmere::platform::SqliteKeyValueStore store(dunmere::platform::SqliteKeyValueStore::FileIn(data));
    store.SetInt(dunmere::services::TermsOfServiceManager::IS_AGREE_TERMS, 1);
    store.Commit();
}

// The game's peak resident memory so far, in MB.
double PeakResidentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

void RunStartups(benchmark::State& state, bool windowed) {
    std::optional<BackEnd> backEnd;
    try {
        backEnd.emplace();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const std::string game = (BuildDir() / "src/dunmere").string();
    double frames = 0, peakMb = 0;
    int runs = 0;
    for (auto _ : state) {
        const fs::path data = backEnd->dir / ("data-" + std::to_string(runs));
        fs::create_directories(data);
        std::ofstream(data / "device.json") << "{\"uniqueId\": \"" << BENCH_DEVICE << "\", \"advertisingId\": \"" << BENCH_AD_ID << "\"}\n";
        AgreeToTheTerms(data);
        const auto start = Clock::now();
        std::vector<std::string> args{game, "--frames", "100000", "--data-dir", data.string(), "--config",
                                      backEnd->config.string()};
        if (!windowed) args.insert(args.begin() + 1, "--headless");
        Child c = Spawn(args, STDERR_FILENO);
        std::optional<int64_t> shownAfter;
        while (auto line = ReadLine(c.out, std::chrono::seconds(20))) {
            if (auto at = line->find(BOARD_SHOWN); at != std::string::npos) {
                shownAfter = std::atoll(line->c_str() + at + std::string(BOARD_SHOWN).size());
                break;
            }
        }
        const auto end = Clock::now();
        if (shownAfter) peakMb += PeakResidentMb(c.pid);
        Stop(c);
        if (!shownAfter) {
            state.SkipWithError("the game did not reach the board");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        frames += double(*shownAfter);
        ++runs;
    }
    state.counters["frames"] = benchmark::Counter(runs ? frames / runs : 0);
    state.counters["peakMB"] = benchmark::Counter(runs ? peakMb / runs : 0);
}

void StartupToBoard(benchmark::State& state) { RunStartups(state, false); }

void StartupToBoardInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under a virtual one (Xvfb)");
        return;
    }
    RunStartups(state, true);
}

}  // namespace

BENCHMARK(StartupToBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartupToBoardInAWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
