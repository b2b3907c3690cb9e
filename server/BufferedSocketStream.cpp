/*
 * Gives out the bytes in its buffer first and goes to the socket only when they are used up, so
 * bytes passed in at construction are read before newer ones. Reads and writes first wait in one
 * poll helper, and reads skip the wait while the buffer holds something. What was received but
 * never read can be taken out afterwards, to start the next request on the same connection.
 */
#include "BufferedSocketStream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace dunmere::server {
namespace {

constexpr std::size_t READ_AHEAD = 16 * 1024;

// Waits for `events` on the socket for at most `limit`; false on a timeout or an error.
bool WaitFor(int socket, short events, std::chrono::milliseconds limit) {
    pollfd entry{socket, events, 0};
    // A negative timeout would make poll wait without end, so it becomes 0, which only checks the
    // present state.
    const int waitMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit.count(), 0));
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, waitMs);
    } while (ready < 0 && errno == EINTR);
    // A hang-up or socket error counts as ready too; the recv or send that follows reports it.
    return ready > 0;
}

// One end of the socket as text and port, through getpeername or getsockname.
void Describe(int socket, int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // On failure the caller's ip and port stay as they were.
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

BufferedSocketStream::BufferedSocketStream(int socket, std::string received, Timeouts timeouts)
    : socket_(socket), received_(std::move(received)), timeouts_(timeouts) {}

bool BufferedSocketStream::is_readable() const {
    if (used_ < received_.size()) return true;
    // The cast drops fractions, so less than a millisecond left counts as none. With a gap of 1000
    // ms and 300 ms left, the wait is 300 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timeouts_.deadline - Clock::now());
    return left.count() > 0 && WaitFor(socket_, POLLIN, std::min(timeouts_.gap, left));
}

bool BufferedSocketStream::is_writable() const { return WaitFor(socket_, POLLOUT, timeouts_.write); }

ssize_t BufferedSocketStream::read(char* ptr, size_t size) {
    if (used_ == received_.size()) {
        if (!is_readable()) return -1;
        received_.resize(READ_AHEAD);
        used_ = 0;
        ssize_t got = 0;
        do {
            got = ::recv(socket_, received_.data(), received_.size(), 0);
        } while (got < 0 && errno == EINTR);
        // After an end or an error the buffer is empty with used_ at 0, so used_ never passes its
        // size.
        received_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        if (got <= 0) return got;
    }
    // May return less than asked: with 100 bytes buffered, 40 of them used, a read of 80 gets 60.
    const std::size_t count = std::min(size, received_.size() - used_);
    std::memcpy(ptr, received_.data() + used_, count);
    used_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t BufferedSocketStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
        // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE, which by default
        // ends the process.
        sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void BufferedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    Describe(socket_, ::getpeername, ip, port);
}

void BufferedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    Describe(socket_, ::getsockname, ip, port);
}

std::string PeerAddress(int socket) {
    std::string ip;
    int port = 0;
    Describe(socket, ::getpeername, ip, port);
    return ip;
}

std::string BufferedSocketStream::TakeUnread() {
    std::string unread = received_.substr(used_);
    received_.clear();
    used_ = 0;
    return unread;
}

}  // namespace dunmere::server
