// The library's view of one client connection whose first bytes were already read off the socket: reads
// give those bytes back before they wait on the socket again, and every wait is held to the gap allowed
// between bytes and to the deadline of the request being read.
#pragma once

#include <chrono>
#include <string>

#include <httplib.h>

namespace dunmere::server {

class BufferedSocketStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    struct Timeouts {
        std::chrono::milliseconds gap;    // silence allowed while reading
        Clock::time_point deadline;       // no read waits past it
        std::chrono::milliseconds write;  // a write waits at most this long for room
    };

    BufferedSocketStream(int socket, std::string received, Timeouts timeouts);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return socket_; }

    // The bytes read ahead of what the library asked for (the start of a pipelined request), taken out.
    std::string TakeUnread();

private:
    int socket_;
    std::string received_;
    std::size_t used_ = 0;
    Timeouts timeouts_;
};

// The address of the socket's peer ("127.0.0.1"), empty when it has none.
std::string PeerAddress(int socket);

}  // namespace dunmere::server
