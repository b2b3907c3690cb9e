// A bare loopback TCP connection for requests an HTTP client library would refuse to send: cut off
// halfway, or too big to finish before the server answers.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace dunmere::server::testing {

class RawConnection {
public:
    // Connects to 127.0.0.1:port from the loopback address `from` (any of 127.0.0.0/8, so a test can play
    // several clients); check IsOpen(). Sends and receives give up after 30 seconds of silence.
    explicit RawConnection(int port, const char* from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Sends as much of `bytes` as the peer takes; stops quietly when it closes or resets the connection.
    void Send(std::string_view bytes);
    // Everything the peer sends until it closes (or resets) the connection or stays silent too long.
    std::string ReceiveUntilClosed();
    // Sends `bytes` from a thread of its own, since the peer may answer and close before it has read them
    // all, and returns everything received until the peer closed the connection.
    std::string Exchange(const std::string& bytes);
    // True when the peer closes or resets the connection within `patience`, whatever it sent first.
    bool ClosedByPeer(std::chrono::seconds patience);

    // The status code of an HTTP response's first line, or 0 when there is none.
    static int Status(const std::string& response);

private:
    int fd_ = -1;
};

}  // namespace dunmere::server::testing
