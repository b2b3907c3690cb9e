/*
 * Keeps connections on one watcher thread until a whole request head has arrived, and only then
 * gives them to a pool worker. A new connection is counted against its client and queued; the
 * watcher takes it in, polls it, collects and scans its bytes, and drops it at its deadline. A
 * worker serves one request and queues the connection again if it may continue. One thread at a
 * time handles a connection, and a socket of -1 marks a record whose connection was closed or
 * passed on. The mutex guards the queue, the counts per client and the stop flag.
 */
#include "RequestGate.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <spdlog/spdlog.h>

#include "BufferedSocketStream.hpp"
#include "HttpDate.hpp"

namespace dunmere::server {
namespace {

constexpr std::size_t RECEIVE_CHUNK = 16 * 1024;

// A whole answer for a connection that is closed right after it.
std::string Answer(const char* status, const char* message) {
    // The message goes into the JSON unescaped, so it must hold no quotes or backslashes.
    const std::string body = std::string(R"({"error":")") + message + "\"}";
    return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\nDate: " +
           FormatHttpDate(std::chrono::system_clock::now()) + "\r\n\r\n" + body;
}

}  // namespace

// Members are built in the order the class declares them, and the watcher thread starts at once,
// so watcher_ has to come after everything Watch uses.
RequestGate::RequestGate(Limits limits, Serve serve)
    : limits_(limits),
      serve_(std::move(serve)),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      workers_(limits.workers),
      watcher_([this] { Watch(); }) {}

RequestGate::~RequestGate() { Stop(); }

void RequestGate::Admit(int socket) {
    Connection connection;
    connection.socket = socket;
    connection.client = PeerAddress(socket);
    connection.lastByte = Clock::now();
    bool overCap = false;
    {
        std::lock_guard lock(mutex_);
        // The count goes up even for a connection about to be refused, because Close takes it down
        // again. With a cap of 256, the 257th is refused and the count returns to 256.
        overCap = ++open_[connection.client] > limits_.maxConnectionsPerClient;
    }
    if (overCap) return Refuse(connection, "503 Service Unavailable", "too many connections from this address");
    Enter(std::move(connection));
}

void RequestGate::Stop() {
    {
        std::lock_guard lock(mutex_);
        // The destructor calls Stop again after an explicit one; the join and the close of wakeFd_
        // must happen once.
        if (stopping_) return;
        stopping_ = true;
    }
    Wake();
    // The watcher goes first because it feeds the pool, and wakeFd_ is closed last because a
    // worker in Enter may still write to it.
    if (watcher_.joinable()) watcher_.join();
    // Requests in flight are finished; their connections are closed instead of coming back.
    workers_.shutdown();
    ::close(wakeFd_);
}

void RequestGate::Enter(Connection connection) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            arrivals_.push_back(std::move(connection));
            // Moving leaves the old socket number in place, so it is cleared by hand to keep the
            // check below from closing a queued connection.
            connection.socket = -1;
        }
    }
    // Close locks the mutex itself, so it has to run after the lock above is released.
    if (connection.socket >= 0) return Close(connection);
    Wake();
}

void RequestGate::Watch() {
    std::vector<Connection> waiting;
    std::vector<pollfd> polled;
    while (true) {
        std::vector<Connection> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            arrived.swap(arrivals_);
        }
        for (Connection& connection : arrived) {
            // A connection back from a worker may already hold the whole head of a pipelined request.
            if (!connection.received.empty()) Judge(connection);
            if (connection.socket >= 0) waiting.push_back(std::move(connection));
        }

        const Clock::time_point now = Clock::now();
        // With no connection waiting, -1 lets poll sleep until a wake.
        int timeoutMs = -1;
        // Slot 0 is the wake descriptor, so waiting[i] matches polled[i + 1].
        polled.assign(1, pollfd{wakeFd_, POLLIN, 0});
        for (const Connection& connection : waiting) {
            polled.push_back(pollfd{connection.socket, POLLIN, 0});
            // Rounded up, so that 0.4 ms left gives a wait of 1 ms and not a busy loop of zero
            // waits.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(Deadline(connection) - now).count();
            const int leftMs = static_cast<int>(std::max<decltype(left)>(left, 0));
            timeoutMs = timeoutMs < 0 ? leftMs : std::min(timeoutMs, leftMs);
        }
        if (::poll(polled.data(), polled.size(), timeoutMs) < 0 && errno != EINTR) {
            spdlog::error("the request gate cannot watch its connections: {}", std::strerror(errno));
            break;
        }
        // Reading resets the eventfd's counter; otherwise each later poll would return at once.
        if (polled[0].revents & POLLIN) {
            std::uint64_t wakes = 0;
            [[maybe_unused]] const ssize_t ignored = ::read(wakeFd_, &wakes, sizeof wakes);
        }

        const Clock::time_point after = Clock::now();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            Connection& connection = waiting[i];
            if (polled[i + 1].revents != 0) Receive(connection, after);
            if (connection.socket >= 0 && after >= Deadline(connection)) Close(connection);
        }
        // Removal waits until the loop is done, since erasing earlier would shift waiting against
        // polled.
        std::erase_if(waiting, [](const Connection& connection) { return connection.socket < 0; });
    }

    for (Connection& connection : waiting) Close(connection);
    std::vector<Connection> late;
    {
        std::lock_guard lock(mutex_);
        // Enter queues nothing once stopping_ is set, so on a stop this takes the last arrivals.
        late.swap(arrivals_);
    }
    for (Connection& connection : late) Close(connection);
}

