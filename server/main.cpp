// The development back end's program: serves content/server on loopback until SIGINT or SIGTERM.
//   dunmere_server [--port N] [--content DIR] [--log FILE]
// --port 0 picks a free port. Once connections are accepted it prints "listening on 127.0.0.1:PORT".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include <pthread.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "server/DevServer.hpp"

namespace {

int Usage(const char* message) {
    std::cerr << "dunmere_server: " << message << "\n"
              << "usage: dunmere_server [--port N] [--content DIR] [--log FILE]\n";
    return 2;
}

bool ParsePort(const std::string& text, int& port) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size() || value < 0 || value > 65535) return false;
        port = value;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // stdout carries only the "listening" line that scripts wait for; diagnostics go to stderr.
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));

    int port = 8787;
    dunmere::server::DevServer::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::cout << "usage: dunmere_server [--port N] [--content DIR] [--log FILE]\n";
            return 0;
        }
        if (i + 1 >= argc) return Usage("a flag is missing its value");
        const std::string value = argv[++i];
        if (flag == "--port") {
            if (!ParsePort(value, port)) return Usage("--port wants a number from 0 to 65535");
        } else if (flag == "--content") {
            options.contentDir = value;
        } else if (flag == "--log") {
            options.logFile = value;
        } else {
            return Usage("unknown flag");
        }
    }

    // The signals are blocked before the server starts its threads, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    dunmere::server::DevServer server(options);
    if (!server.Start(port)) return 1;
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;
    spdlog::info("serving {} and logging to {}", options.contentDir.string(), options.logFile.string());

    int received = 0;
    sigwait(&stopSignals, &received);
    spdlog::info("stopping on signal {}", received);
    server.Stop();
    return 0;
}
