/*
 * Blocking IPv4 socket calls around one descriptor, which the constructor opens and the destructor
 * closes. A failure in socket, bind or connect leaves it at -1, so callers check IsOpen() before
 * they send or receive. Exchange runs Send and ReceiveUntilClosed on it at the same time, one in
 * each direction, while ClosedByPeer replaces the receive timeout for the rest of the connection's
 * life.
 */
#include "RawConnection.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace dunmere::server::testing {
namespace {

void SetReceiveTimeout(int fd, std::chrono::seconds limit) {
    timeval tv{static_cast<time_t>(limit.count()), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

}  // namespace

RawConnection::RawConnection(int port, const char* from) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    SetReceiveTimeout(fd_, std::chrono::seconds(30));
    timeval tv{30, 0};
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    // The port stays 0, so bind fixes just the address and the kernel picks a free port.
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) close(fd_);
}

void RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE
        // and end the whole test process.
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string RawConnection::ReceiveUntilClosed() {
    std::string received;
    char buffer[16384];
    while (true) {
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return received;
        received.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string RawConnection::Exchange(const std::string& bytes) {
    std::thread sender([&] { Send(bytes); });
    std::string received = ReceiveUntilClosed();
    // The thread borrows `bytes`, so it must finish before this returns.
    sender.join();
    return received;
}

bool RawConnection::ClosedByPeer(std::chrono::seconds patience) {
    SetReceiveTimeout(fd_, patience);
    char buffer[4096];
    while (true) {
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        // Data is thrown away, and each arrival starts the patience anew. A timeout sets EAGAIN
        // and so yields false.
        if (got > 0 || (got < 0 && errno == EINTR)) continue;
        return got == 0 || errno == ECONNRESET;
    }
}

int RawConnection::Status(const std::string& response) {
    // "HTTP/1.1 200 OK"
    const std::size_t space = response.find(' ');
    if (response.rfind("HTTP/", 0) != 0 || space == std::string::npos) return 0;
    // In the example the space is at 8; atoi reads on from "200 OK" and stops after 200.
    return std::atoi(response.c_str() + space + 1);
}

}  // namespace dunmere::server::testing