void RequestGate::Receive(Connection& connection, Clock::time_point now) {
    const std::size_t had = connection.received.size();
    connection.received.resize(had + RECEIVE_CHUNK);
    ssize_t got = 0;
    do {
        got = ::recv(connection.socket, connection.received.data() + had, RECEIVE_CHUNK, MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    connection.received.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    // Nothing was there after all; lastByte stays, so the deadline does not move.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (got <= 0) return Close(connection);
    connection.lastByte = now;
    // Set once per request, so trickled bytes renew the gap but not the limit on the whole
    // request.
    if (!connection.firstByte) connection.firstByte = now;
    Judge(connection);
}

void RequestGate::Judge(Connection& connection) {
    // Each byte is looked at once, however thinly the head is trickled in.
    const std::string& bytes = connection.received;
    for (; !connection.headComplete && connection.scanned < bytes.size(); ++connection.scanned) {
        if (bytes[connection.scanned] != '\n') continue;
        ++connection.lines;
        // The head ends at the newline of "\r\n\r\n". In "GET /time HTTP/1.1\r\n\r\n" that is
        // index 21, where bytes 18 to 20 match; lines is then 2 and fields 0.
        connection.headComplete = connection.scanned >= 3 && bytes.compare(connection.scanned - 3, 3, "\r\n\r") == 0;
    }
    // The request line and the empty line that ends the head are no header fields.
    const std::size_t notFields = connection.headComplete ? 2 : 1;
    const std::size_t fields = connection.lines > notFields ? connection.lines - notFields : 0;
    // Scanning stops at the end of the head, so body bytes behind it do not count towards the
    // size.
    if (connection.scanned > limits_.maxHeadBytes || fields > limits_.maxHeaderFields) {
        return Refuse(connection, "431 Request Header Fields Too Large", "the request head is too large");
    }
    if (!connection.headComplete) return;
    Connection taken = std::move(connection);
    connection.socket = -1;
    // The task is held in a std::function, which needs a copyable callable, so the connection is
    // captured by copy; mutable lets it be moved out.
    workers_.enqueue([this, taken]() mutable { Work(std::move(taken)); });
}

RequestGate::Clock::time_point RequestGate::Deadline(const Connection& connection) const {
    const Clock::time_point quiet = connection.lastByte + limits_.gap;
    return connection.firstByte ? std::min(quiet, *connection.firstByte + limits_.whole) : quiet;
}

void RequestGate::Work(Connection connection) {
    const bool last = ++connection.served >= limits_.requestsPerConnection;
    bool stopping = false;
    {
        std::lock_guard lock(mutex_);
        stopping = stopping_;
    }
    // Time spent on the head and in the pool's queue counts: if 2 of 3 seconds are gone, 1 is left
    // for the body.
    const Clock::time_point started = connection.firstByte.value_or(Clock::now());
    BufferedSocketStream stream(connection.socket, std::move(connection.received),
                                {limits_.gap, started + limits_.whole, limits_.write});
    bool closed = false;
    const bool served = serve_(stream, last || stopping, closed);
    if (!served || closed || last || stopping) return Close(connection);

    connection.received = stream.TakeUnread();
    connection.lastByte = Clock::now();
    connection.firstByte.reset();
    // Leftover bytes already belong to the next request, so its time starts now.
    if (!connection.received.empty()) connection.firstByte = connection.lastByte;
    // The scan restarts because its offsets referred to the old buffer.
    connection.scanned = 0;
    connection.lines = 0;
    connection.headComplete = false;
    Enter(std::move(connection));
}

void RequestGate::Refuse(Connection& connection, const char* status, const char* message) {
    // The answer is a few hundred bytes into an empty send buffer, so it never has to wait for room.
    const std::string answer = Answer(status, message);
    [[maybe_unused]] const ssize_t ignored =
        ::send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    Close(connection);
}

void RequestGate::Close(Connection& connection) {
    // Makes a repeated call harmless, so each connection lowers its client's count once.
    if (connection.socket < 0) return;
    ::shutdown(connection.socket, SHUT_RDWR);
    ::close(connection.socket);
    connection.socket = -1;
    std::lock_guard lock(mutex_);
    const auto open = open_.find(connection.client);
    if (open != open_.end() && --open->second == 0) open_.erase(open);
}

void RequestGate::Wake() {
    // An eventfd takes 8-byte writes and adds them up, so a wake sent before poll starts is not
    // lost.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace dunmere::server
