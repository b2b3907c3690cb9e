// The server's listening socket as the kernel holds it, seen from inside the process that runs it.
#include <gtest/gtest.h>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "server/DevServer.hpp"

namespace {

namespace fs = std::filesystem;

// The listening TCP socket of this process bound to `port`, or -1.
int ListeningSocket(int port) {
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        if (address.sin_family == AF_INET && ntohs(address.sin_port) == port) return fd;
    }
    return -1;
}

TEST(DevServerSocket, QueuesConnectionsForHundredsOfClients) {
    const fs::path log = fs::temp_directory_path() / ("dunmere-listen-" + std::to_string(getpid()) + ".log");
    dunmere::server::DevServer server(dunmere::server::DevServer::Options{fs::temp_directory_path(), log});
    ASSERT_TRUE(server.Start(0));
    const int fd = ListeningSocket(server.port());
    ASSERT_GE(fd, 0);

    // For a listening socket the kernel reports its accept queue's length in tcpi_sacked.
    tcp_info info{};
    socklen_t size = sizeof info;
    ASSERT_EQ(getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size), 0);
    int systemLimit = 0;
    std::ifstream("/proc/sys/net/core/somaxconn") >> systemLimit;
    EXPECT_GE(info.tcpi_sacked, static_cast<unsigned>(std::min(256, systemLimit)));

    server.Stop();
    fs::remove(log);
}

}  // namespace
